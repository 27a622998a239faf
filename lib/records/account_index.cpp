/*
 * Builds the in-memory index of account numbers from the accounts file and finds a number's slot,
 * either by a linear search or through AccountSlots' hash table. The build reads slots in order
 * through a RecordScan, fills each cell and calls the hook. It then sets account_slot_count from
 * the records actually read. AccountSlots holds the lowest slot for each number, so it agrees with
 * the linear search.
 */
#include "records/account_index.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "records/record_blocks.h"
#include "records/text_slot.h"

namespace records {

void fill_index_cell(AccountIndexEntry& cell, const AccountRecord& record, bool keep_name_key) {
  cell.account_number = record.account_number;
  if (keep_name_key) {
    const std::string_view name = slot_text(record.account_name);
    // The precision of min(size, 4) takes at most four characters, and "%-4" pads them with blanks
    // to width 4; the name "AB" gives "AB  " plus a NUL.
    std::snprintf(cell.name_key, sizeof cell.name_key, "%-4.*s",
                  static_cast<int>(std::min<std::size_t>(name.size(), 4)), name.data());
  } else {
    cell.name_key[0] = '\0';
  }
}

console::IoResult build_account_index(AccountIndex& index, console::RecordFile& accounts, int account_count,
                                      bool keep_name_keys, const IndexRecordHook& on_record) {
  // A negative count gives 0, and a count above 4999 gives 4999.
  const int wanted = std::clamp(account_count, 0, kMaxIndexedAccounts);
  index.account_slot_count = wanted + 1;
  int read = 0;
  console::IoResult result;
  AccountRecord record{};
  RecordScan scan(accounts, kAccountRecordSize, wanted);
  for (int slot = 1; slot <= wanted; ++slot) {
    if (console::IoResult got = scan.read(record, slot); !got) {
      // A read past the end of a short file ends the build with an empty result; only a failed
      // read of a record the file holds is returned.
      if (holds_record(accounts, slot, kAccountRecordSize)) result = std::move(got);
      break;
    }
    fill_index_cell(index.cells[static_cast<std::size_t>(slot)], record, keep_name_keys);
    ++read;
    if (on_record) on_record(slot, record);
  }
  // For example, a count of 10 whose read fails at slot 7 gives 7, so cells 1 to 6 are in use.
  index.account_slot_count = read + 1;
  return result;
}

int find_account_slot(const AccountIndex& index, std::int32_t account_number) {
  const int end = std::min(index.account_slot_count, kAccountIndexCells);
  for (int slot = 1; slot < end; ++slot) {
    if (index.cells[static_cast<std::size_t>(slot)].account_number == account_number) return slot;
  }
  return -1;
}

AccountSlots::AccountSlots(const AccountIndex& index) {
  const int end = std::min(index.account_slot_count, kAccountIndexCells);
  std::uint32_t size = 16;
  while (size < static_cast<std::uint32_t>(std::max(end, 1)) * 2) size *= 2;
  cells_.assign(size, Cell{0, 0});
  mask_ = size - 1;
  for (int slot = 1; slot < end; ++slot) {
    const std::int32_t number = index.cells[static_cast<std::size_t>(slot)].account_number;
    std::uint32_t cell = first_cell(number);
    while (cells_[cell].slot != 0 && cells_[cell].account_number != number) cell = (cell + 1) & mask_;
    // A repeated number stops on its earlier cell and is not stored again.
    if (cells_[cell].slot == 0) cells_[cell] = Cell{number, slot};  // keeps the first
  }
}

int find_account_slot_by_text(const AccountIndex& index, const char* number_text) {
  const long number = parse_long(number_text);
  // A value no account number can hold finds nothing (rather than a
  // number cut to 32 bits).
  if (number < INT32_MIN || number > INT32_MAX) return -1;
  return find_account_slot(index, static_cast<std::int32_t>(number));
}

}  // namespace records
