// The changes of the journal program's accounts and journal files that
// write more than one record (a posting, the deletion of the last entry, a
// correction, the insertion of an entry, an account made or edited from
// the form), each all or nothing: a change of the company's files
// (app/company_change.h) guards both files, so that a stop at any moment
// leaves the company as before the change or as after it.
#pragma once
#include <initializer_list>

#include "app/company_change.h"
#include "console/io_result.h"

namespace journal {

class JournalChange : public app::CompanyChange {
 public:
  // Begins the change; a failure (begun() false) has changed nothing.
  explicit JournalChange(app::ChangeKind kind);

  // The records about to be written kept ahead, so that one sync serves
  // them all (a record 0 of either file is its header; below 0, none).
  [[nodiscard]] console::IoResult keep_accounts(std::initializer_list<int> slots);
  [[nodiscard]] console::IoResult keep_entries(std::initializer_list<int> records);
  // A whole stretch of either file, records first to last.
  [[nodiscard]] console::IoResult keep_account_range(int first, int last);
  [[nodiscard]] console::IoResult keep_entry_range(int first, int last);
};

// After a change that stopped on a failed read or write: everything it
// wrote is put back, then message line 210 says a file failed, naming the
// file and the reason of the step noted in the change; when the
// company could not be put back, the file not put back is named too (the
// next start puts it back).
// A change that reads what it corrects says a failed read with the
// program's read-failure line instead.
enum class ReadFailureSaid { as_file_failure, as_read };
void report_change_failure(JournalChange& change, ReadFailureSaid read = ReadFailureSaid::as_file_failure);

}  // namespace journal
