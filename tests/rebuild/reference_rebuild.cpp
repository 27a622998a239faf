/*
 * Rebuilds a company's totals and chains one record at a time on the files themselves, as the
 * model that the program's in-memory rebuild must match byte for byte. It first checks every kept
 * entry and fails, before writing anything, if one names equal accounts or an unknown account.
 * Then it clears the totals and chain ends of every account record and compacts the journal over
 * itself, dropping entries without amounts. Finally it posts each remaining entry side by side.
 * post_side updates the account and returns its previous last entry, which link_next then points
 * forward to the new entry.
 */
#include "rebuild/reference_rebuild.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "console/record_file.h"
#include "records/account_index.h"
#include "records/account_record.h"
#include "records/journal_record.h"
#include "records/record_file.h"

namespace rebuild_tests {

namespace {

using records::AccountRecord;
using records::JournalRecord;

// A file call of the model after its checks: the files are the test's
// own, so a failure is a fault of the test run, reported as such.
void done(const console::IoResult& result) {
  // A failure is recorded, but the rebuild carries on.
  if (!result) ADD_FAILURE() << "reference rebuild: " << result.describe();
}

// An entry is dropped only when all three amounts are zero.
bool kept(const JournalRecord& e) { return e.amount != 0 || e.debit_side_amount != 0 || e.credit_side_amount != 0; }

// A total in whole cents as the screens show it: written with two decimals
// and read back (the program keeps the same rule by arithmetic).
double shown(double amount) {
  char text[400];
  // Rounds to two decimals as printf does, so 10.005 may come back as 10.0 or 10.01 depending on
  // its binary value.
  std::snprintf(text, sizeof text, "%.2lf", amount);
  const double value = std::strtod(text, nullptr);
  // Turns -0.0 into 0.0, so a total that cancels out leaves positive-zero bytes.
  return value == 0 ? 0.0 : value;
}

// One side posted straight into the account record on file; returns the
// account's last entry before.
std::int32_t post_side(console::RecordFile& accounts, int slot, const JournalRecord& e, int side,
                       std::int32_t j) {
  AccountRecord a{};
  done(records::read_record(accounts, a, slot));
  double& total = side == 0 ? a.debit_total : a.credit_total;
  double& total_cur = side == 0 ? a.debit_total_cur : a.credit_total_cur;
  total = shown(total + e.amount);
  total_cur = shown(total_cur + (side == 0 ? e.debit_side_amount : e.credit_side_amount));
  // Slot 0 is the header, which holds the suspense totals. When debit meets credit, for example
  // 100 on each side, all four totals are cleared.
  if (slot == 0 && a.debit_total == a.credit_total)
    a.debit_total = a.credit_total = a.debit_total_cur = a.credit_total_cur = 0;
  // The month occupies bits 6 to 9. Values 0 and 13 to 15 post no month figure.
  const int month = static_cast<int>((e.entry_date >> 6) & 0xF);
  const std::int32_t before = a.last_entry;
  if (side == 0) {
    a.last_debit_date = e.entry_date;
    if (month >= 1 && month <= 12) a.monthly_movement[month - 1] += e.amount;
  } else {
    a.last_credit_date = e.entry_date;
    if (month >= 1 && month <= 12) a.monthly_movement[month - 1] -= e.amount;
  }
  // The header's count is never raised. Accounts stop at 32767.
  if (slot != 0 && a.movement_count < 32767) a.movement_count += 1;
  // Only the first posting sets first_entry, since the clearing set it to 0.
  if (a.first_entry == 0) a.first_entry = j;
  a.last_entry = j;
  done(records::write_record(accounts, a, slot));
  return before;
}

// A previous value of 0 means the account had no entry yet. The record's debit account decides
// which next link is set. When the previous entry carries the account on both sides, which the
// checks exclude, it would be next_debit. For a one-sided entry in the header's chain, account 0
// matches the empty side.
void link_next(console::RecordFile& journal, std::int32_t previous, std::int32_t account, std::int32_t j) {
  if (previous <= 0) return;
  JournalRecord p{};
  done(records::read_record(journal, p, previous));
  (p.debit_account == account ? p.next_debit : p.next_credit) = j;
  done(records::write_record(journal, p, previous));
}

}  // namespace

ReferenceResult reference_rebuild(const std::string& directory, const std::string& number) {
  console::RecordFile accounts, journal;
  if (!accounts.open(directory + "/MASDAT." + number, "rb+") || !journal.open(directory + "/VOSKNA." + number, "rb+"))
    return ReferenceResult::read_failure;
  records::AccountFileHeader account_header{};
  if (!records::read_record(accounts, account_header, 0)) return ReferenceResult::read_failure;
  records::AccountIndex index;
  if (!records::build_account_index(index, accounts, account_header.account_count, false))
    return ReferenceResult::read_failure;
  records::JournalFileHeader header{};
  if (!records::read_record(journal, header, 0)) return ReferenceResult::read_failure;
  // A negative count is taken as an empty journal.
  const int last_index = header.last_index > 0 ? header.last_index : 0;

  // Checks.
  for (int s = 1; s <= last_index; ++s) {
    JournalRecord e{};
    if (!records::read_record(journal, e, s)) return ReferenceResult::entry_fault;
    if (!kept(e)) continue;
    if (e.debit_account == e.credit_account) return ReferenceResult::entry_fault;
    if (e.debit_account != 0 && records::find_account_slot(index, e.debit_account) < 0)
      return ReferenceResult::entry_fault;
    if (e.credit_account != 0 && records::find_account_slot(index, e.credit_account) < 0)
      return ReferenceResult::entry_fault;
  }
  // Every account slot must be readable before any is changed.
  for (int r = 0; r < index.account_slot_count; ++r) {
    AccountRecord a{};
    if (!records::read_record(accounts, a, r)) return ReferenceResult::read_failure;
  }

  // Clearing.
  for (int r = 0; r < index.account_slot_count; ++r) {
    AccountRecord a{};
    done(records::read_record(accounts, a, r));
    a.debit_total = a.credit_total = a.debit_total_cur = a.credit_total_cur = 0;
    a.spare_numbers[0] = a.spare_numbers[1] = 0;
    a.first_entry = a.last_entry = 0;
    for (float& m : a.monthly_movement) m = 0;
    if (r != 0) a.movement_count = 0;
    done(records::write_record(accounts, a, r));
  }

  // Compaction.
  int d = 1;
  for (int s = 1; s <= last_index; ++s) {
    JournalRecord e{};
    done(records::read_record(journal, e, s));
    e.prev_debit = e.prev_credit = e.next_debit = e.next_credit = 0;
    done(records::write_record(journal, e, d));
    if (kept(e)) ++d;
  }
  done(records::read_record(journal, header, 0));
  header.last_index = d - 1;
  done(records::write_record(journal, header, 0));

  // Posting.
  for (int j = 1; j < d; ++j) {
    JournalRecord e{};
    done(records::read_record(journal, e, j));
    const int debit_slot = e.debit_account == 0 ? 0 : records::find_account_slot(index, e.debit_account);
    const int credit_slot = e.credit_account == 0 ? 0 : records::find_account_slot(index, e.credit_account);
    const std::int32_t p = post_side(accounts, debit_slot, e, 0, j);
    const std::int32_t q = post_side(accounts, credit_slot, e, 1, j);
    // Each call reads and writes the earlier record afresh. When p equals q, both of its next
    // links end up set.
    link_next(journal, p, e.debit_account, j);
    link_next(journal, q, e.credit_account, j);
    done(records::read_record(journal, e, j));
    e.prev_debit = p;
    e.prev_credit = q;
    // Later entries fill in the next links when they are posted.
    e.next_debit = e.next_credit = 0;
    done(records::write_record(journal, e, j));
  }

  done(records::read_record(journal, header, 0));
  // The state is reset only after a full rebuild, which the stop-box test relies on.
  header.archive_state = records::ArchiveState::normal;
  header.reserved_111 = 0;
  done(records::write_record(journal, header, 0));
  return ReferenceResult::rebuilt;
}

}  // namespace rebuild_tests
