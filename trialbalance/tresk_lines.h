// The message lines of the trial-balance program's text file ("TRESK." +
// language) that its own screens and printouts show, by what they say.
// The lines that the library shows for it are named in app/program_lines.h.
#pragma once

#include "app/program_lines.h"

namespace tresk::line {

constexpr int debit_credit_differ = 15;
constexpr int any_key_goes_on = 17;        // the pause of a screen page
constexpr int the_listing = 18;            // after it at the end of the listing
constexpr int account_column = 20;         // "Acct."
constexpr int name = 23;
constexpr int currency = 24;               // "Cur."
constexpr int debit = 25;
constexpr int credit = 26;
constexpr int balance = 27;
constexpr int percent = 29;                // "Perc."
constexpr int account_not_found = 31;
constexpr int currency_rows_question = 33;
constexpr int yes = 34;                    // its first letter answers the currency and net questions
constexpr int yes_summary = 35;            // its first letter answers the summary question
constexpr int account_number_prompt = 36;
constexpr int total = 38;
constexpr int number_prefix_prompt = app::line::tresk::sort_exchanges;  // also the sort's exchanges
constexpr int class_total = 41;            // "Total", before the class's name
constexpr int separator = 42;              // "Trial balance" in the separator row
constexpr int date_label = 43;
constexpr int trial_balance_title = 44;    // the printout's title
constexpr int profit = 45;
constexpr int loss = 46;
constexpr int page_label = 47;
constexpr int continued = 48;
constexpr int net_amounts_question = 49;
constexpr int summary_only_question = 50;
constexpr int summary_by_section = 51;
constexpr int please_wait = app::line::tresk::sort_caption;
constexpr int previous_year = 59;          // on the screen
constexpr int printing_esc_stops = 62;
constexpr int printing_stopped = 64;
constexpr int accounts_by_number = 65;     // the title of the account list
constexpr int layout_title = 67;           // 68 to 71: the layouts
constexpr int previous_year_column = 72;   // printed
constexpr int previous_year_company_prompt = 74;
constexpr int note_label = 76;
constexpr int increase = 77;
constexpr int decrease = 78;
constexpr int unchanged = 79;
constexpr int print_note_label = 84;
constexpr int accounts_not_written = 75;
constexpr int accounts_missing = app::line::tresk::accounts_missing;

}  // namespace tresk::line
