// The text-block file "PLOMET.DEF" and the import file "PLOMET." + company
// number, which supplies the three lines of text block 1.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "console/record_file.h"
#include "reminders/reminder_files.h"

namespace plomet {

using ImportedLines = std::array<std::string, kBlockLineCount>;

// The first three lines of an import file into lines, each cut at its
// first byte below 32 or above 127 (line ends included) and to 79
// characters; an over-long line is cut, never continued on the next line.
// Missing lines are empty. Nothing when the file cannot be opened (there
// is no import); nothing and the failure when it could not be read.
console::IoResult read_import_file(const std::string& path, std::optional<ImportedLines>& lines);

// The three banner lines of the installation that a new file gets in
// block 0.
const ImportedLines& banner_lines();

// The placeholder text of line l (0 to 2) of a free block b (2 to 255).
std::string placeholder_line(int b, int l);

// Fills a newly created text-block file: block 0 the banner lines, block 1
// the given lines, blocks 2 to 255 their placeholders. The failure of the
// first block that could not be written.
console::IoResult fill_new_text_block_file(console::RecordFile& file, const ImportedLines& block_one);

struct [[nodiscard]] TextBlockFileOpen {
  enum class State { opened, created, failed };
  State state = State::opened;
  console::IoResult failure;  // the call that failed, for State::failed
};

// Opens the text-block file "rb+"; when it does not exist, creates it
// ("wb+") and fills it with block_one as block 1. A file that exists but
// cannot be opened is never created anew (that would empty it); a new file
// that cannot be filled whole is removed again.
TextBlockFileOpen open_text_block_file(console::RecordFile& file, const std::string& path,
                                       const ImportedLines& block_one);

// Writes the imported lines over block 1 of an open file (the other blocks
// are kept). A failure, after the write message, when they were not stored.
console::IoResult store_imported_lines(console::RecordFile& file, const ImportedLines& lines);

}  // namespace plomet
