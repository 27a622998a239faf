// Every message line of the rebuild and maintenance program's text file
// ("FESPO." + language) that the program or the library shows for it, named
// once, by what it says: first the program's own, then the lines the library
// shows for it, which its profile (fespo_profile.cpp) takes whole. The lines
// after the block of shared lines are named by their distance from it.
#pragma once

#include "app/profile_lines.h"
#include "app/shared_lines.h"

namespace fespo::line {

// A file written but not yet safe on disk, its name after it: shown by the
// program for a file it replaced, and by the library (profile_lines).
constexpr int written_not_on_disk = 79;
// The block of lines every program shares (app/shared_lines.h) stands at
// shared_block; the lines after it are named by their distance from it,
// so that a line added to the block (a new kind of change) moves them
// with it and no number here changes.
constexpr int shared_block = 80;
constexpr int after_shared_block = shared_block + app::kSharedBlockLines;

constexpr int title = 0;                   // the frame's title
// The column titles of the list screens.
constexpr int date = 20;
constexpr int debit = 21;
constexpr int credit = 22;
constexpr int document = 23;
constexpr int description = 24;
constexpr int currency = 25;
constexpr int amount = 26;
constexpr int entry = 29;                  // before the entry's number in a stop box
constexpr int not_a_posting_account = 31;
constexpr int no_function = 32;            // a menu item without a function
constexpr int yes_letter = 39;             // its first letter answers yes
constexpr int maintenance_running = 41;    // "Journal maintenance running"
constexpr int operations_password = 42;
constexpr int old_account_number = 44;
constexpr int new_account_number = 45;
constexpr int descending_question = 46;
constexpr int sorting_the_journal = 55;    // the title of the sort's progress bar
constexpr int sort_please_wait = 56;       // its caption
constexpr int rebuild_please_wait = 58;    // the caption of the rebuild's progress bar
constexpr int sort_by_date = 59;           // the pick list's title; 60, 61: its entries
constexpr int account_missing_or_amount_odd = 63;  // the title of the box
constexpr int debit_account_amounts = 64;
constexpr int credit_account = 65;
constexpr int press_a_key = 66;
constexpr int debit_and_credit_same = 67;  // the title of the box
constexpr int both_sides_one_account = 68;
constexpr int nothing_changed = 69;        // "Nothing changed - press a key"
constexpr int total_too_large = 14;        // the title of the box of an account whose total passes the limit
constexpr int total_passes_limit = 15;     // its first line, before the account
constexpr int no_memory = 62;
constexpr int journal_unreadable = 70;
constexpr int entry_unreadable = 73;
constexpr int journal_ends_before = 74;
constexpr int write_failed_journal_unchanged = 75;
constexpr int accounts_unreadable = 71;
constexpr int write_failed_rebuild_again = 72;
constexpr int write_failed_no_mark = 76;

// The lines the library shows for the program (app/profile_lines.h), which
// its profile (fespo_profile.cpp) takes whole.
constexpr app::ProfileLines profile_lines{
    .company_unreadable = after_shared_block + 2,
    .accounts_missing = 47,
    .accounts_damaged = 77,
    .chart_too_large = after_shared_block + 3,
    .journal_missing = 48,
    .journal_header = 49,
    .journal_damaged = 78,
    .read_failed = after_shared_block,
    .shared_block = shared_block,
    .untrusted_change = after_shared_block + 1,
    .written_not_on_disk = written_not_on_disk,
};

}  // namespace fespo::line
