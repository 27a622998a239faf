// Every message line of the chart-of-accounts program's text file ("VORIDI." +
// language) that the program or the library shows for it, named once, by what
// it says: first the program's own, then the lines the library shows for it,
// which its profile (voridi_profile.cpp) takes whole. The lines after the
// block of shared lines are named by their distance from it.
#pragma once

#include "app/profile_lines.h"
#include "app/shared_lines.h"

namespace voridi::line {

// The sorts of the chart: the number sort (app/account_sorts.h), given to
// it by the sort menu (sort_menu.cpp), and the name sort (name_sort.cpp).
constexpr int sorting_the_accounts = 60;  // the number sort's title, also its status prompt
constexpr int please_wait = 61;
constexpr int sort_copy_not_created = 62;
constexpr int sort_copy_not_deleted = 63;
constexpr int sorting_by_name = 64;
constexpr int name_sort_exchanges = 40;
constexpr int sort_exchanges = 70;  // 70 + order: the number sort's exchanges in text or number order
constexpr int sort_put_back = 145;
constexpr int sort_stopped = 146;  // also the name sort's failure
constexpr int sort_copy_found = 150;
constexpr int sort_not_put_back = 151;
// A file written but not yet safe on disk, its name after it: shown by the
// program for a file it replaced, and by the library (profile_lines).
constexpr int written_not_on_disk = 152;
// The block of lines every program shares (app/shared_lines.h) stands at
// shared_block; the lines after it are named by their distance from it,
// so that a line added to the block (a new kind of change) moves them
// with it and no number here changes.
constexpr int shared_block = 153;
constexpr int after_shared_block = shared_block + app::kSharedBlockLines;

constexpr int take_back_question = 15;  // take back the last account (Y/N)
constexpr int any_key_goes_on = 17;     // the pause of a full screen page
constexpr int account = 21;             // column title, prompt and the level label of 4 or 5 digits
constexpr int name = 22;
constexpr int currency = 23;
constexpr int debit = 24;
constexpr int credit = 25;
constexpr int record_column = 26;       // "Rec."
constexpr int date_label = 27;
constexpr int category = 28;
constexpr int second_code = 29;
constexpr int number_used = 30;
constexpr int account_not_found = 31;
constexpr int not_allowed = 32;         // an account with totals, or number 0
constexpr int short_rows_question = 33;
constexpr int yes_letter = 34;
constexpr int no_letter = 35;
constexpr int difference_debit_credit = 36;
constexpr int count_password_prompt = 37;
constexpr int account_count_prompt = 38;
constexpr int zero_totals_password_prompt = 39;
constexpr int balance = 44;
constexpr int page_label = 45;
constexpr int number_prefix_prompt = 46;
constexpr int continued = 47;
constexpr int totals = 48;
constexpr int chart_title = 49;         // the printout's title
constexpr int class_label = 50;
constexpr int group_label = 51;
constexpr int class_and_group_question = 52;
constexpr int detailed_layout_question = 53;
constexpr int third_code = 54;
constexpr int debit_credit_differ = 55;
constexpr int vat_code_prompt = 56;
constexpr int file_full = 58;
constexpr int totals_column = 67;
constexpr int linked_account = 69;
constexpr int printing_esc_stops = 72;
constexpr int utilities_title = 73;     // 74 to 80: its entries
constexpr int sort_title = 81;          // 82 to 84: its entries
constexpr int company_data_title = 85;  // also the title of the VAT-rate box
constexpr int company_data_first_label = 86;  // 86 to 91: the company box's labels
constexpr int printer_profile_title = 92;
constexpr int printer_first_label = 93;  // 93 to 99: the printer box's labels
constexpr int key_bar_first = 105;      // 105 to 118: key and word in turn
constexpr int currencies_title = 132;
constexpr int currency_code_prompt = 133;
constexpr int sub_account = 135;        // the level label beyond 5 digits
constexpr int currency_prompt = 136;
constexpr int note_label = 140;
constexpr int print_note_label = 141;
constexpr int vat_rates_prompt = 142;
constexpr int currency_rate_prompt = 143;
constexpr int accounts_not_written = 137;
constexpr int vat_table_not_saved = 138;
constexpr int company_not_written = 139;
constexpr int accounts_damaged = 144;
constexpr int accounts_missing = 57;

// The lines the library shows for the program (app/profile_lines.h), which
// its profile (voridi_profile.cpp) takes whole.
constexpr app::ProfileLines profile_lines{
    .company_unreadable = after_shared_block + 1,
    .vat_table_missing = 134,
    .chart_too_large = after_shared_block + 2,
    .read_failed = 147,
    .incomplete = 148,
    .printer_open_failed = 59,
    .printout_failed = 149,
    .shared_block = shared_block,
    .untrusted_change = after_shared_block,
    .written_not_on_disk = written_not_on_disk,
};

}  // namespace voridi::line
