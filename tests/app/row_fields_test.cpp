// The widths of a screen row's numbers and of the field that gives them
// columns.
#include <gtest/gtest.h>

#include <climits>

#include "app/row_fields.h"

namespace {

TEST(RowFields, ColumnsANumberTakesBeyondItsField) {
  struct Case {
    long value;
    int width;
    int length, beyond;
  };
  const Case cases[] = {
      {0, 5, 1, 0},       {99999, 5, 5, 0},          {100000, 5, 6, 1},
      {1000039, 5, 7, 2}, {1234567, 6, 7, 1},        {-1234567, 7, 8, 1},
      {-1, 1, 2, 1},      {9999999, 7, 7, 0},        {2147483647L, 7, 10, 3},
      {-2147483648L, 7, 11, 4}, {LONG_MIN, 5, 20, 15},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::decimal_length(c.value), c.length) << c.value;
    EXPECT_EQ(app::columns_beyond(c.value, c.width), c.beyond) << c.value;
  }
}

TEST(RowFields, AFieldGivesWhatItHasAndKeepsTheRest) {
  struct Case {
    int width, wanted;
    int left, still_wanted;
  };
  const Case cases[] = {
      {22, 3, 19, 0},  // a description gives three columns
      {4, 6, 0, 2},    // blanks give all they have; two are wanted of the next field
      {28, -1, 28, -1}, // the row has a column to spare: nothing is given
      {0, 2, 0, 2},
  };
  for (const Case& c : cases) {
    int wanted = c.wanted;
    EXPECT_EQ(app::give_columns(c.width, wanted), c.left) << c.width << " " << c.wanted;
    EXPECT_EQ(wanted, c.still_wanted) << c.width << " " << c.wanted;
  }
}

}  // namespace
