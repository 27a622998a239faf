#include "rebuild/rebuild_pass.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "records/account_posting.h"

namespace fespo {

namespace {

// How many records pass between two progress reports.
constexpr long kProgressStep = 1L << 14;

void report(const ProgressHandler& on_progress, long handled, bool last = false) {
  if (on_progress && (last || handled % kProgressStep == 0)) on_progress(handled);
}

void clear_links(records::JournalRecord& entry) {
  entry.prev_debit = entry.prev_credit = entry.next_debit = entry.next_credit = 0;
}

using Links = std::array<std::int32_t, 4>;

Links links_of(const records::JournalRecord& entry) {
  return {entry.prev_debit, entry.prev_credit, entry.next_debit, entry.next_credit};
}

void set_links(records::JournalRecord& entry, const Links& links) {
  entry.prev_debit = links[0];
  entry.prev_credit = links[1];
  entry.next_debit = links[2];
  entry.next_credit = links[3];
}

bool same_bytes(const void* a, const void* b, std::size_t size) { return std::memcmp(a, b, size) == 0; }

}  // namespace

AccountSlots::AccountSlots(const records::AccountIndex& index) {
  const int end = std::min(index.account_slot_count, records::kAccountIndexCells);
  slots_.reserve(static_cast<std::size_t>(std::max(end, 1)) * 2);
  for (int slot = 1; slot < end; ++slot)
    slots_.emplace(index.cells[static_cast<std::size_t>(slot)].account_number, slot);  // keeps the first
}

int AccountSlots::find(std::int32_t account_number) const {
  const auto found = slots_.find(account_number);
  return found == slots_.end() ? -1 : found->second;
}

bool has_amount(const records::JournalRecord& entry) {
  return entry.amount != 0 || entry.debit_side_amount != 0 || entry.credit_side_amount != 0;
}

bool is_currency_suspect(const records::JournalRecord& entry) {
  const bool debit = entry.entry_currency == entry.debit_currency && entry.debit_account != 0 &&
                     entry.amount != entry.debit_side_amount;
  const bool credit = entry.entry_currency == entry.credit_currency && entry.credit_account != 0 &&
                      entry.amount != entry.credit_side_amount;
  return debit || credit;
}

void clear_for_rebuild(records::AccountRecord& account, bool header_record) {
  account.debit_total = account.credit_total = 0;
  account.debit_total_cur = account.credit_total_cur = 0;
  account.spare_numbers[0] = account.spare_numbers[1] = 0;
  account.first_entry = account.last_entry = 0;
  std::fill(std::begin(account.monthly_movement), std::end(account.monthly_movement), 0.0f);
  if (!header_record) account.movement_count = 0;
}

std::int32_t post_journal_side(records::AccountRecord& account, bool suspense_record,
                               const records::JournalRecord& entry, int side, std::int32_t entry_number) {
  if (side == 0) {
    account.debit_total += entry.amount;
    account.debit_total_cur += entry.debit_side_amount;
  } else {
    account.credit_total += entry.amount;
    account.credit_total_cur += entry.credit_side_amount;
  }
  if (suspense_record && account.debit_total == account.credit_total) {
    account.debit_total = account.credit_total = 0;
    account.debit_total_cur = account.credit_total_cur = 0;
  }
  const std::int32_t previous_last = account.last_entry;
  if (side == 0) {
    account.last_debit_date = entry.entry_date;
    records::add_month_movement(account.monthly_movement, entry.entry_date, entry.amount);
  } else {
    account.last_credit_date = entry.entry_date;
    records::add_month_movement(account.monthly_movement, entry.entry_date, -entry.amount);
  }
  if (!suspense_record) records::count_movement(account.movement_count);
  if (account.first_entry == 0) account.first_entry = entry_number;
  account.last_entry = entry_number;
  return previous_last;
}

void JournalImage::allocate(long size) {
  file_size = size;
  record_count = (size + records::kJournalRecordSize - 1) / records::kJournalRecordSize;
  records = std::make_unique_for_overwrite<records::JournalRecord[]>(static_cast<std::size_t>(record_count));
  if (record_count > whole_records()) (*this)[record_count - 1] = records::JournalRecord{};
}

records::JournalFileHeader JournalImage::header() const {
  records::JournalFileHeader header{};
  if (record_count > 0) std::memcpy(&header, &(*this)[0], sizeof header);
  return header;
}

void JournalImage::set_header(const records::JournalFileHeader& header) {
  if (record_count > 0) std::memcpy(&(*this)[0], &header, sizeof header);
}

EntryCheck rebuild_in_memory(std::vector<records::AccountRecord>& accounts, JournalImage& journal, int last_index,
                             const AccountSlots& slots, const SuspectEntryHandler& on_suspect,
                             const ProgressHandler& on_progress, RebuildChanges& changes) {
  changes = RebuildChanges{};
  long handled = 0;

  // Clearing, record 0 (the header) included.
  const std::vector<records::AccountRecord> accounts_before = accounts;
  for (std::size_t r = 0; r < accounts.size(); ++r) {
    clear_for_rebuild(accounts[r], r == 0);
    report(on_progress, ++handled);
  }

  // Checking and posting in one pass over the entries, the kept ones
  // numbered j as the compaction will number them. The journal itself is
  // not touched yet: the new links of entry j go to links[j], and the debit
  // account of every kept entry is kept for the side rule of the links.
  const long readable = std::max(journal.whole_records() - 1, 0L);
  const std::size_t room = static_cast<std::size_t>(std::min<long>(last_index, readable)) + 1;
  std::vector<Links> links;
  links.reserve(room);
  links.push_back({});
  std::vector<std::int32_t> debit_account_of;
  debit_account_of.reserve(room);
  debit_account_of.push_back(0);
  int first_dropped = 0;
  std::int32_t j = 0;
  for (int s = 1; s <= last_index; ++s) {
    if (s > readable) return {EntryFault::unreadable, s};
    const records::JournalRecord& entry = journal[s];
    report(on_progress, ++handled);
    if (!has_amount(entry)) {
      if (first_dropped == 0) first_dropped = s;
      continue;
    }
    if (entry.debit_account == entry.credit_account) return {EntryFault::equal_accounts, s};
    int debit_slot = 0, credit_slot = 0;
    if (entry.debit_account != 0 && (debit_slot = slots.find(entry.debit_account)) < 0)
      return {EntryFault::debit_account_missing, s};
    if (entry.credit_account != 0 && (credit_slot = slots.find(entry.credit_account)) < 0)
      return {EntryFault::credit_account_missing, s};
    ++j;
    if (on_suspect && is_currency_suspect(entry)) on_suspect(entry, j);

    const std::int32_t p =
        post_journal_side(accounts[static_cast<std::size_t>(debit_slot)], debit_slot == 0, entry, 0, j);
    const std::int32_t q =
        post_journal_side(accounts[static_cast<std::size_t>(credit_slot)], credit_slot == 0, entry, 1, j);
    if (p > 0) links[static_cast<std::size_t>(p)][debit_account_of[static_cast<std::size_t>(p)] == entry.debit_account ? 2 : 3] = j;
    if (q > 0) links[static_cast<std::size_t>(q)][debit_account_of[static_cast<std::size_t>(q)] == entry.credit_account ? 2 : 3] = j;
    links.push_back({p, q, 0, 0});
    debit_account_of.push_back(entry.debit_account);
  }

  // Nothing can fail any more: the journal header, the compaction and the
  // links. While no entry was dropped before a kept one, every kept entry
  // stays where it is and only its links can change.
  const int kept = j;
  changes.last_index = kept;
  changes.entries_moved = first_dropped != 0 && first_dropped <= kept;
  records::JournalFileHeader header = journal.header();
  header.archive_state = records::ArchiveState::normal;
  header.reserved_111 = 0;
  header.last_index = kept;
  journal.set_header(header);

  if (changes.entries_moved) {
    // Each run of kept entries moves down to the write position in one
    // piece; their links are all set afterwards.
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
    for (int e = 1; e <= kept; ++e) set_links(journal[e], links[static_cast<std::size_t>(e)]);
    if (first_dropped > 0 && !has_amount(journal[last_index])) {
      // Dropped entries after the last kept one.
      records::JournalRecord last = journal[last_index];
      clear_links(last);
      journal[kept + 1] = last;
    }
  } else {
    for (int e = 1; e <= kept; ++e) {
      if (links_of(journal[e]) != links[static_cast<std::size_t>(e)]) {
        set_links(journal[e], links[static_cast<std::size_t>(e)]);
        changes.journal_records.push_back(e);
      }
      report(on_progress, ++handled);
    }
    // The dropped entries after the last kept one are each written to the
    // place after it: the last of them stays there, with cleared links.
    if (kept < last_index) {
      records::JournalRecord last = journal[last_index];
      clear_links(last);
      if (!same_bytes(&journal[kept + 1], &last, sizeof last)) {
        journal[kept + 1] = last;
        changes.journal_records.push_back(kept + 1);
      }
    }
  }
  report(on_progress, handled, true);

  for (std::size_t r = 0; r < accounts.size(); ++r)
    if (!same_bytes(&accounts[r], &accounts_before[r], sizeof accounts[r]))
      changes.account_records.push_back(static_cast<int>(r));
  return {};
}

}  // namespace fespo
