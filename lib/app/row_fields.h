// The widths of the fields of a screen row whose numbers may need more
// columns than the row gives them (record numbers of six or seven digits,
// account numbers of seven): the columns a number needs beyond its field
// come off another field of the row that has room, a description or
// blanks, so that the row keeps within the screen's width.
#pragma once

namespace app {

// The columns "%ld" of value takes, the minus sign included.
int decimal_length(long value);

// The columns "%ld" of value takes beyond a field of `width` columns; 0
// when it fits.
int columns_beyond(long value, int width);

// A field of `width` columns that gives up to `wanted` of them to the
// numbers of its row: the width left, at least 0; `wanted` becomes what it
// could not give.
int give_columns(int width, int& wanted);

}  // namespace app
