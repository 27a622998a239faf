/*
 * Defines the library-wide globals with their defaults, and the small accessors over them.
 * edit_buffer starts on a static 80-byte array, and the screen profile starts on a
 * default-constructed one until a program replaces the pointer. Messages are looked up in a table
 * built on first use.
 */
#include "ui/globals.h"

#include <cstdarg>
#include <cstring>

#include "ui/message_table.h"

namespace ui {

namespace {
char default_edit_buffer[kEditBufferSize];
const ScreenProfile default_profile{};
}  // namespace

int screen_width = 96;
int screen_height = 25;
char* edit_buffer = default_edit_buffer;
records::CompanyRecord company_record{};
std::array<char, 40> help_command{};
console::CalendarDate system_date{};
console::TimeOfDay system_time{};
int banner_shown = 0;
int printer_code_base = 0;
std::array<char, 3> path_prefix{};
std::array<char, 4> company_number{};
std::array<char, 4> language_argument{};
const ScreenProfile* screen_profile_in_use = &default_profile;

// Dereferences the pointer with no check, so screen_profile_in_use must never be set to null.
const ScreenProfile& screen_profile() { return *screen_profile_in_use; }

int colour(int k) { return records::colour_attribute(company_record, k); }

int colour_or_attribute(Paint p) {
  // 960 to 1023 name company colours, so 964 becomes colour(964); any other value keeps only its
  // low byte, so 0x170 becomes 0x70.
  if (p >= 960 && p <= 1023) return colour(p);
  return p & 0xFF;
}

void set_edit_buffer(const char* text) {
  // Passing text through "%s" keeps a '%' in it from acting as a format; null gives an empty
  // buffer.
  std::snprintf(edit_buffer, kEditBufferSize, "%s", text ? text : "");
}

void wipe_edit_buffer() { std::memset(edit_buffer, 0, kEditBufferSize); }

void format_edit_buffer(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(edit_buffer, kEditBufferSize, format, args);
  va_end(args);
}

MessageTable& message_table() {
  static MessageTable table;
  return table;
}

const char* message(int n) {
  const auto& t = message_table();
  // An index out of range returns "" instead of indexing, checked against both the loaded count
  // and the fixed slot count.
  if (n < 0 || n >= t.count || n >= kMessageSlots) return "";
  return t.lines[static_cast<std::size_t>(n)].data();
}

}  // namespace ui
