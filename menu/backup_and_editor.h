// Items 31 and 32 of the program menu: the backup of the company's files
// onto a diskette and the text editor, both outside commands run through
// the command interpreter. They run only when their command line in the
// menu text file is not empty; the command text itself is not used.
#pragma once
#include <string>
#include <string_view>

namespace taviro {

// Asks for the diskette drive (A or B; Enter alone is A), formats the
// diskette and adds every file of the login drive's directory with the
// company's number as extension to the archive "dura" + number on it,
// both commands run in that directory. 0 after the backup or when the
// user leaves with Esc; -1, with nothing formatted or written, when the
// drive is the data drive of the login or the company number is not one
// to three digits, and (with a message) when the login drive's directory
// is gone.
[[nodiscard]] int backup_to_floppy();

// The two command lines of the backup for a drive ("A:") and a company
// number; empty when either is malformed, so that nothing typed can
// change what the commands do.
struct BackupCommands {
  std::string format;
  std::string archive;
};
BackupCommands backup_commands(std::string_view drive, std::string_view company_number);

// Runs the editor "edit", and "RICHEDIT.EXE" when that reports failure.
void run_editor();

}  // namespace taviro
