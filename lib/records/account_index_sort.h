// The index sort of the account numbers, which the account sorts and the
// year-end closing use: a shell sort of the numbers in
// the index cells in text or number order, and the byte exchange the sorts
// move records with.
#pragma once
#include <cstddef>

#include "records/account_index.h"

namespace records {

// Sort orders of the account numbers.
enum SortOrder : int {
  order_as_text = 0,    // decimal texts compared byte-wise: "10" < "1000" < "2"
  order_as_number = 1,  // unsigned numbers
};

// Exchanges the first n bytes of the two buffers.
void swap_bytes(void* first, void* second, std::size_t n);

// Shell sort of the numbers of index cells 1 to account_slot_count - 1 in
// the given order; equal keys are exchanged too. Returns the number of
// exchanges.
int shell_sort_account_index(AccountIndex& index, SortOrder order);

}  // namespace records
