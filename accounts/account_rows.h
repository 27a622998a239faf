// An account as screen rows, from the account buffer, at the cursor: the
// row of the append screen, the browser and the list, and the second row
// of the list. Rows fill the screen width, so rows written one after the
// other in a window wrap onto the next screen row.
#pragma once

namespace voridi {

// The account row with its record (slot) number at the end. Header
// accounts take colour 986 (985 for a class) for the whole row; posting
// accounts set only foreground colours and keep the background set
// before. Afterwards colour 1010 is set.
void show_account_row(int slot);

// The second row: spare text and numbers, chain ends, movement count,
// currency and the totals in the account's currency; colour 960 after.
void show_account_detail_row();

// Record `record` read into the account buffer and shown as a row at
// (1, y) on the attribute `attr`; a record number below 1 gives a blank
// row in attr.
void show_record_row(int record, int y, int attr);

}  // namespace voridi
