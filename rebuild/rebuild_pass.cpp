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

records::JournalFileHeader JournalImage::header() const {
  records::JournalFileHeader header{};
  if (!records.empty()) std::memcpy(&header, records.data(), sizeof header);
  return header;
}

void JournalImage::set_header(const records::JournalFileHeader& header) {
  if (records.empty()) records.resize(1);
  std::memcpy(records.data(), &header, sizeof header);
}

EntryCheck check_entries(const JournalImage& journal, int last_index, const AccountSlots& accounts,
                         std::vector<EntrySlots>& slots, const SuspectEntryHandler& on_suspect) {
  const long readable = std::max(journal.whole_records() - 1, 0L);
  int kept = 0;
  for (int s = 1; s <= last_index; ++s) {
    if (s > readable) return {EntryFault::unreadable, s};
    const records::JournalRecord& entry = journal.records[static_cast<std::size_t>(s)];
    if (!has_amount(entry)) continue;
    ++kept;
    if (entry.debit_account == entry.credit_account) return {EntryFault::equal_accounts, s};
    EntrySlots found{0, 0};
    if (entry.debit_account != 0) {
      const int slot = accounts.find(entry.debit_account);
      if (slot < 0) return {EntryFault::debit_account_missing, s};
      found.debit = static_cast<std::int16_t>(slot);
    }
    if (entry.credit_account != 0) {
      const int slot = accounts.find(entry.credit_account);
      if (slot < 0) return {EntryFault::credit_account_missing, s};
      found.credit = static_cast<std::int16_t>(slot);
    }
    if (on_suspect && is_currency_suspect(entry)) on_suspect(entry, kept);
    slots.push_back(found);
  }
  return {};
}

RebuildChanges rebuild_in_memory(std::vector<records::AccountRecord>& accounts, JournalImage& journal,
                                 int last_index, const std::vector<EntrySlots>& slots,
                                 const ProgressHandler& on_progress) {
  RebuildChanges changes;
  long handled = 0;

  // Clearing, record 0 (the header) included.
  const std::vector<records::AccountRecord> accounts_before = accounts;
  for (std::size_t r = 0; r < accounts.size(); ++r) {
    clear_for_rebuild(accounts[r], r == 0);
    report(on_progress, ++handled);
  }

  // The header: bytes 110 and 111 become 0.
  const records::JournalFileHeader header_before = journal.header();
  records::JournalFileHeader header = header_before;
  header.archive_state = records::ArchiveState::normal;
  header.reserved_111 = 0;

  // Compaction with the write position d. As long as no entry was dropped
  // before a kept one, every kept entry stays where it is and only its
  // links can change; the links and the one record that can take a dropped
  // entry (the first after the kept ones) are kept for the comparison.
  auto& entry_at = journal.records;
  const int kept = static_cast<int>(slots.size());
  int first_dropped = 0;
  for (int s = 1; s <= last_index && first_dropped == 0; ++s)
    if (!has_amount(entry_at[static_cast<std::size_t>(s)])) first_dropped = s;
  changes.entries_moved = first_dropped != 0 && first_dropped <= kept;

  std::vector<Links> links_before;
  records::JournalRecord after_kept_before{};
  if (!changes.entries_moved) {
    links_before.reserve(static_cast<std::size_t>(kept) + 1);
    links_before.push_back({});
    for (int j = 1; j <= kept; ++j) links_before.push_back(links_of(entry_at[static_cast<std::size_t>(j)]));
    if (kept < last_index) after_kept_before = entry_at[static_cast<std::size_t>(kept + 1)];
  }

  int d = 1;
  for (int s = 1; s <= last_index; ++s) {
    records::JournalRecord entry = entry_at[static_cast<std::size_t>(s)];
    clear_links(entry);
    entry_at[static_cast<std::size_t>(d)] = entry;
    if (has_amount(entry)) ++d;
    report(on_progress, ++handled);
  }
  header.last_index = d - 1;
  changes.last_index = d - 1;

  // Re-posting in file order.
  for (int j = 1; j <= changes.last_index; ++j) {
    records::JournalRecord& entry = entry_at[static_cast<std::size_t>(j)];
    const EntrySlots& slot = slots[static_cast<std::size_t>(j - 1)];
    const std::int32_t p = post_journal_side(accounts[static_cast<std::size_t>(slot.debit)], slot.debit == 0,
                                             entry, 0, j);
    const std::int32_t q = post_journal_side(accounts[static_cast<std::size_t>(slot.credit)], slot.credit == 0,
                                             entry, 1, j);
    if (p > 0) {
      records::JournalRecord& before = entry_at[static_cast<std::size_t>(p)];
      (before.debit_account == entry.debit_account ? before.next_debit : before.next_credit) = j;
    }
    if (q > 0) {
      records::JournalRecord& before = entry_at[static_cast<std::size_t>(q)];
      (before.debit_account == entry.credit_account ? before.next_debit : before.next_credit) = j;
    }
    entry.prev_debit = p;
    entry.prev_credit = q;
    entry.next_debit = entry.next_credit = 0;
    report(on_progress, ++handled);
  }
  report(on_progress, handled, true);

  // What changed.
  for (std::size_t r = 0; r < accounts.size(); ++r)
    if (!same_bytes(&accounts[r], &accounts_before[r], sizeof accounts[r]))
      changes.account_records.push_back(static_cast<int>(r));
  if (!changes.entries_moved) {
    for (int j = 1; j <= kept; ++j)
      if (links_of(entry_at[static_cast<std::size_t>(j)]) != links_before[static_cast<std::size_t>(j)])
        changes.journal_records.push_back(j);
    if (kept < last_index &&
        !same_bytes(&entry_at[static_cast<std::size_t>(kept + 1)], &after_kept_before, sizeof after_kept_before))
      changes.journal_records.push_back(kept + 1);
  }
  journal.set_header(header);
  changes.header_changed = !same_bytes(&header, &header_before, sizeof header);
  return changes;
}

}  // namespace fespo
