// The screen of the data exchange program: its status row, its frame with
// the separator row, the work areas and their window, and the two list
// lines that show an account and a journal entry.
#pragma once
#include <string>

#include "console/io_result.h"
#include "records/account_record.h"
#include "records/journal_record.h"
#include "ui/edit_field.h"
#include "ui/screen_profile.h"

namespace convert {

// n below 0: 40 blanks at (1, 25) in attribute 2, the cursor left at
// (1, 25). Otherwise message line n as "%-39s" at (1, 25) in attribute
// 0x0E; attribute 2 is set afterwards.
void convert_status_line(int n);

// A frame from (1, 4) to (W, H - 1) in attribute 0x1F titled with message
// line 0, the separator row on row 19 titled with message line 45.
void show_convert_frame();

// The whole main screen of the start-up: attribute 2, the screen cleared,
// the header rows, the frame, the column titles and the build line.
void draw_convert_screen();

// The number of journal entries at (W - 5, H - 6) in attribute 0x1F.
void show_entry_count(long last_index);

// A count as "%5ld" in the current attribute at column W - 5 of the row,
// or as far left as its digits need to end at column W - 1, inside the
// frame.
void show_count_at_frame(int row, long count);

// The list window (2, 7) to (W - 1, H - 7), in which the lines of the
// import, export and widening are shown.
void enter_list_window();
// The height of that window.
int list_window_rows();

// Attribute 2; both work areas cleared: the list window, and in attribute
// 0x60 the rows 20 to H - 2 (columns 2 to W - 1), which leaves 0x60 the
// current attribute; the full screen is the window afterwards.
void clear_convert_work_areas();
// The lower band, as above: columns 2 to W - 1 of rows 20 to H - 2 in
// attribute 0x60.
constexpr ui::WorkArea kConvertLowerBand{2, 20, 1, 2, false, 0x60};
// The lower band alone cleared (0x60 is left the current attribute): the
// dialogs ask there, and clear it before their first prompt, so that
// nothing an earlier item left there (the export's filters and count)
// stays beside a prompt.
void clear_convert_dialog_band();

// The account as one line at the cursor in the current attribute: number,
// the first 29 characters of its name, currency code, debit and credit
// totals (a total too wide for its 15 columns fills them with '*'), record
// number, then line feed and carriage return.
void show_convert_account_line(const records::AccountRecord& account, long record_number);

// The entry as one line at the cursor, each part in its own foreground
// colour: date (DDMMYYYY), debit and credit account, document, the first
// 22 characters of the text, currency code, amount, record number, then
// line feed and carriage return; foreground 2 afterwards. Wider numbers
// take their columns from the blanks after the text, so that the line
// keeps its 88 columns; an amount too wide fills its field with '*'.
void show_convert_journal_line(const records::JournalRecord& entry, long record_number);

// One key without echo, upper-cased (letters of the plain alphabet).
int read_answer_key();

// A failure: message line n, followed by a blank and the detail when there
// is one, with show_message (bell and pause) on the full screen.
void show_convert_message(int n, const std::string& detail = {});
// A failed file call: message line n, the file and the reason, the same way
// (through app::show_failed_call).
void show_convert_failure(int n, const console::IoResult& failure);

// A call on the company's files that failed and stopped the work: the
// read error's message for a read, the write error's for any other call.
void show_convert_failure(const console::IoResult& failure);
// A work that stopped and could not put back what it changed: the message
// naming the file not put back (the call that failed).
void show_not_put_back(const console::IoResult& failure);

// Empties edit_buffer and edits it at (x, y), started as `start`, with the
// mask; returns the key that ended the edit.
int edit_empty_field(ui::EditStart start, int x, int y, const char* mask);

}  // namespace convert
