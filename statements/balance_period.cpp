/*
 * Recomputes period figures from the journal: the debit and credit totals of each account in the
 * account file, and the class and section sums. reset_period_figures must come before
 * recompute_period, because recompute_period only adds to the stored account figures. Any failed
 * read or write shows a message line and returns false, leaving the updates made so far in place.
 */
#include "statements/balance_period.h"

#include "records/company_record.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/progress_bar.h"

namespace statements {
namespace {

constexpr int kAccountFileFailedLine = 175;
constexpr int kJournalFailedLine = 176;

bool fail(int line) {
  ui::show_message(ui::message(line));
  return false;
}

// Adds an entry's amount to the period figure of the account on one side.
bool add_to_account(console::RecordFile& accounts, const records::AccountIndex& index, std::int32_t number,
                    double amount, bool debit) {
  // Account number 0 means the entry has no account on this side.
  if (number == 0) return true;
  const int slot = records::find_account_slot(index, number);
  // An account missing from the index is skipped without failing. recompute_period has already
  // added its amount to the sums.
  if (slot < 0) return true;
  records::AccountRecord record{};
  // The account record is updated by reading, adding and writing back the same slot.
  if (records::read_record(accounts, record, slot) != 0) return fail(kAccountFileFailedLine);
  (debit ? record.period_debit : record.period_credit) += amount;
  if (records::write_record(accounts, record, slot) != 0) return fail(kAccountFileFailedLine);
  return true;
}

void add_to_sums(BalanceSums& sums, std::int32_t number, double amount, bool debit) {
  const int c = sum_class_of(number);
  // Account numbers whose class digit falls outside 0 to kClassCount - 1 are left out of every
  // sum.
  if (c < 0) return;
  (debit ? sums.class_debit : sums.class_credit)[static_cast<std::size_t>(c)] += amount;
  const int s = sum_section_of(c);
  // A class whose mapped section is out of range is counted in the class sums only.
  if (s < 0) return;
  (debit ? sums.section_debit : sums.section_credit)[static_cast<std::size_t>(s)] += amount;
}

}  // namespace

int sum_class_of(std::int32_t account_number) {
  const long c = records::account_class_digit(account_number);
  return c >= 0 && c < kClassCount ? static_cast<int>(c) : -1;
}

int sum_section_of(int c) {
  if (c < 0 || c >= kClassCount) return -1;
  // The section comes from the class-to-section map in ui::company_record, so the result follows
  // the current settings.
  const int s = static_cast<int>(records::section_of_class(ui::company_record, c));
  return s < kSectionCount ? s : -1;
}

bool entry_in_period(const PeriodFilter& filter, const records::JournalRecord& entry) {
  // A zero in any filter field means no restriction. For example, an all-zero filter passes every
  // entry, and from_date and to_date are both inclusive.
  if (filter.journal_code != 0 && filter.journal_code != entry.analysis_code) return false;
  if (filter.month != 0 && filter.month != records::date_month(entry.entry_date)) return false;
  if (filter.from_date != 0 && entry.entry_date < filter.from_date) return false;
  return filter.to_date == 0 || entry.entry_date <= filter.to_date;
}

bool reset_period_figures(console::RecordFile& accounts, const records::AccountIndex& index) {
  // Slot 0 is skipped, as is the journal's record 0 in recompute_period. Every other slot has its
  // spare_text cleared along with both period figures.
  for (int slot = 1; slot < index.account_slot_count; ++slot) {
    records::AccountRecord record{};
    if (records::read_record(accounts, record, slot) != 0) return fail(kAccountFileFailedLine);
    records::set_slot_text(record.spare_text, "");
    record.period_debit = 0;
    record.period_credit = 0;
    if (records::write_record(accounts, record, slot) != 0) return fail(kAccountFileFailedLine);
  }
  return true;
}

bool recompute_period(console::RecordFile& journal, int journal_count, console::RecordFile& accounts,
                      const records::AccountIndex& index, const PeriodFilter& filter, BalanceSums& sums) {
  // The sums start from zero on each call, unlike the account figures.
  sums = BalanceSums{};
  // The bar is first drawn at position 0 in colour 1002, then redrawn in colour 999 at each record
  // read.
  ui::progress_bar(8, 10, 10, 70, 14, ui::colour(1002), ui::message(6), ui::message(173), 1, journal_count, 0);
  for (int j = 1; j < journal_count; ++j) {
    records::JournalRecord entry{};
    if (records::read_record(journal, entry, j) != 0) return fail(kJournalFailedLine);
    ui::progress_bar(8, 10, 10, 70, 14, ui::colour(999), ui::message(6), ui::message(173), 1, journal_count, j);
    if (!entry_in_period(filter, entry)) continue;
    // The sums are updated before the account file for each side. If an account write fails, that
    // side's amount is already in the sums.
    add_to_sums(sums, entry.debit_account, entry.amount, true);
    if (!add_to_account(accounts, index, entry.debit_account, entry.amount, true)) return false;
    add_to_sums(sums, entry.credit_account, entry.amount, false);
    if (!add_to_account(accounts, index, entry.credit_account, entry.amount, false)) return false;
  }
  return true;
}

}  // namespace statements
