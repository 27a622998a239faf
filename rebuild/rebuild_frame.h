// The main screen of the maintenance program: its frame with the version
// line, the counters of accounts and entries, and the row of an account's
// totals that the account replacement shows.
#pragma once

#include "app/journal_record_line.h"
#include "records/account_record.h"

namespace fespo {

// How the program shows each entry its work rewrites (the renumbering, the
// account replacement, the settled marks; app/journal_record_line.h): the
// date as DDMMYY, a document of six columns, the text cut to 24 characters
// in a column of 40, and the record number left on the line.
inline constexpr app::JournalLineVariant kEntryLine{.date_as_ddmmyy = true,
                                                    .date_paint = 1022,
                                                    .document_width = 6,
                                                    .text_cut = 24,
                                                    .text_width = 40,
                                                    .record_number_ends_line = false};

// A frame from (1, 4) to (W, H - 1) in colour 978 titled with message line
// 0, and the version line centred on column 40 of row 24.
void draw_rebuild_frame();

// At (66, 24) in colour 978: the account count and the number of entries.
void show_counters(int account_count, int entry_count);

// The account as one row of 94 columns at the cursor: number, name,
// currency code, debit and credit totals and the slot, each in its text
// colour; afterwards text colour 1010.
void show_account_totals_row(const records::AccountRecord& account, int slot);

}  // namespace fespo
