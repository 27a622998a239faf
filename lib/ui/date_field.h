// The date field of the entry forms: shows a packed date, or edits it as
// day, month and year through edit_field and edit_buffer.
#pragma once

#include "records/packed_date.h"

namespace ui {

// mode 0: shows *date at (x, y) as DD-MM-YYYY; mode 2: as DDMMYY; the
// result means nothing.
// modes 1 and 3: edits *date at (x, y): the day ("##", starting empty), the
// month at x + 2 and the year at x + 4 ("####"). Returns the key that ended
// the edit: Esc (date unchanged); Up, Left or Down in the day (date
// unchanged); an empty day clears the date and returns 0; an empty year
// keeps the date and returns its key; otherwise the new date is stored and
// the year's ending key returned. Up or Left in the month or year go back
// one part. A day, month or year out of range is asked again (years 1900 to
// 2775, a day that exists in that month).
int date_field(int mode, records::PackedDate* date, int x, int y);

}  // namespace ui
