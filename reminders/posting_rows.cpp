#include "reminders/posting_rows.h"

#include <string>

#include "app/amounts.h"
#include "console/screen.h"
#include "records/account_chain.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/screen_primitives.h"

namespace plomet {

namespace {

constexpr int kTextColumns = 16;

void text_colour(int k) { console::set_foreground(ui::colour(k)); }

bool begins_with_five(std::int32_t account) { return std::to_string(account).front() == '5'; }

std::string currency_code(int index) { return std::string(records::currency_code(ui::company_record, index)); }

}  // namespace

const char* currency_amount_format(int index, int width) {
  const bool whole_units = records::currency_rate(ui::company_record, index) > 99;
  switch (width) {
    case 13: return whole_units ? "%13.0lf" : "%13.2lf";
    case 15: return whole_units ? "%15.0lf" : "%15.2lf";
    default: return whole_units ? "%.0lf" : "%.2lf";
  }
}

void show_posting_line(ReminderRun& run, std::int32_t entry_number, const records::JournalRecord& entry) {
  const std::string text = records::slot_string(entry.entry_text).substr(0, kTextColumns);
  text_colour(1023);
  console::print("%06ld ", static_cast<long>(records::date_to_ddmmyy(entry.entry_date)));
  text_colour(1011);
  console::print("%-7ld", static_cast<long>(entry.debit_account));
  text_colour(1012);
  console::print("%-7ld", static_cast<long>(entry.credit_account));
  text_colour(1010);
  console::print("%-5ld", static_cast<long>(entry.document_number));
  console::print("%-16s ", text.c_str());
  text_colour(1022);
  console::print("%-3s ", currency_code(entry.entry_currency).c_str());
  text_colour(1023);
  switch (records::chain_side(entry, run.reminder_account)) {
    case records::ChainSide::debit:
      console::print("%15s ", app::format_amount("%15.2lf", entry.amount));
      ui::put_spaces(10);
      break;
    case records::ChainSide::credit:
      ui::put_spaces(10);
      console::print("%15s ", app::format_amount("%15.2lf", entry.amount));
      break;
    case records::ChainSide::none:
      console::print("*************.**");
      ui::put_spaces(10);
      break;
  }
  add_to_sums(run, entry);
  const bool highlighted = !records::is_settled(entry) &&
                           (begins_with_five(entry.debit_account) || begins_with_five(entry.credit_account));
  text_colour(highlighted ? 1023 : 1011);
  console::print("%5d", static_cast<int>(entry_number));
  text_colour(1010);
}

void show_posting_currency_line(const ReminderRun& run, const records::JournalRecord& entry) {
  ui::put_spaces(43);
  switch (records::chain_side(entry, run.reminder_account)) {
    case records::ChainSide::debit:
      text_colour(1022);
      console::print("%-3s ", currency_code(entry.debit_currency).c_str());
      text_colour(1023);
      console::print("%15s\n\r",
                     app::format_amount(currency_amount_format(entry.debit_currency, 15), entry.debit_side_amount));
      break;
    case records::ChainSide::credit:
      text_colour(1022);
      console::print("%-3s ", currency_code(entry.credit_currency).c_str());
      ui::put_spaces(10);
      text_colour(1023);
      console::print("%15s\n\r",
                     app::format_amount(currency_amount_format(entry.credit_currency, 15), entry.credit_side_amount));
      break;
    case records::ChainSide::none:
      console::print("\n\r");
      break;
  }
  text_colour(1010);
}

}  // namespace plomet
