// The message lines of the rebuild and maintenance program's text file
// ("FESPO." + language) that its own screens show, by what they say. The
// lines that the library shows for it are named in app/program_lines.h.
#pragma once

#include "app/program_lines.h"

namespace fespo::line {

constexpr int title = 0;                   // the frame's title
constexpr int entry = 29;                  // before the entry's number in a stop box
constexpr int not_a_posting_account = 31;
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
constexpr int no_memory = 62;
constexpr int journal_unreadable = 70;
constexpr int entry_unreadable = 73;
constexpr int journal_ends_before = 74;
constexpr int write_failed_journal_unchanged = 75;
constexpr int written_not_on_disk = app::line::fespo::written_not_on_disk;
constexpr int accounts_unreadable = 71;
constexpr int write_failed_rebuild_again = 72;
constexpr int write_failed_no_mark = 76;

}  // namespace fespo::line
