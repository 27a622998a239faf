// The closing program's screen: the frame around the work area, the
// number of accounts, and an account as a row of the result-account list.
#pragma once

#include "app/journal_record_line.h"
#include "records/account_record.h"

namespace darvik {

// The program's build line, centred on row 24.
inline constexpr const char* kBuildLine = "3-3-2022  version 005";

// How the closing shows each entry it writes (app/journal_record_line.h):
// the date as DD-MM-YYYY, the document and the text in their own widths,
// and the line ended after the record number.
inline constexpr app::JournalLineVariant kEntryLine{.date_as_ddmmyy = false,
                                                    .date_paint = 1023,
                                                    .document_width = 1,
                                                    .text_cut = 25,
                                                    .text_width = 25,
                                                    .record_number_ends_line = true};

// Colour 1010 set; a frame from (1, 4) to (W, H - 1) in colour 978 titled
// with message line 0; a tee line on row 21 with message line 44 centred
// on it; the build line centred on row 24.
void draw_closing_frame();

// The number of indexed accounts as "%4d" at (W - 4, 21) in colour 978.
void show_account_count();

// The account at the cursor, each field in the foreground of its colour
// (the background stays): number "%-7ld" (1023), category code "%-2d "
// (1011), name "%-38s " (1010), currency code "%-3s " (1014), debit minus
// credit total "%15.2lf " (1023), the index cell "%4d" (1011); then the
// foreground of colour 1010. The row is 73 columns wide: a seven-digit
// number keeps a blank after it, its column taken from the name, and a
// balance too wide for its field fills it with '*'.
void show_account_balance_row(const records::AccountRecord& account, int cell);

}  // namespace darvik
