/*
 * Checks header counts against the file's size: records_after_header counts whole records past the
 * header record, count_fits_file bounds a count by that and by the int32 limit, and both header
 * checks fail when the size cannot be read.
 */
#include "records/header_counts.h"

#include <limits>

namespace records {

long records_after_header(long file_size, int record_size) {
  if (file_size <= 0 || record_size <= 0) return 0;
  // A 300-byte file of 128-byte records: 300 / 128 = 2 whole records, minus the header leaves 1.
  const long records = file_size / record_size - 1;
  return records > 0 ? records : 0;
}

bool count_fits_file(long count, long file_size, int record_size) {
  // Excluding the maximum itself keeps count + 1 within int32.
  if (count < 0 || count >= std::numeric_limits<std::int32_t>::max()) return false;
  return count <= records_after_header(file_size, record_size);
}

bool account_count_is_sound(const AccountFileHeader& header, const console::RecordFile& accounts) {
  long size = 0;
  return accounts.size(size) && count_fits_file(header.account_count, size, kAccountRecordSize);
}

bool last_index_is_sound(const JournalFileHeader& header, const console::RecordFile& journal) {
  long size = 0;
  return journal.size(size) && count_fits_file(header.last_index, size, kJournalRecordSize);
}

}  // namespace records
