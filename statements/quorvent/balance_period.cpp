#include "statements/quorvent/balance_period.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "records/booked_amount.h"
#include "records/company_record.h"
#include "records/record_blocks.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "statements/quorvent/quorvent_lines.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/progress_bar.h"

namespace statements {
namespace {

// The account records 1 to account_slot_count - 1 held in memory while a
// run changes their period figures; element 0 stands for record 1.
class HeldAccounts {
 public:
  explicit HeldAccounts(const records::AccountIndex& index)
      : records_(static_cast<std::size_t>(std::max(index.account_slot_count - 1, 0))) {}

  // Reads them with one scan; `count` tells how many were read whole
  // before the first that could not be (all of them on success).
  console::IoResult read(console::RecordFile& accounts, std::size_t& count) {
    records::RecordScan scan(accounts, records::kAccountRecordSize, static_cast<int>(records_.size()));
    for (count = 0; count < records_.size(); ++count)
      if (console::IoResult got = scan.read(records_[count], static_cast<int>(count) + 1); !got) return got;
    return {};
  }
  // Writes the first count records back, each once, in one transfer.
  console::IoResult write(console::RecordFile& accounts, std::size_t count) const {
    if (count == 0) return {};
    return accounts.write_at(records::kAccountRecordSize, records_.data(), count * sizeof(records::AccountRecord));
  }
  std::size_t size() const { return records_.size(); }
  records::AccountRecord& operator[](std::size_t i) { return records_[i]; }
  // The record of an account slot, or nullptr for a slot outside them.
  records::AccountRecord* slot(int slot) {
    return slot >= 1 && static_cast<std::size_t>(slot) <= records_.size() ? &records_[static_cast<std::size_t>(slot) - 1]
                                                                           : nullptr;
  }

 private:
  std::vector<records::AccountRecord> records_;
};

// Adds an entry's amount to the period figure of the account on one side,
// kept in whole cents as every sum a record keeps. True when the account
// is one of the records.
bool add_to_account(HeldAccounts& held, const records::AccountSlots& slots, std::int32_t number, double amount,
                    bool debit) {
  if (number == 0) return false;
  records::AccountRecord* record = held.slot(slots.find(number));
  if (record) {
    double& figure = debit ? record->period_debit : record->period_credit;
    figure = records::whole_cents(figure + amount);
  }
  return record != nullptr;
}

void add_to_sums(BalanceSums& sums, std::int32_t number, double amount, bool debit) {
  const int c = sum_class_of(number);
  if (c < 0) return;
  (debit ? sums.class_debit : sums.class_credit)[static_cast<std::size_t>(c)] += amount;
  const int s = sum_section_of(c);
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
  const int s = static_cast<int>(records::section_of_class(ui::company_record, c));
  return s < kSectionCount ? s : -1;
}

bool entry_in_period(const PeriodFilter& filter, const records::JournalRecord& entry) {
  if (filter.journal_code != 0 && filter.journal_code != entry.analysis_code) return false;
  if (filter.month != 0 && filter.month != records::date_month(entry.entry_date)) return false;
  if (filter.from_date != 0 && entry.entry_date < filter.from_date) return false;
  return filter.to_date == 0 || entry.entry_date <= filter.to_date;
}

console::IoResult reset_period_figures(console::RecordFile& accounts, const records::AccountIndex& index) {
  HeldAccounts held(index);
  std::size_t read = 0;
  console::IoResult read_result = held.read(accounts, read);
  for (std::size_t i = 0; i < read; ++i) {
    static_cast<void>(records::set_slot_text(held[i].spare_text, ""));  // an empty text always fits
    held[i].period_debit = 0;
    held[i].period_credit = 0;
  }
  // The records before one that could not be read are emptied all the same.
  return console::first_failure(std::move(read_result), held.write(accounts, read));
}

console::IoResult recompute_period(console::RecordFile& journal, int journal_count, console::RecordFile& accounts,
                                   const records::AccountIndex& index, const PeriodFilter& filter, BalanceSums& sums) {
  sums = BalanceSums{};
  HeldAccounts held(index);
  std::size_t read = 0;
  if (console::IoResult got = held.read(accounts, read); !got) return got;
  // The bar only shows how far the pass is: one that has no range to show
  // is left out, and the pass goes on.
  static_cast<void>(
      ui::progress_bar(8, 10, 10, 70, 14, ui::colour(1002), ui::message(quorvent::line::period_run),
                         ui::message(quorvent::line::reading_the_journal), 1, journal_count, 0));
  records::RecordScan scan = records::journal_scan(journal, journal_count - 1);
  const records::AccountSlots slots(index);
  console::IoResult journal_read;
  bool added = false;
  for (int j = 1; j < journal_count; ++j) {
    records::JournalRecord entry{};
    if (console::IoResult got = scan.read(entry, j); !got) {
      journal_read = std::move(got);
      break;
    }
    static_cast<void>(
        ui::progress_bar(8, 10, 10, 70, 14, ui::colour(999), ui::message(quorvent::line::period_run),
                         ui::message(quorvent::line::reading_the_journal), 1, journal_count, j));
    if (!entry_in_period(filter, entry)) continue;
    add_to_sums(sums, entry.debit_account, entry.amount, true);
    added |= add_to_account(held, slots, entry.debit_account, entry.amount, true);
    add_to_sums(sums, entry.credit_account, entry.amount, false);
    added |= add_to_account(held, slots, entry.credit_account, entry.amount, false);
  }
  // The figures summed so far are written even when the journal ends in a
  // record that cannot be read, as they always were.
  console::IoResult written;
  if (added) written = held.write(accounts, held.size());
  return console::first_failure(std::move(journal_read), std::move(written));
}

}  // namespace statements
