#include "rebuild/journal_order.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <utility>

namespace fespo {

std::uint32_t date_key(const records::JournalRecord& entry) { return entry.entry_date; }

std::uint32_t document_key(const records::JournalRecord& entry) {
  return static_cast<std::uint32_t>(entry.document_number);
}

namespace {

// Each walk moves one entry back by steps of h while it and the one a step
// before it are out of order. The entries it passes each move one step
// forward and it is put down once, where it stops: the places an exchange
// at every step gives, with half the moves.
template <typename InOrder>
long shell_sort(KeyedEntries& keyed, int n, InOrder in_order, const ExchangeHandler& on_exchange, long report_limit) {
  long exchanges = 0;
  if (!on_exchange) report_limit = 0;
  KeyedEntry* const at = keyed.data();
  for (int gap = n / 2; gap != 0; gap /= 2) {
    const int h = gap % 2 != 0 ? gap : gap + 1;
    for (int i = 1; i + h <= n; ++i) {
      const KeyedEntry walking = at[i + h];
      int j = i;
      for (; j >= 1 && !in_order(at[j].key, walking.key); j -= h) {
        at[j + h] = at[j];
        if (++exchanges <= report_limit) on_exchange(exchanges);
      }
      at[j + h] = walking;
    }
  }
  return exchanges;
}

// A stable sort of the entries by key, a byte of the key at a time from
// the lowest (a byte all keys share is passed over): the order a stable
// sort gives, in a few passes over the keys however many there are. False,
// with nothing moved, when there is no memory for its second array.
[[nodiscard]] bool radix_sort(KeyedEntry* entries, std::size_t n) {
  const std::unique_ptr<KeyedEntry[]> other(new (std::nothrow) KeyedEntry[n]);
  if (!other) return false;
  KeyedEntry* from = entries;
  KeyedEntry* to = other.get();
  for (int shift = 0; shift < 32; shift += 8) {
    std::array<std::size_t, 257> start{};
    for (std::size_t i = 0; i < n; ++i) ++start[((from[i].key >> shift) & 0xFF) + 1];
    if (std::find(start.begin() + 1, start.end(), n) != start.end()) continue;
    for (std::size_t d = 1; d < start.size(); ++d) start[d] += start[d - 1];
    for (std::size_t i = 0; i < n; ++i) to[start[(from[i].key >> shift) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != entries) std::copy(from, from + n, entries);
  return true;
}

}  // namespace

long shell_sort_keys(KeyedEntries& keyed, int n, SortDirection direction, const ExchangeHandler& on_exchange,
                     long report_limit) {
  if (direction == SortDirection::ascending)
    return shell_sort(keyed, n, [](std::uint32_t a, std::uint32_t b) { return a <= b; }, on_exchange, report_limit);
  return shell_sort(keyed, n, [](std::uint32_t a, std::uint32_t b) { return b <= a; }, on_exchange, report_limit);
}

bool stable_sort_keys(KeyedEntries& keyed, int n) {
  if (n < 2) return false;
  const auto earlier = [](const KeyedEntry& a, const KeyedEntry& b) { return a.key < b.key; };
  const auto first = keyed.begin() + 1;
  const auto last = keyed.begin() + 1 + n;
  if (std::is_sorted(first, last, earlier)) return false;
  if (!radix_sort(keyed.data() + 1, static_cast<std::size_t>(n))) std::stable_sort(first, last, earlier);
  return true;
}

}  // namespace fespo
