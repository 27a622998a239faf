// For tests of list screens over wide books (support/wide_books.h): the
// fields of an expected row, and the rows that the snapshots taken at the
// pauses of a list showed.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "support/program_run.h"

namespace test_support {

// A figure as a screen field of width columns: the text right-aligned, or
// width '*' when the text is "*" (the fill of a figure too wide for it).
std::string figure_field(std::string_view text, int width);

// The text left-aligned in width columns (a longer text stays whole).
std::string left_field(std::string_view text, int width);

// The rows from..to, columns x1..x2, of every snapshot in order, right-
// trimmed, the empty ones left out.
std::vector<std::string> shown_rows(const std::vector<Snapshot>& shots, int from, int to, int x1 = 1, int x2 = 96);

// The rows with their trailing blanks taken off, as shown_rows gives them.
std::vector<std::string> right_trimmed(std::vector<std::string> rows);

}  // namespace test_support
