// Raising a company's accounts and journal files from the old 128-byte and
// 96-byte records to the current 256-byte and 128-byte records, together
// with the company record's step to version 5.
//
// The old files are only read: each is converted into a new file
// ("MASTMP." and "GIOTMP." + company number), every record of it checked,
// and only when both are complete and on the disk are they put in place,
// the directory put on the disk with the new names, and the company record
// written at version 5. Whatever fails on the way, the old files stay as
// they were and the record keeps its version.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "console/io_result.h"
#include "console/record_file.h"

namespace taviro {

enum class [[nodiscard]] ConversionResult {
  done,
  accounts_unreadable,  // the old accounts file is missing, short or its count is wrong
  journal_unreadable,   // the same for the old journal file
  not_written,          // a new file could not be created or written
  abandoned,            // Esc after the message about a wrong VAT code
  not_put_in_place,     // the files could not be swapped or the record not written
};

// Converts the old accounts file at old_path into a new file at new_path:
// header and records 1 to its account count (the change that the files
// are converted under puts it on the disk). The new file is removed again
// when the conversion fails.
ConversionResult convert_accounts_v5(const std::string& old_path, const std::string& new_path);

// Converts the old journal file the same way: header and records 1 to its
// last index. A VAT code above 9 is shown with its record number at
// (2, 23) and becomes 0; the key that follows goes on, or with Esc
// abandons the conversion.
ConversionResult convert_journal_v5(const std::string& old_path, const std::string& new_path);

// Both conversions for the company `number` on drive `prefix`, then
// `write_record_v5` (which writes the company record at version 5 into
// `company_file`, or leaves it as it was and gives the failure), the change
// decided (the new files and the record on the disk), and the new files in
// place (the old ones renamed "MASOLD." and "GIOOLD."), their directory put
// on the disk. When any of that fails, the old files and the record are
// put back. Only then are the old files removed. All of it is one change
// of the company's files (app/company_change.h): a stop at any moment is
// put back, or finished once the change is decided, by the next start.
ConversionResult upgrade_company_files(std::string_view prefix, std::string_view number,
                                       console::RecordFile& company_file,
                                       const std::function<console::IoResult()>& write_record_v5);

}  // namespace taviro
