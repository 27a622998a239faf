/*
 * Gives today's date and the time of day from the local clock, unless TAVIRO_TODAY or TAVIRO_NOW
 * reads as three numbers; a value that does not falls back to the clock.
 */
#include "console/clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace console {
namespace {

std::tm local_now() {
  const std::time_t t = std::time(nullptr);
  std::tm parts{};
  localtime_r(&t, &parts);
  return parts;
}

}  // namespace

CalendarDate today() {
  if (const char* fixed = std::getenv("TAVIRO_TODAY")) {
    CalendarDate d{};
    if (std::sscanf(fixed, "%d-%d-%d", &d.year, &d.month, &d.day) == 3) return d;
  }
  const std::tm t = local_now();
  // tm_year counts years since 1900 and tm_mon counts months from 0, hence the added 1900 and 1.
  return CalendarDate{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

TimeOfDay now() {
  if (const char* fixed = std::getenv("TAVIRO_NOW")) {
    TimeOfDay t{};
    if (std::sscanf(fixed, "%d:%d:%d", &t.hour, &t.minute, &t.second) == 3) return t;
  }
  const std::tm t = local_now();
  return TimeOfDay{t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace console
