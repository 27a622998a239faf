/*
 * Shows a packed date, or edits it in three parts through edit_field. A state loop moves between
 * day, month and year; each part loads its current number into edit_buffer before the edit and
 * reads edit_buffer back afterwards. Out-of-range input repeats the same part through continue,
 * and Up or Left in the month or year steps back one part. *date is written only when a year is
 * accepted, or cleared when the day is left empty.
 */
#include "ui/date_field.h"

#include <cstring>

#include "console/screen.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"

namespace ui {
namespace {

enum class Part { day, month, year };

// With EditStart::empty the field starts blank, but edit_buffer still holds the value for
// recall_on_enter and from_buffer.
int edit_number(EditStart start, long value, int x, int y, const char* mask) {
  format_edit_buffer("%ld", value);
  return edit_field(start, x, y, mask);
}

// day and month are locals carried between parts, so stepping back keeps what was typed; *date is
// untouched until the year passes.
int edit_date(records::PackedDate* date, int x, int y) {
  const records::DateParts stored = records::unpack_date(*date);
  long day = stored.day;
  long month = stored.month;
  Part part = Part::day;
  for (;;) {
    switch (part) {
      case Part::day: {
        // Enter does not bring the old day back.
        const int k = edit_number(EditStart::empty, day, x, y, "##");
        // Down ends the edit only here; in the month and year it is treated like any other
        // accepting key.
        if (k == key::esc || k == key::up || k == key::left || k == key::down) return k;
        if (edit_buffer[0] == '\0') {
          *date = 0;
          return 0;
        }
        const long typed = records::parse_long(edit_buffer);
        // continue re-runs the same part, so a typed 0 or 32 asks for the day again.
        if (typed < 1 || typed > 31) continue;
        day = typed;
        console::go_to(x, y);
        // Rewrites the day zero-padded so that "5" shows as "05" and fills both columns before the
        // month at x + 2.
        console::print("%02lu", static_cast<unsigned long>(day));
        part = Part::month;
        break;
      }
      case Part::month: {
        const int k = edit_number(EditStart::recall_on_enter, month, x + 2, y, "##");
        if (k == key::esc) return k;
        if (k == key::up || k == key::left) {
          part = Part::day;
          break;
        }
        // An empty month keeps the previous value, either the stored month or one typed earlier.
        if (edit_buffer[0] != '\0') month = records::parse_long(edit_buffer);
        // A month kept from a damaged date is asked again like a typed one.
        if (month < 1 || month > 12) continue;
        console::go_to(x + 2, y);
        console::print("%02lu", static_cast<unsigned long>(month));
        part = Part::year;
        break;
      }
      case Part::year: {
        // The year is read from *date each time, because a typed year is never kept until it is
        // accepted.
        const records::DateParts current = records::unpack_date(*date);
        const int k = edit_number(EditStart::recall_on_enter, current.year, x + 4, y, "####");
        if (k == key::esc) return k;
        if (k == key::up || k == key::left) {
          part = Part::month;
          break;
        }
        if (edit_buffer[0] == '\0') return k;  // the whole date stays as it was
        // Fewer than four digits are refused, so "99" is not taken as a year.
        if (std::strlen(edit_buffer) < 4) continue;
        const long year = records::parse_long(edit_buffer);
        if (year < records::kFirstEnteredYear || year > records::kLastEnteredYear) continue;
        // A day too large for the month asks for the year again, not the day: 31 with month 4
        // repeats the year prompt until Up goes back.
        if (day > records::days_in_month(static_cast<int>(month), static_cast<int>(year))) continue;
        *date = records::pack_date(static_cast<int>(day), static_cast<int>(month), static_cast<int>(year));
        return k;
      }
    }
  }
}

}  // namespace

int date_field(DateMode mode, records::PackedDate* date, int x, int y) {
  // A null date shows nothing and returns 0.
  if (!date) return 0;
  switch (mode) {
    case DateMode::show:
    case DateMode::show_short:
      console::go_to(x, y);
      console::put_text(records::date_display_text(*date, mode == DateMode::show_short));
      return 0;
    case DateMode::edit:
    case DateMode::edit_in_form:
      return edit_date(date, x, y);
  }
  // Reached only for a mode value outside the listed enumerators.
  return 0;
}

}  // namespace ui
