/*
 * Builds the fields of an expected list row and gathers the rows that the snapshots showed, so
 * that a test can compare the two.
 */
#include "support/wide_screens.h"

#include <algorithm>

namespace test_support {

std::string figure_field(std::string_view text, int width) {
  if (text == "*") return std::string(static_cast<std::size_t>(width), '*');
  const auto length = static_cast<int>(text.size());
  // The padding is held at 0, so a text wider than the field is kept whole; "12.50" in 7 columns
  // gives "  12.50".
  return std::string(static_cast<std::size_t>(std::max(width - length, 0)), ' ') + std::string(text);
}

std::string left_field(std::string_view text, int width) {
  const auto length = static_cast<int>(text.size());
  return std::string(text) + std::string(static_cast<std::size_t>(std::max(width - length, 0)), ' ');
}

std::vector<std::string> right_trimmed(std::vector<std::string> rows) {
  for (std::string& row : rows)
    while (!row.empty() && row.back() == ' ') row.pop_back();
  return rows;
}

std::vector<std::string> shown_rows(const std::vector<Snapshot>& shots, int from, int to, int x1, int x2) {
  std::vector<std::string> rows;
  for (const Snapshot& shot : shots) {
    for (int y = from; y <= to; ++y) {
      // Each row is trimmed on its own and dropped if it is then empty; a row that a later
      // snapshot shows again appears again.
      std::string row = right_trimmed({shot.text(y, x1, x2)}).front();
      if (!row.empty()) rows.push_back(row);
    }
  }
  return rows;
}

}  // namespace test_support
