// The date field of the entry forms: shows a packed date, or edits it as
// day, month and year through edit_field and edit_buffer.
#pragma once

#include "records/packed_date.h"

namespace ui {

// The modes of the date field, by their numbers. The two edit modes edit
// alike; the entry forms and the statement dialogs ask with the second.
enum class DateMode : int {
  show = 0,        // DD-MM-YYYY
  edit = 1,
  show_short = 2,  // DDMMYY
  edit_in_form = 3,
};

// show and show_short: shows *date at (x, y) as DD-MM-YYYY or DDMMYY; the
// result means nothing.
// edit and edit_in_form: edits *date at (x, y): the day ("##", starting empty), the
// month at x + 2 and the year at x + 4 ("####"). Returns the key that ended
// the edit: Esc (date unchanged); Up, Left or Down in the day (date
// unchanged); an empty day clears the date and returns 0; an empty year
// keeps the date and returns its key; otherwise the new date is stored and
// the year's ending key returned. Up or Left in the month or year go back
// one part. A day, month or year out of range is asked again (years 1900 to
// 2775, a day that exists in that month).
int date_field(DateMode mode, records::PackedDate* date, int x, int y);

}  // namespace ui
