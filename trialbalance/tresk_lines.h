// Every message line of the trial-balance program's text file ("TRESK." +
// language) that the program or the library shows for it, named once, by what
// it says: first the program's own, then the lines the library shows for it,
// which its profile (tresk_profile.cpp) takes whole. The lines after the block
// of shared lines are named by their distance from it.
#pragma once

#include "app/profile_lines.h"
#include "app/shared_lines.h"

namespace tresk::line {

// The accounts file that cannot be opened, its name and the reason after
// it: at the start (profile_lines) and for the previous year's company.
constexpr int accounts_missing = 53;
// The number sort before its reports (app/account_sorts.h).
constexpr int sort_title = 56;
constexpr int sort_copy_not_created = 58;
constexpr int sort_put_back = 86;
constexpr int sort_copy_found = 90;
constexpr int sort_not_put_back = 91;
// The block of lines every program shares (app/shared_lines.h) stands at
// shared_block; the lines after it are named by their distance from it,
// so that a line added to the block (a new kind of change) moves them
// with it and no number here changes.
constexpr int shared_block = 92;
constexpr int after_shared_block = shared_block + app::kSharedBlockLines;
constexpr int sort_stopped = after_shared_block;               // "Sort stopped: file error"
constexpr int sort_copy_not_deleted = after_shared_block + 1;  // "Temporary file not deleted"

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
constexpr int number_prefix_prompt = 40;  // also the sort's exchanges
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
constexpr int please_wait = 57;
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
constexpr int balance_too_large = 80;  // "Balance too large, account:" and its number

// The lines the library shows for the program (app/profile_lines.h), which
// its profile (tresk_profile.cpp) takes whole.
constexpr app::ProfileLines profile_lines{
    .company_unreadable = after_shared_block + 3,
    .accounts_missing = accounts_missing,
    .accounts_damaged = 85,
    .chart_too_large = after_shared_block + 4,
    .read_failed = 87,
    .incomplete = 88,
    .printer_open_failed = 54,
    .printout_failed = 89,
    .shared_block = shared_block,
    .untrusted_change = after_shared_block + 2,
    // "Written, not yet safe on disk", without the other programs' colon: the
    // program reads no line longer than 29 characters.
    .written_not_on_disk = after_shared_block + 5,
};

}  // namespace tresk::line
