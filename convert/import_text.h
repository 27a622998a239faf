// Menu item 1: the import of an exchange file into the open company files,
// appended after the existing records or written from record 1 on.
//
// The file is read once, in bounded memory however large it is: each D, M
// and G line is checked, stored into the program's buffers and its record
// written, what it writes over kept on the disk first (import_undo.h).
// Lines of another kind are skipped, except the line with which an export
// that could not read the company ends its file: a file marked so is
// refused (field 0). Before the first record is written the journal header
// gets the archive state 19; at the end both headers get the new counts
// and the state 19.
//
// An import is all or nothing. A line that does not hold what its fields
// must hold (named by its line and field), more records than the headers
// can count, a record that cannot be read or written, or memory that
// cannot be had stops it, and everything it wrote is put back: the records
// written over, the files' lengths, the company record and both headers.
// The company is then byte for byte as it was. Only when that fails too
// does it stay marked (19) for the rebuild, and a message names the file
// not put back.
#pragma once

namespace convert {

void import_text();

}  // namespace convert
