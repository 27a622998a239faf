#include "rebuild/journal_order.h"

#include <algorithm>
#include <utility>

namespace fespo {

std::uint32_t date_key(const records::JournalRecord& entry) { return entry.entry_date; }

std::uint32_t document_key(const records::JournalRecord& entry) {
  return static_cast<std::uint32_t>(entry.document_number);
}

long shell_sort_journal(records::JournalRecord* entries, int n, JournalKey key, SortDirection direction,
                        const ExchangeHandler& on_exchange) {
  long exchanges = 0;
  for (int gap = n / 2; gap != 0; gap /= 2) {
    const int h = gap % 2 != 0 ? gap : gap + 1;
    for (int i = 1; i + h <= n; ++i) {
      for (int j = i; j >= 1; j -= h) {
        records::JournalRecord& a = entries[j];
        records::JournalRecord& b = entries[j + h];
        const bool in_order = direction == SortDirection::ascending ? key(a) <= key(b) : key(b) <= key(a);
        if (in_order) break;
        std::swap(a, b);
        ++exchanges;
        if (on_exchange) on_exchange(exchanges);
      }
    }
  }
  return exchanges;
}

bool stable_sort_journal_by_date(records::JournalRecord* entries, int n) {
  if (n < 2) return false;
  records::JournalRecord* first = entries + 1;
  records::JournalRecord* last = entries + 1 + n;
  const auto earlier = [](const records::JournalRecord& a, const records::JournalRecord& b) {
    return date_key(a) < date_key(b);
  };
  if (std::is_sorted(first, last, earlier)) return false;
  std::stable_sort(first, last, earlier);
  return true;
}

}  // namespace fespo
