// Every message line of the payment-reminder program's text file ("PLOMET." +
// language) that the program or the library shows for it, named once, by what
// it says: first the program's own, then the lines the library shows for it,
// which its profile (plomet_profile.cpp) takes whole. The lines after the
// block of shared lines are named by their distance from it.
#pragma once

#include "app/profile_lines.h"
#include "app/shared_lines.h"

namespace plomet::line {

// The block of lines every program shares (app/shared_lines.h) stands at
// shared_block; the lines after it are named by their distance from it,
// so that a line added to the block (a new kind of change) moves them
// with it and no number here changes.
constexpr int shared_block = 74;
constexpr int after_shared_block = shared_block + app::kSharedBlockLines;

constexpr int title = 0;                 // the frame's title, also printed above the text list
constexpr int press_a_key = 17;          // the pause of a screen page
// The column titles of the list screens.
constexpr int date_column = 20;
constexpr int debit_account_column = 21;
constexpr int credit_account_column = 22;
constexpr int number_column = 23;
constexpr int description_column = 24;
constexpr int currency_column = 25;
constexpr int debit_column = 26;
constexpr int credit_column = 27;
constexpr int entry_column = 29;
constexpr int with_currency_question = 33;  // "S = with currency amounts"
constexpr int screen = 34;               // its first letter (S) answers the two S questions
constexpr int totals = 37;               // on the screen
constexpr int account_prefix_prompt = 40;
constexpr int account = 41;
constexpr int no_address = 42;           // the account has no address to print
constexpr int reminder = 43;
constexpr int customer_number = 44;
constexpr int dated = 46;
constexpr int continued = 47;
constexpr int printed_totals = 48;
constexpr int balance_due = 50;
constexpr int payee_number_prompt = 52;
constexpr int from_date_open_prompt = 53;
constexpr int to_date_open_prompt = 54;
constexpr int text_block_number_prompt = 62;
constexpr int text_block_line_prompt_first = 63;  // 63 + i: line i (0 to 2) of the text block
constexpr int screen_or_printer_question = 66;
constexpr int note_label = 67;
constexpr int reference_label = 68;
constexpr int block_not_read = after_shared_block;
constexpr int block_not_written = after_shared_block + 1;
constexpr int text_block_file_not_created = 55;  // neither opened nor made: its name and the reason after it
constexpr int address_file_missing = 59;
constexpr int info_file_missing = 60;

// The lines the library shows for the program (app/profile_lines.h), which
// its profile (plomet_profile.cpp) takes whole.
constexpr app::ProfileLines profile_lines{
    .company_unreadable = after_shared_block + 3,
    .accounts_missing = 56,
    .accounts_damaged = 69,
    .chart_too_large = after_shared_block + 4,
    .journal_missing = 57,
    .journal_header = 58,
    .journal_damaged = 70,
    .read_failed = 71,
    .incomplete = 72,
    .printer_open_failed = 61,
    .printout_failed = 73,
    .shared_block = shared_block,
    .untrusted_change = after_shared_block + 2,
};

}  // namespace plomet::line
