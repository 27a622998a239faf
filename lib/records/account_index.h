// The account index: one in-memory cell per account record (cell j is
// record j; cell 0 belongs to the header and is never searched), built at
// start and searched linearly by account number.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "console/record_file.h"
#include "records/account_record.h"

namespace records {

constexpr int kAccountIndexCells = 5000;
// At most this many accounts are indexed (cells 1 to 4999).
constexpr int kMaxIndexedAccounts = kAccountIndexCells - 1;

struct AccountIndexEntry {
  std::int32_t account_number;
  // The first four characters of the account name, blank-padded, with a
  // NUL; kept by the programs that show names from the index, else empty.
  char name_key[5];
};

struct AccountIndex {
  std::array<AccountIndexEntry, kAccountIndexCells> cells{};
  // Cells 1 to account_slot_count - 1 are in use.
  int account_slot_count = 1;
};

// Sets a cell from an account record (with the name key when asked).
void fill_index_cell(AccountIndexEntry& cell, const AccountRecord& record, bool keep_name_key);

// Called for every account record read while the index is built, for the
// programs that gather more (class names, class sums) on the way.
using IndexRecordHook = std::function<void(int slot, const AccountRecord& record)>;

// Builds the index from the accounts file after its header was read:
// account_slot_count = account_count + 1, then records 1 to
// account_slot_count - 1 (never beyond 4999) are read into their cells.
// The first failed read ends the build, and account_slot_count becomes the
// number of records read + 1, so only filled cells are ever searched; a
// record past the end of the file ends it too, without a failure. A
// negative count indexes nothing. A failure when a record that the file
// holds could not be read (a failing disk, not a short file): the index
// then stops before it and must not be used to add or move records.
console::IoResult build_account_index(AccountIndex& index, console::RecordFile& accounts, int account_count,
                                      bool keep_name_keys, const IndexRecordHook& on_record = {});

// The first cell 1 to account_slot_count - 1 that holds `account_number`,
// or -1.
int find_account_slot(const AccountIndex& index, std::int32_t account_number);

// The same search as a table built once, for a pass that looks up the
// accounts of every journal entry: each number maps to the lowest slot
// that holds it, the slot the linear search finds first.
class AccountSlots {
 public:
  explicit AccountSlots(const AccountIndex& index);
  // Slot 1 to account_slot_count - 1, or -1. Number 0 (the suspense
  // account) is never found, as cell 0 is never searched.
  int find(std::int32_t account_number) const {
    for (std::uint32_t cell = first_cell(account_number);; cell = (cell + 1) & mask_) {
      const Cell& c = cells_[cell];
      if (c.slot == 0) return -1;
      if (c.account_number == account_number) return c.slot;
    }
  }

 private:
  // An open table: a number's cell is found from its hash, and the cells
  // after it in turn until the number or an empty cell (slot 0) comes.
  // It stays at most half full, so a search seldom looks at more
  // than one cell, and the whole table stays in the processor's cache.
  struct Cell {
    std::int32_t account_number;
    std::int32_t slot;
  };
  std::uint32_t first_cell(std::int32_t account_number) const {
    return (static_cast<std::uint32_t>(account_number) * 0x9E3779B1u >> 16) & mask_;
  }

  std::vector<Cell> cells_;
  std::uint32_t mask_ = 0;
};

// The same search for the decimal value of a text (parse_long), for the
// programs that look up the number as typed.
int find_account_slot_by_text(const AccountIndex& index, const char* number_text);

}  // namespace records
