// The state of the running data exchange program: its three data files,
// kept open from start-up to item 0, the counts of their records, the
// journal's archive state as it stood at start, and the one account and
// one journal record buffer that the import, the export and the widening
// share (the import's D line leaves the title and fifth address line as
// the buffer held them).
#pragma once

#include "app/startup.h"
#include "records/account_record.h"
#include "records/journal_record.h"

namespace convert {

struct ConvertProgram {
  app::ProgramFiles files;  // company record, accounts and journal, "rb+"
  // The accounts are records 1 to account_slot_count - 1, the entries
  // records 1 to journal_count - 1. Only the import changes them.
  int account_slot_count = 1;
  int journal_count = 1;
  // Bytes 110 and 111 of the journal header as one 16-bit value, read at
  // start; the warning box is shown while it is not 0.
  int archive_state = 0;
  records::AccountRecord current_account{};
  records::JournalRecord current_entry{};
};

ConvertProgram& program();

// The counts of a header as the program keeps them: count + 1, where a
// count below 0 (a damaged header) counts as 0 and the largest int stays.
[[nodiscard]] int slot_count_of(long count);

// The highest record index of which the file holds the whole record into
// `last` (0 when it holds the header alone or less); a failure naming the
// file when its size cannot be told.
[[nodiscard]] console::IoResult last_whole_record(const console::RecordFile& file, int record_size, long& last);

// Marks a journal header as holding imported data: bytes 110 and 111 as
// the 16-bit value 19, which the programs warn of until the rebuild clears
// it.
void set_imported_state(records::JournalFileHeader& header);
// The same, in the journal file's header.
[[nodiscard]] console::IoResult mark_imported(ConvertProgram& p);

// The entry point: start-up, then the menu until item 0; returns the
// program's exit status.
[[nodiscard]] int convert_main(int argc, char** argv);

}  // namespace convert
