// The library-wide values that every program sets at start and the screen,
// input and report routines read.
#pragma once
#include <array>

#include "console/clock.h"
#include "records/company_record.h"
#include "ui/screen_profile.h"

namespace ui {

constexpr int kEditBufferSize = 80;

// W and H: the screen size every layout uses.
extern int screen_width;
extern int screen_height;

// The shared text of every field edit (79 characters and a NUL).
extern char* edit_buffer;
// Copies text into edit_buffer, cut to 79 characters: the one way callers
// put a value there.
void set_edit_buffer(const char* text);
// Zeroes all 80 bytes of edit_buffer (after a password, so nothing of it
// stays in memory for a later field to recall).
void wipe_edit_buffer();
// printf into edit_buffer, cut to 79 characters.
void format_edit_buffer(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Record 0 of the company record file.
extern records::CompanyRecord company_record;

// The help command registered at start (39 characters at most).
extern std::array<char, 40> help_command;

// Today's date and the time of day as draw_header last read them from the
// clock (the mains take today's date from here).
extern console::CalendarDate system_date;
extern console::TimeOfDay system_time;

// 1 while the banner box is on screen.
extern int banner_shown;

// The active printer code set x 20.
extern int printer_code_base;

// The three program arguments: drive prefix (2 characters), company number
// (3) and language code (3), each NUL-terminated.
extern std::array<char, 3> path_prefix;
extern std::array<char, 4> company_number;
extern std::array<char, 4> language_argument;

// What this program does differently from the others.
extern const ScreenProfile* screen_profile_in_use;
const ScreenProfile& screen_profile();

// The attribute of colour k: byte k of the company record.
int colour(int k);

// The attribute a Paint names: colour(p) for 960 to 1023, otherwise p
// itself as a fixed attribute.
int colour_or_attribute(Paint p);

}  // namespace ui
