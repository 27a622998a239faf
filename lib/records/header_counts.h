// The counts in the headers of the accounts and journal files, checked
// against the file before any program uses them: a count that is negative
// or promises more records than the file holds marks a damaged file. A
// sound count also leaves room for the next record's number, so that
// count + 1 never overflows.
#pragma once
#include <cstdint>

#include "console/record_file.h"
#include "records/account_record.h"
#include "records/journal_record.h"

namespace records {

// The whole records after the header (record 0) in a file of `file_size`
// bytes of `record_size`-byte records; 0 for a file holding the header
// alone, less, or an unknown size (negative).
long records_after_header(long file_size, int record_size);

// Whether `count` records after the header fit: 0 <= count <= the records
// the file holds, and count + 1 is still a record number.
[[nodiscard]] bool count_fits_file(long count, long file_size, int record_size);

// account_count of the accounts header against the accounts file.
[[nodiscard]] bool account_count_is_sound(const AccountFileHeader& header, const console::RecordFile& accounts);

// last_index of the journal header against the journal file.
[[nodiscard]] bool last_index_is_sound(const JournalFileHeader& header, const console::RecordFile& journal);

}  // namespace records
