// The company's note line, shown under the program menu and edited there
// with F2.
#pragma once

namespace taviro {

// " note " centred at column 39 of row 21 in colour 979, when the company
// has a note.
void show_note_line();

// Reads the company record afresh, edits its note line and writes it.
// Esc, Up or Left write nothing. The company file is closed again on
// every path, and edit_buffer is left empty, so that the choice field
// never takes the note for an item number.
void edit_note_line();

}  // namespace taviro
