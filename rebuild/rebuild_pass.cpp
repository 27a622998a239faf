#include "rebuild/rebuild_pass.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "records/booked_amount.h"

namespace fespo {

namespace {

// How many records pass between two progress reports.
constexpr long kProgressStep = 1L << 14;
// Entries read at a time.
constexpr long kChunk = 1L << 12;

void report(const ProgressHandler& on_progress, long handled, bool last = false) {
  if (on_progress && (last || handled % kProgressStep == 0)) on_progress(handled);
}

void clear_links(records::JournalRecord& entry) {
  entry.prev_debit = entry.prev_credit = entry.next_debit = entry.next_credit = 0;
}

bool same_bytes(const void* a, const void* b, std::size_t size) { return std::memcmp(a, b, size) == 0; }

// Entries looked ahead: the account records of the entry this far on are
// fetched into the cache while the entries before it are posted.
constexpr long kLookAhead = 8;

// The totals of a side, once an entry is posted to it, within what a
// record keeps to the cent. Tested after the posting, on totals already in
// whole cents: two comparisons, where a test before it would round each
// sum once more for every entry.
bool side_totals_bookable(const records::AccountRecord& account, int side) {
  return side == 0
             ? records::is_bookable_amount(account.debit_total) && records::is_bookable_amount(account.debit_total_cur)
             : records::is_bookable_amount(account.credit_total) && records::is_bookable_amount(account.credit_total_cur);
}

// Asks for the lines of an account record that posting reads and writes
// (totals, dates and links, the movement count, the month figures).
void fetch_account(const std::vector<records::AccountRecord>& accounts, const AccountSlots& slots,
                   std::int32_t number) {
  const int slot = number == 0 ? 0 : slots.find(number);
  if (slot < 0) return;
  const auto* bytes = reinterpret_cast<const char*>(&accounts[static_cast<std::size_t>(slot)]);
  for (int at : {0x00, 0x40, 0x80, 0xB8}) __builtin_prefetch(bytes + at, 1);
}

}  // namespace

Links links_of(const records::JournalRecord& entry) {
  return {entry.prev_debit, entry.prev_credit, entry.next_debit, entry.next_credit};
}

void set_links(records::JournalRecord& entry, const Links& links) {
  entry.prev_debit = links[0];
  entry.prev_credit = links[1];
  entry.next_debit = links[2];
  entry.next_credit = links[3];
}

bool has_amount(const records::JournalRecord& entry) {
  return entry.amount != 0 || entry.debit_side_amount != 0 || entry.credit_side_amount != 0;
}

bool is_currency_suspect(const records::JournalRecord& entry) {
  // Only an entry typed in the home currency has its amount in the same
  // currency as the side amount of a home-currency account: there the two
  // must agree. An entry typed in another currency keeps its amount in the
  // home currency and the side amount in the account's own, so they differ
  // whenever the rate is not 1.
  if (entry.entry_currency != 0) return false;
  const bool debit = entry.debit_currency == 0 && entry.debit_account != 0 &&
                     !records::same_amount(entry.amount, entry.debit_side_amount);
  const bool credit = entry.credit_currency == 0 && entry.credit_account != 0 &&
                      !records::same_amount(entry.amount, entry.credit_side_amount);
  return debit || credit;
}

void JournalImage::allocate(long size) {
  file_size = size;
  record_count = (size + records::kJournalRecordSize - 1) / records::kJournalRecordSize;
  memory = console::LargeBuffer(static_cast<std::size_t>(record_count) * sizeof(records::JournalRecord));
  if (record_count > 0 && memory.empty()) throw std::bad_alloc();
  if (record_count * records::kJournalRecordSize > size) (*this)[record_count - 1] = records::JournalRecord{};
}

records::JournalFileHeader JournalImage::header() const {
  records::JournalFileHeader header{};
  if (record_count > 0) std::memcpy(&header, &(*this)[0], sizeof header);
  return header;
}

void JournalImage::set_header(const records::JournalFileHeader& header) {
  if (record_count > 0) std::memcpy(&(*this)[0], &header, sizeof header);
}

EntryCheck plan_rebuild(std::vector<records::AccountRecord>& accounts, int last_index, long entries_in_file,
                        const EntryReader& read, const AccountSlots& slots, const SuspectEntryHandler& on_suspect,
                        const ProgressHandler& on_progress, RebuildPlan& plan) {
  plan = RebuildPlan{};
  plan.old_last_index = last_index;
  long handled = 0;

  // Clearing, record 0 (the header, the suspense record) included.
  const std::vector<records::AccountRecord> accounts_before = accounts;
  for (std::size_t r = 0; r < accounts.size(); ++r) {
    records::reset_movements(accounts[r], records::posted_to_slot(static_cast<int>(r)), records::kRebuildReset);
    report(on_progress, ++handled);
  }

  // Checking and posting in one pass over the entries, the kept ones
  // numbered j as the compaction will number them. The new links of entry j
  // go to links[j]; the debit account of every kept entry is kept for the
  // side rule of the links.
  const std::size_t room = static_cast<std::size_t>(std::clamp<long>(entries_in_file, 0, last_index)) + 1;
  LinkTable& links = plan.links;
  links.reserve(room);
  links.push_back({});
  std::vector<std::int32_t, console::LargeAllocator<std::int32_t>> debit_account_of;
  debit_account_of.reserve(room);
  debit_account_of.push_back(0);
  std::vector<records::JournalRecord, console::LargeAllocator<records::JournalRecord>> chunk(
      static_cast<std::size_t>(std::min<long>(kChunk, last_index)));
  int first_dropped = 0;
  records::JournalRecord first_dropped_entry{}, last_entry{};
  std::int32_t j = 0;
  for (long first = 1; first <= last_index; first += kChunk) {
    const long wanted = std::min<long>(kChunk, last_index - first + 1);
    long got = 0;
    if (console::IoResult read_chunk = read(first, wanted, chunk.data(), got); !read_chunk)
      return {EntryFault::read_error, static_cast<int>(first), {}, read_chunk};
    for (long i = 0; i < wanted; ++i) {
      const int s = static_cast<int>(first + i);
      if (i >= got) return {EntryFault::unreadable, s};
      const records::JournalRecord& entry = chunk[static_cast<std::size_t>(i)];
      if (i + kLookAhead < got) {
        const records::JournalRecord& ahead = chunk[static_cast<std::size_t>(i + kLookAhead)];
        fetch_account(accounts, slots, ahead.debit_account);
        fetch_account(accounts, slots, ahead.credit_account);
      }
      report(on_progress, ++handled);
      if (s == last_index) last_entry = entry;
      if (!has_amount(entry)) {
        if (first_dropped == 0) {
          first_dropped = s;
          first_dropped_entry = entry;
        }
        continue;
      }
      if (entry.debit_account == entry.credit_account) return {EntryFault::equal_accounts, s, entry};
      int debit_slot = 0, credit_slot = 0;
      if (entry.debit_account != 0 && (debit_slot = slots.find(entry.debit_account)) < 0)
        return {EntryFault::debit_account_missing, s, entry};
      if (entry.credit_account != 0 && (credit_slot = slots.find(entry.credit_account)) < 0)
        return {EntryFault::credit_account_missing, s, entry};
      ++j;
      if (on_suspect && is_currency_suspect(entry)) on_suspect(entry, j);

      records::AccountRecord& debit = accounts[static_cast<std::size_t>(debit_slot)];
      records::AccountRecord& credit = accounts[static_cast<std::size_t>(credit_slot)];
      const std::int32_t p = post_journal_side(debit, debit_slot, entry, 0, j);
      const std::int32_t q = post_journal_side(credit, credit_slot, entry, 1, j);
      if (!side_totals_bookable(debit, 0)) return {EntryFault::total_too_large, s, entry, {}, entry.debit_account};
      if (!side_totals_bookable(credit, 1)) return {EntryFault::total_too_large, s, entry, {}, entry.credit_account};
      if (p > 0)
        links[static_cast<std::size_t>(p)][debit_account_of[static_cast<std::size_t>(p)] == entry.debit_account ? 2 : 3] = j;
      if (q > 0)
        links[static_cast<std::size_t>(q)][debit_account_of[static_cast<std::size_t>(q)] == entry.credit_account ? 2 : 3] = j;
      links.push_back({p, q, 0, 0});
      debit_account_of.push_back(entry.debit_account);
    }
  }

  plan.last_index = j;
  plan.entries_moved = first_dropped != 0 && first_dropped <= j;
  if (!plan.entries_moved && j < last_index) {
    // Only dropped entries follow the kept ones: each is written to the
    // place after them, where the last stays, with cleared links.
    plan.after_kept = last_entry;
    clear_links(plan.after_kept);
    plan.after_kept_changes = !same_bytes(&plan.after_kept, &first_dropped_entry, sizeof first_dropped_entry);
  }
  report(on_progress, handled, true);

  for (std::size_t r = 0; r < accounts.size(); ++r)
    if (!same_bytes(&accounts[r], &accounts_before[r], sizeof accounts[r]))
      plan.account_records.push_back(static_cast<int>(r));
  return {};
}

records::JournalFileHeader rebuilt_header(const records::JournalFileHeader& header, const RebuildPlan& plan) {
  records::JournalFileHeader rebuilt = header;
  rebuilt.archive_state = records::ArchiveState::normal;
  rebuilt.reserved_111 = 0;
  rebuilt.last_index = plan.last_index;
  return rebuilt;
}

void compact_journal(JournalImage& journal, const RebuildPlan& plan) {
  // Each run of kept entries moves down to the write position in one
  // piece; their links are all set afterwards.
  const int last_index = plan.old_last_index;
  int d = 1;
  int s = 1;
  while (s <= last_index) {
    if (!has_amount(journal[s])) {
      ++s;
      continue;
    }
    int end = s;
    while (end <= last_index && has_amount(journal[end])) ++end;
    if (d != s) std::memmove(&journal[d], &journal[s], static_cast<std::size_t>(end - s) * sizeof journal[s]);
    d += end - s;
    s = end;
  }
  for (int e = 1; e <= plan.last_index; ++e) set_links(journal[e], plan.links[static_cast<std::size_t>(e)]);
  if (plan.last_index < last_index && !has_amount(journal[last_index])) {
    records::JournalRecord last = journal[last_index];
    clear_links(last);
    journal[plan.last_index + 1] = last;
  }
  journal.set_header(rebuilt_header(journal.header(), plan));
}

void link_entries(records::JournalRecord* chunk, long first, long count, const RebuildPlan& plan,
                  std::vector<int>& changed) {
  for (long i = 0; i < count; ++i) {
    const long e = first + i;
    const Links& links = plan.links[static_cast<std::size_t>(e)];
    if (links_of(chunk[i]) == links) continue;
    set_links(chunk[i], links);
    changed.push_back(static_cast<int>(e));
  }
}

}  // namespace fespo
