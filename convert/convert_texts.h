// The lines of the program's text file "CONVERT." + language that the
// program shows by number (the menu items and column titles are read by
// the shared frame; the lines that the library shows for it are named in
// app/program_lines.h).
#pragma once

namespace convert::line {

constexpr int title = 0;         // the frame's title
constexpr int main_prompt = 13;

// The export's journal filters (also column titles of the list).
constexpr int date_filter = 20;
constexpr int account_filter = 21;
constexpr int document_filter = 23;
constexpr int text_filter = 24;
constexpr int currency_filter = 25;
constexpr int amount_filter = 26;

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
constexpr int read_failed = 68;          // the exchange file could not be read
constexpr int record_read_failed = 71;   // a record could not be read: the work stopped, nothing changed
constexpr int memory_short = 74;         // memory could not be had: the work stopped, nothing changed
constexpr int not_put_back = 75;         // followed by the name of a file a stopped work could not put back

}  // namespace convert::line
