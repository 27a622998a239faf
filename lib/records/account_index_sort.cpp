/*
 * Shell-sorts the account numbers of index cells 1 to n, either as unsigned numbers or as their
 * decimal texts compared byte by byte. Each gap pass is an insertion sort over that gap.
 */
#include "records/account_index_sort.h"

#include <cstdio>
#include <string_view>
#include <utility>

namespace records {

namespace {

// True when a's key is strictly smaller than b's in the order.
bool key_smaller(std::int32_t a, std::int32_t b, SortOrder order) {
  // As unsigned numbers, negative values sort after every positive one.
  if (order == order_as_number) return static_cast<std::uint32_t>(a) < static_cast<std::uint32_t>(b);
  char text_a[16];
  char text_b[16];
  // Sixteen bytes hold any 32-bit value, "-2147483648" and its NUL included.
  std::snprintf(text_a, sizeof text_a, "%ld", static_cast<long>(a));
  std::snprintf(text_b, sizeof text_b, "%ld", static_cast<long>(b));
  return std::string_view(text_a) < std::string_view(text_b);
}

}  // namespace

void swap_bytes(void* first, void* second, std::size_t n) {
  auto* a = static_cast<unsigned char*>(first);
  auto* b = static_cast<unsigned char*>(second);
  for (std::size_t i = 0; i < n; ++i) std::swap(a[i], b[i]);
}

int shell_sort_account_index(AccountIndex& index, SortOrder order) {
  auto& cells = index.cells;
  const int n = index.account_slot_count - 1;
  int exchanges = 0;
  for (int gap = n / 2; gap != 0; gap /= 2) {
    for (int i = 1; i <= n - gap; ++i) {
      int j = i;
      do {
        auto& low = cells[static_cast<std::size_t>(j)];
        auto& high = cells[static_cast<std::size_t>(j + gap)];
        if (key_smaller(low.account_number, high.account_number, order)) break;
        // Only the numbers move; the cells' name keys stay where they are.
        std::swap(low.account_number, high.account_number);
        ++exchanges;
        j -= gap;
      } while (j >= 1);
    }
  }
  return exchanges;
}

}  // namespace records
