// Every message line of the year-end closing program's text file ("DARVIK." +
// language) that the program or the library shows for it, named once, by what
// it says: first the program's own, then the lines the library shows for it,
// which its profile (darvik_profile.cpp) takes whole. The lines after the
// block of shared lines are named by their distance from it.
#pragma once

#include "app/profile_lines.h"
#include "app/shared_lines.h"

namespace darvik::line {

// The block of lines every program shares (app/shared_lines.h) stands at
// shared_block; the lines after it are named by their distance from it,
// so that a line added to the block (a new kind of change) moves them
// with it and no number here changes.
constexpr int shared_block = 81;
constexpr int after_shared_block = shared_block + app::kSharedBlockLines;

constexpr int title = 0;                 // the frame's title
constexpr int close_the_year = 1;        // the title of the dialog box
constexpr int not_possible_here = 19;
constexpr int closing_date = 20;
constexpr int yes_letter = 34;           // its first letter replaces a company that exists
constexpr int target_drive = 37;
constexpr int new_company_number = 38;
constexpr int result_account = 39;       // "Account for the year's result"
constexpr int closing_into_new_company = 44;
constexpr int closing_the_year = 45;     // the title of the progress bar
constexpr int company_exists = 46;       // the title of its box
constexpr int profit_account = 47;
constexpr int loss_account = 48;
constexpr int opening_suffix = 51;       // after the text of an opening entry
constexpr int company_exists_text_first = 52;  // 52 to 55
constexpr int result_account_list_title = 56;
constexpr int key_bar_first = 60;        // 60 to 69: key and word in turn
constexpr int this_company_itself = 74;
constexpr int account_count_differs = 75;

// The run of the closing: files it could not make, replace or remove.
constexpr int temporary_not_created = 28;
constexpr int company_not_created = 29;
constexpr int accounts_not_created = 32;
constexpr int temporary_not_deleted = 49;
constexpr int journal_not_created = 50;
constexpr int balance_too_large = 70;  // "Balance too large, account:" and its number
constexpr int vat_table_missing = 72;  // "VAT table missing: zeros used"
constexpr int vat_table_not_created = 73;
constexpr int file_not_replaced = 77;
constexpr int copy_found = 78;  // "Not closed, old copy there:"
constexpr int new_files_left = 79;
constexpr int replaced_files_aside = 80;

// The lines the library shows for the program (app/profile_lines.h), which
// its profile (darvik_profile.cpp) takes whole.
constexpr app::ProfileLines profile_lines{
    .company_unreadable = after_shared_block + 2,
    .accounts_missing = 27,
    .accounts_damaged = 76,
    .chart_too_large = after_shared_block + 3,
    .read_failed = after_shared_block,
    .shared_block = shared_block,
    .untrusted_change = after_shared_block + 1,
    .written_not_on_disk = after_shared_block + 4,
};

}  // namespace darvik::line
