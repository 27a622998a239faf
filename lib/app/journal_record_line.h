// One journal entry as a line of the work area, each field in the
// foreground of its colour (the background stays): the closing program
// shows every entry it writes this way, the journal-maintenance program
// every entry it renumbers. The two programs lay the line out differently;
// JournalLineVariant holds what each does, chosen by the running program.
#pragma once

#include "records/journal_record.h"
#include "ui/program_profile.h"

namespace app {

struct JournalLineVariant {
  // The date: a DDMMYYYY number through format_date_long ("%10s "), or a
  // DDMMYY number ("%06ld ").
  bool date_as_ddmmyy = false;
  ui::Paint date_paint = 1023;
  // The document number: "%-1ld " or "%-6ld ".
  int document_width = 1;
  // The entry text: cut to text_cut characters, then printed in a column
  // of text_width ("%-25.25s ", or "%-40.40s " of a 24-character cut).
  int text_cut = 25;
  int text_width = 25;
  // The record number ends the line ("%5d\n\r") or stays on it ("%5d").
  bool record_number_ends_line = true;
};

// The closing program's layout; the journal-maintenance program's.
const JournalLineVariant& closing_journal_line();
const JournalLineVariant& maintenance_journal_line();

// The layout of a program (the closing program's for any but the
// journal-maintenance program).
const JournalLineVariant& journal_line_variant(ui::Program program);

// Prints the entry at the cursor as the running program lays it out: date,
// debit account ("%-6ld ", colour 1011), credit account ("%-6ld ", 1010),
// document number (1014), text (1010), the code of entry_currency in the
// company's currency table ("%-3s ", 1022), amount ("%15.2lf ", 1023) and
// record_number ("%5d", 1011); then the foreground of colour 1010. Wider
// numbers take their columns from the blanks after the text (a line
// without a line end keeps its width, from the text if need be); an amount
// too wide for its field fills it with '*'.
void show_journal_record_line(const records::JournalRecord& entry, int record_number);

}  // namespace app
