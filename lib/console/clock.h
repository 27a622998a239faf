// Today's date and the time of day. TAVIRO_TODAY=YYYY-MM-DD and
// TAVIRO_NOW=HH:MM:SS fix them (tests, demonstrations).
#pragma once

namespace console {

struct CalendarDate {
  int year, month, day;
};

struct TimeOfDay {
  int hour, minute, second;
};

CalendarDate today();
TimeOfDay now();

}  // namespace console
