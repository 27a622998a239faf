#include "rebuild/journal_order.h"

#include <algorithm>
#include <utility>

namespace fespo {

std::uint32_t date_key(const records::JournalRecord& entry) { return entry.entry_date; }

std::uint32_t document_key(const records::JournalRecord& entry) {
  return static_cast<std::uint32_t>(entry.document_number);
}

namespace {

template <typename InOrder>
long shell_sort(KeyedEntries& keyed, int n, InOrder in_order, const ExchangeHandler& on_exchange) {
  long exchanges = 0;
  for (int gap = n / 2; gap != 0; gap /= 2) {
    const int h = gap % 2 != 0 ? gap : gap + 1;
    for (int i = 1; i + h <= n; ++i) {
      for (int j = i; j >= 1; j -= h) {
        KeyedEntry& a = keyed[static_cast<std::size_t>(j)];
        KeyedEntry& b = keyed[static_cast<std::size_t>(j + h)];
        if (in_order(a.key, b.key)) break;
        std::swap(a, b);
        ++exchanges;
        if (on_exchange) on_exchange(exchanges);
      }
    }
  }
  return exchanges;
}

}  // namespace

long shell_sort_keys(KeyedEntries& keyed, int n, SortDirection direction, const ExchangeHandler& on_exchange) {
  if (direction == SortDirection::ascending)
    return shell_sort(keyed, n, [](std::uint32_t a, std::uint32_t b) { return a <= b; }, on_exchange);
  return shell_sort(keyed, n, [](std::uint32_t a, std::uint32_t b) { return b <= a; }, on_exchange);
}

bool stable_sort_keys(KeyedEntries& keyed, int n) {
  if (n < 2) return false;
  const auto earlier = [](const KeyedEntry& a, const KeyedEntry& b) { return a.key < b.key; };
  const auto first = keyed.begin() + 1;
  const auto last = keyed.begin() + 1 + n;
  if (std::is_sorted(first, last, earlier)) return false;
  std::stable_sort(first, last, earlier);
  return true;
}

}  // namespace fespo
