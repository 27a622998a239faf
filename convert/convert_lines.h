// Every message line of the data exchange program's text file ("CONVERT." +
// language) that the program or the library shows for it, named once, by what
// it says: first the program's own, then the lines the library shows for it,
// which its profile (convert_profile.cpp) takes whole. The lines after the
// block of shared lines are named by their distance from it.
#pragma once

#include "app/profile_lines.h"
#include "app/shared_lines.h"

namespace convert::line {

// The block of lines every program shares (app/shared_lines.h) stands at
// shared_block; the lines after it are named by their distance from it,
// so that a line added to the block (a new kind of change) moves them
// with it and no number here changes.
constexpr int shared_block = 76;
constexpr int after_shared_block = shared_block + app::kSharedBlockLines;

constexpr int title = 0;         // the frame's title
constexpr int main_prompt = 13;

// The export's journal filters (also column titles of the list).
constexpr int date_filter = 20;
constexpr int account_filter = 21;
constexpr int document_filter = 23;
constexpr int text_filter = 24;
constexpr int currency_filter = 25;
constexpr int amount_filter = 26;
constexpr int credit_column = 22;  // column titles of the list
constexpr int entry_column = 29;

constexpr int no_function = 32;
constexpr int exported_entries = 34;
constexpr int export_journal = 37;
constexpr int file_name = 42;
constexpr int import_mode = 43;
constexpr int cannot_open_file = 44;
constexpr int export_company_lines = 45;  // also the title of the separator row
constexpr int export_accounts = 46;
constexpr int first_entry = 47;
constexpr int last_entry = 48;
constexpr int operations_password = 50;
constexpr int account_prefix = 57;

// Failures of the work itself.
constexpr int write_failed = 60;         // a record could not be written: the work stopped
constexpr int bad_line = 61;             // followed by "line:field"
constexpr int line_too_long = 62;        // followed by the line number
constexpr int too_many_records = 63;     // the counts of the headers would overflow
constexpr int export_write_failed = 64;  // the exchange file could not be written whole
constexpr int widening_duplicates = 66;  // followed by the account number
constexpr int company_data_file = 67;    // the name of one of the company's own files
constexpr int exchange_not_read = 68;    // the exchange file could not be read
constexpr int record_read_failed = 71;   // a record could not be read: the work stopped, nothing changed
constexpr int memory_short = 74;         // memory could not be had: the work stopped, nothing changed
constexpr int not_put_back = 75;         // followed by the name of a file a stopped work could not put back

// The lines the library shows for the program (app/profile_lines.h), which
// its profile (convert_profile.cpp) takes whole.
constexpr app::ProfileLines profile_lines{
    .company_unreadable = after_shared_block + 1,
    .accounts_missing = 51,
    .accounts_damaged = 69,
    .chart_too_large = after_shared_block + 2,
    .journal_missing = 52,
    .journal_header = 53,
    .journal_damaged = 70,
    .archive_title = 54,
    .archive_text = 55,
    .read_failed = 72,
    .incomplete = 73,
    .shared_block = shared_block,
    .untrusted_change = after_shared_block,
    .written_not_on_disk = after_shared_block + 3,
};

}  // namespace convert::line
