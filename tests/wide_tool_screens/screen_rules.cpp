/*
 * Checks the snapshots of a run against ScreenRules. Boxes and fixed rows are checked on every
 * snapshot; snapshots whose reason is "screen" also get the screen-only boxes and rows, the window
 * rows and the listed items. A row is judged by matching the right-trimmed text of its columns
 * against a RowPattern, and each capture group is then checked as a figure field. Faults go
 * through ADD_FAILURE with the surrounding screen rows, so checking goes on after a fault. At the
 * end at least one screen snapshot must exist, and every item must have been seen whole on one.
 */
#include "wide_tool_screens/screen_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <set>

#include "support/wide_screens.h"

namespace wide_tool_tests {

namespace {

using test_support::Snapshot;

std::string trimmed(const std::string& text) { return test_support::right_trimmed({text}).front(); }

// The field shows a figure whole, right-aligned, its integer digits grouped
// by apostrophes or not; or it is filled with '*', which only a figure too
// wide for the field may be. Empty when so, else what is wrong.
std::string figure_fault(const std::string& field, const Figure& figure) {
  const auto width = field.size();
  char plain[400] = "";
  if (figure.value) std::snprintf(plain, sizeof plain, "%.*f", figure.decimals, *figure.value);
  // A field of all '*' passes unless the expected value, printed with its decimals, would fit the
  // field; for example 12.50 in a 15-column field of stars is a fault.
  if (field == std::string(width, '*')) {
    if (figure.value && std::string(plain).size() <= width) return "filled, though " + std::string(plain) + " fits";
    return "";
  }
  static const std::regex shown("^ *-?[0-9][0-9']*(\\.[0-9]+)?$");
  if (!std::regex_match(field, shown)) return "not a whole figure right-aligned in its field";
  if (!figure.value) return "";
  std::string digits;
  // Spaces and apostrophes are dropped, so a field showing 1'234.50 compares equal to the printed
  // 1234.50.
  for (char c : field)
    if (c != ' ' && c != '\'') digits += c;
  return digits == plain ? "" : "shows " + digits + " for " + plain;
}

// Empty when the text matches the pattern and each figure field is sound.
std::string row_fault(const std::string& text, const RowPattern& pattern) {
  std::smatch m;
  const std::regex regex(pattern.regex);
  // regex_match needs the whole trimmed text to match, so a row with extra text after the pattern
  // fails.
  if (!std::regex_match(text, m, regex)) return "does not match " + pattern.regex;
  // Capture group i+1 holds figure i; figures beyond the pattern's group count are not checked.
  for (std::size_t i = 0; i < pattern.figures.size() && i + 1 < m.size(); ++i) {
    const std::string fault = figure_fault(m[i + 1].str(), pattern.figures[i]);
    if (!fault.empty()) return "figure " + std::to_string(i + 1) + " '" + m[i + 1].str() + "': " + fault;
  }
  return "";
}

// A side border may show the plain side or either tee of a separator; cells are compared as
// strings because each is a multibyte character.
bool is_side_border(const std::string& cell) { return cell == "│" || cell == "├" || cell == "┤"; }

std::string context(const Snapshot& s, int from, int to) {
  std::string rows;
  // Rows are clamped to 1..25 so context near an edge asks for no row off the screen; the '|'
  // marks where each row's trailing blanks end.
  for (int y = std::max(from, 1); y <= std::min(to, 25); ++y) rows += s.text(y) + "|\n";
  return rows;
}

}  // namespace

std::string literal(const std::string& text) {
  // Each regex metacharacter gets a backslash in front; $& stands for the matched character.
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(text, special, "\\$&");
}

// The group takes any characters of that width, spaces and '*' included, so figure_fault judges
// what the field holds.
std::string figure_group(int width) { return "(.{" + std::to_string(width) + "})"; }

void check_screens(const std::string& what, const std::vector<Snapshot>& shots, const ScreenRules& rules) {
  // Indexes of the items found whole, gathered over all snapshots.
  std::set<std::size_t> seen;
  int screens = 0;
  for (std::size_t n = 0; n < shots.size(); ++n) {
    const Snapshot& s = shots[n];
    const std::string where = what + ", snapshot " + std::to_string(n) + " (" + s.reason + ")";
    auto check_box = [&](const Box& b) {
      // Only the rows strictly between top and bottom are checked, not the corner rows.
      for (int y = b.top + 1; y < b.bottom; ++y)
        if (!is_side_border(s.text(y, b.left, b.left)) || !is_side_border(s.text(y, b.right, b.right)))
          ADD_FAILURE() << where << ": a border of the box at columns " << b.left << " and " << b.right
                        << " is written over on row " << y << ":\n"
                        << context(s, y - 1, y + 1);
    };
    for (const Box& b : rules.boxes) check_box(b);
    if (rules.blank_from_column > 0)
      for (int y = 1; y <= 25; ++y)
        if (!trimmed(s.text(y, rules.blank_from_column, 96)).empty())
          ADD_FAILURE() << where << ": row " << y << " runs past column " << rules.blank_from_column - 1 << ":\n"
                        << context(s, y, y);
    auto check_placed = [&](const PlacedRow& r) {
      if (const std::string fault = row_fault(trimmed(s.text(r.y, r.x1, r.x2)), r.pattern); !fault.empty())
        ADD_FAILURE() << where << ": row " << r.y << " " << fault << ":\n" << context(s, r.y, r.y);
    };
    for (const PlacedRow& r : rules.fixed_rows) check_placed(r);
    // Snapshots taken for any other reason, such as a bell, get only the every-snapshot rules.
    if (s.reason != "screen") continue;
    ++screens;
    for (const Box& b : rules.boxes_on_screens) check_box(b);
    for (const PlacedRow& r : rules.screen_rows) check_placed(r);
    // With the default window of 0 to 0 the loop never runs.
    for (int y = rules.window_top; y <= rules.window_bottom && y >= 1; ++y) {
      const std::string text = trimmed(s.text(y, rules.x1, rules.x2));
      if (text.empty()) continue;
      std::string faults;
      // A row passes as soon as one pattern matches; until then every pattern's fault is kept, so
      // a failure shows why each rejected the row.
      for (const RowPattern& pattern : rules.window_rows) {
        const std::string fault = row_fault(text, pattern);
        if (fault.empty()) {
          faults.clear();
          break;
        }
        faults += fault + "\n";
      }
      if (!faults.empty())
        ADD_FAILURE() << where << ": row " << y << " is not a whole row:\n" << faults << context(s, y, y);
    }
    for (std::size_t k = 0; k < rules.items.size(); ++k) {
      const Item& item = rules.items[k];
      for (int y = 1; y <= 25; ++y) {
        // Every row holding the key is checked, and then its below rows in order; checking stops
        // at the first fault, and a below row past row 25 is a fault.
        if (s.text(y, rules.x1, rules.x2).find(item.key) == std::string::npos) continue;
        std::string fault = row_fault(trimmed(s.text(y, rules.x1, rules.x2)), item.row);
        for (std::size_t b = 0; fault.empty() && b < item.below.size(); ++b) {
          const int below = y + 1 + static_cast<int>(b);
          fault = below > 25 ? "its rows end below the screen"
                             : row_fault(trimmed(s.text(below, rules.x1, rules.x2)), item.below[b]);
        }
        if (fault.empty()) {
          // An item counts as seen once any one of its occurrences is whole.
          seen.insert(k);
        } else {
          ADD_FAILURE() << where << ": '" << item.key << "' not whole on row " << y << ": " << fault << "\n"
                        << context(s, y - 1, y + 1 + static_cast<int>(item.below.size()));
        }
      }
    }
  }
  EXPECT_GT(screens, 0) << what << ": no screen taken";
  for (std::size_t k = 0; k < rules.items.size(); ++k)
    EXPECT_TRUE(seen.count(k)) << what << ": '" << rules.items[k].key << "' never on a screen whole";
}

}  // namespace wide_tool_tests
