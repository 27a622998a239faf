// Reading the function-key texts of "fkey.def".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/function_keys.h"
#include "support/temp_dir.h"
#include "ui/keys.h"

namespace {

// The labels are written to a temporary fkey.def, read back, and returned as strings, each cut at
// its first NUL by data().
std::vector<std::string> read_labels(const std::string& content) {
  test_support::TempDir dir;
  test_support::write_file(dir.file("fkey.def"), content);
  journal::FunctionKeyLabels labels{};
  labels[39][0] = 'x';  // a label from before must not survive
  EXPECT_TRUE(journal::read_function_key_labels(dir.file("fkey.def"), labels));
  std::vector<std::string> out;
  for (const auto& label : labels) out.emplace_back(label.data());
  return out;
}

TEST(FunctionKeyLabels, LinesAreReadWholeAndCutTo31Characters) {
  const std::string long_line(35, 'a');
  // Five lines: one with CRLF, one of 35 characters, a short one, an empty one, and a last one
  // without a newline.
  auto labels = read_labels("Rent\r\n" + long_line + "\nPost\n\nlast");
  EXPECT_EQ(labels[0], "Rent") << "CRLF is removed";
  EXPECT_EQ(labels[1], std::string(31, 'a')) << "a long line is cut, its rest is dropped";
  EXPECT_EQ(labels[2], "Post");
  EXPECT_EQ(labels[3], "");
  EXPECT_EQ(labels[4], "last") << "a last line without its newline keeps its last character";
  // Labels 5 to 39 stay empty, including label 39, which read_labels had marked beforehand.
  for (int k = 5; k < 40; ++k) EXPECT_EQ(labels[static_cast<std::size_t>(k)], "") << k;
}

TEST(FunctionKeyLabels, AtMostFortyLinesAreRead) {
  std::string text;
  // 45 lines are written; only L0 to L39 fit the forty labels.
  for (int i = 0; i < 45; ++i) text += "L" + std::to_string(i) + "\n";
  auto labels = read_labels(text);
  EXPECT_EQ(labels[0], "L0");
  EXPECT_EQ(labels[39], "L39");
}

TEST(FunctionKeyLabels, AMissingFileIsReported) {
  journal::FunctionKeyLabels labels{};
  EXPECT_FALSE(journal::read_function_key_labels("/nonexistent/fkey.def", labels));
}

TEST(FunctionKeyLabels, EachFunctionKeyHasItsLabel) {
  namespace key = ui::key;
  // F1–F10 map to 0–9, Shift to 10–19, Ctrl to 20–29 and Alt to 30–39, so Shift-F3 gives 12; F11,
  // Enter and Down have no label (-1).
  const std::vector<std::pair<int, int>> cases = {
      {key::f(1), 0},        {key::f(10), 9},         {key::shift_f(1), 10}, {key::shift_f(3), 12},
      {key::ctrl_f(1), 20},  {key::ctrl_f(10), 29},   {key::alt_f(1), 30},   {key::alt_f(10), 39},
      {key::f11, -1},        {key::enter, -1},        {key::down, -1},
  };
  for (const auto& [code, label] : cases) EXPECT_EQ(journal::function_key_label_index(code), label) << code;
}

}  // namespace
