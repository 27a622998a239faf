// What every screen of a run must keep: the borders of its frame and
// boxes, rows that stay as drawn, and the rows of the entries and accounts
// it lists, each whole on one screen row with every figure whole or its
// field filled with '*'.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace wide_tool_tests {

// A frame or box: its side borders on the rows between top and bottom.
struct Box {
  int left, top, right, bottom;
};

// A figure field of a row: the value it shows with `decimals` decimals, or
// any figure (nullopt) where the row alone is checked. Its field is as wide
// as the regular expression's group that captures it.
struct Figure {
  std::optional<double> value;
  int decimals = 2;
};

// A row as a regular expression over its columns, each capture group a
// figure field.
struct RowPattern {
  std::string regex;
  std::vector<Figure> figures;
};

// An entry or account a screen lists: every row holding `key` must be its
// row, and the rows under it (when given) its further rows.
struct Item {
  std::string key;
  RowPattern row;
  std::vector<RowPattern> below;
};

// Row y, columns x1..x2 (right-trimmed), as a pattern.
struct PlacedRow {
  int y, x1, x2;
  RowPattern pattern;
};

struct ScreenRules {
  int x1 = 1, x2 = 96;                 // the columns of the listed rows
  std::vector<Box> boxes;              // kept on every snapshot: the frames
  std::vector<Box> boxes_on_screens;   // kept on every <Screen> snapshot
  int blank_from_column = 0;           // columns from here to 96 stay blank (0: none)
  std::vector<PlacedRow> fixed_rows;   // on every snapshot
  std::vector<PlacedRow> screen_rows;  // on every <Screen> snapshot
  std::vector<Item> items;             // each on some <Screen> snapshot, whole
  // Rows y1..y2 (columns x1..x2) of every <Screen> snapshot: each that is
  // not blank matches one of the patterns.
  int window_top = 0, window_bottom = 0;
  std::vector<RowPattern> window_rows;
};

// Checks the snapshots of a run against the rules, each finding a failure
// of the test named by `what`.
void check_screens(const std::string& what, const std::vector<test_support::Snapshot>& shots, const ScreenRules& rules);

// A text as a regular expression that matches it literally.
std::string literal(const std::string& text);

// The regular expression of a figure field of `width` columns.
std::string figure_group(int width);

}  // namespace wide_tool_tests
