// The state of the running VAT journal program: the company's accounts and
// journal files with their headers, the VAT table, the VAT codes met in the
// journal and the journal record buffer. Everything is read at start-up;
// the program writes no data file.
#pragma once

#include "app/startup.h"
#include "console/io_result.h"
#include "records/journal_record.h"
#include "vat/vat_selection.h"

namespace lumbra {

struct LumbraProgram {
  app::ProgramFiles files;       // accounts and journal kept open, VAT table
  int last_index = 0;            // entries are records 1 to last_index
  int next_entry_number = 1;     // last_index + 1
  int archive_state = 0;         // as read at start
  VatCodesUsed vat_codes_used{};
  // False while vat_codes_used is not whole: an entry could not be read.
  bool vat_codes_noted = false;
  records::JournalRecord entry{};  // the journal record buffer
};

LumbraProgram& program();

// Notes the VAT codes of entries 1 to last_index; the scan stops at the
// first record that cannot be read and returns its failure.
console::IoResult note_vat_codes_used();

// The entry point: start-up, then the menu bar until item 0; the exit
// status of either for main.
[[nodiscard]] int vat_journal_main(int argc, char** argv);

}  // namespace lumbra
