// One journal entry as a line of the work area, each field in the
// foreground of its colour (the background stays): a program shows this
// way every entry its work writes (the closing, the renumbering, the
// account replacement). Programs lay the line out differently; each gives
// its JournalLineVariant.
#pragma once

#include "records/journal_record.h"
#include "ui/screen_profile.h"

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

// Prints the entry at the cursor in the variant's layout: date,
// debit account ("%-6ld ", colour 1011), credit account ("%-6ld ", 1010),
// document number (1014), text (1010), the code of entry_currency in the
// company's currency table ("%-3s ", 1022), amount ("%15.2lf ", 1023) and
// record_number ("%5d", 1011); then the foreground of colour 1010. Wider
// numbers take their columns from the blanks after the text (a line
// without a line end keeps its width, from the text if need be); an amount
// too wide for its field fills it with '*'.
void show_journal_record_line(const records::JournalRecord& entry, int record_number,
                              const JournalLineVariant& variant);

}  // namespace app
