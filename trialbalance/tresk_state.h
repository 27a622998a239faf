// The state of the running trial-balance program, alive for the whole run:
// the accounts file with its header, the account record buffer that every
// item shares, the class names, the debit, credit and previous-year sums
// per account class and per report section, and the values the trial
// balance leaves for the account rows of the other items.
#pragma once
#include <array>
#include <string>

#include "app/printout.h"
#include "app/startup.h"
#include "console/io_result.h"
#include "records/account_record.h"

namespace tresk {

constexpr int kClassSlots = 10;    // class digits 0 to 9; slot 0 holds the summary's grand totals
constexpr int kSectionSlots = 6;   // sections 0 to 5
constexpr int kScreenPageLines = 15;

struct TreskState {
  app::ProgramFiles files;             // the accounts file ("rb+") and its header
  records::AccountRecord account{};    // the account record buffer of every item

  // The number find_account_slot looks up, as decimal text (wide enough
  // for any stored account number).
  std::array<char, 12> lookup_number_text{};

  std::array<std::string, kClassSlots> class_names;
  std::array<double, kClassSlots> class_debit{};
  std::array<double, kClassSlots> class_credit{};
  std::array<double, kClassSlots> class_previous{};
  std::array<double, kSectionSlots> section_debit{};
  std::array<double, kSectionSlots> section_credit{};
  std::array<double, kSectionSlots> section_previous{};
  // 1 while a class detail pass is under way (or was left before its end).
  int sums_consumed = 0;

  // The row form, kept between runs of the trial balance.
  int balance_layout = 0;  // 0 plain, 1 and 2 with a percentage, 3 with the previous year
  int net_choice = 0;      // the answer key of the gross-or-net question
  int currency_choice = 0; // the answer key of the currency question
  double running_balance = 0;
  double class_balance = 0;
  double account_share = 0;
  double group_share = 0;
  double subgroup_share = 0;
  double class_share_total = 0;
  double debit_share = 0;
  double debit_share_total = 0;
  double year_change = 0;

  int current_class = 0;
  std::string class_prefix_text;
  double list_debit = 0;
  double list_credit = 0;

  // Screen pages and printed pages.
  int screen_lines = 0;
  int screen_page_lines = kScreenPageLines;
  int page_key = 0;
  std::string report_title;
  std::string report_heading;
  int percent_title_off = 0;  // the first letter of line::yes_summary leaves the percentage title out
  int report_stopped = 0;
  app::Printout printout;     // report_line is its line_counter, report_page its page_number
};

TreskState& program();

// The slot 1 to account_slot_count - 1 whose index cell holds the number
// written in lookup_number_text, or -1.
int find_account_slot();

// Reads record `slot` of the accounts file into the account buffer; a
// failure when it cannot be read whole.
console::IoResult read_account(int slot);

}  // namespace tresk
