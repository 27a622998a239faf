// Menu item 1: the import of an exchange file into the open company files,
// appended after the existing records or written from record 1 on.
//
// The file is read once. That reading checks every D, M and G line, counts
// them and keeps what the writing needs (import_scratch.h); a line that
// does not hold what its fields must hold stops the import with a message
// naming the line and field, before anything is written. Lines of another
// kind are skipped, except the line with which an export that could not
// read the company ends its file: a file marked so is refused the same way
// (field 0). Before the first record is written the journal header gets
// the archive state 19; at the end both headers get the new counts and the
// state 19. A run that stops halfway (a record that cannot be read or
// written) puts back every record it wrote over, the files' lengths, the
// company record and both headers: the company is as it was. Only when
// that fails too does it stay marked (19) for the rebuild.
#pragma once

namespace convert {

void import_text();

}  // namespace convert
