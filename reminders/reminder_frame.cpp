/*
 * Draws the reminder program's fixed 80 by 25 screen: the header box with the company title,
 * printer status, date and time, and the frame of the work area. It also clears the bands the list
 * and the input rows use. A function that narrows the text window puts the full window back before
 * it returns. draw_reminder_header stores today's date and time in the ui globals, so later code
 * that reads those globals gets the moment the header was drawn.
 */
#include "reminders/reminder_frame.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "console/clock.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "reminders/plomet_lines.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace plomet {

namespace {

// The program's build date and version.
constexpr const char* kBuildLine = " 12-1-2017  version 002 ";

// The columns of row 3 that the printer status may take, centred on column
// 40 between the date (to column 14) and the time (from column 69).
constexpr int kStatusColumns = 51;

// Integer halving: a 10-character text at centre 40 starts at column 35, and an 11-character text
// also starts at 35, so the odd character falls to the right.
int centred(int centre, const std::string& text) { return centre - static_cast<int>(text.size()) / 2; }

// snprintf cuts the result to 255 characters, so a long company title is shortened, not overrun.
std::string formatted(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace

void full_window() { console::set_window(1, 1, kScreenColumns, kScreenRows); }

void text_window(int left, int top, int right, int bottom) { console::set_window(left, top, right, bottom); }

void draw_reminder_header() {
  ui::system_date = console::today();
  ui::system_time = console::now();
  const records::CompanyRecord& company = ui::company_record;
  const int attr = ui::colour(961);
  const std::string line_2 = records::slot_string(company.address_lines[1]);
  const std::string line_4 = records::slot_string(company.address_lines[3]);
  const std::string title =
      formatted("%s %s %-s, %-s ", ui::path_prefix.data(), ui::company_number.data(), line_2.c_str(), line_4.c_str());
  ui::draw_box(ui::box_frame, 1, 1, kScreenColumns, 3, attr, title.c_str());

  // The printer status is centred between the date and the time: a device
  // name too long to leave the six figures room there gives up its last
  // characters.
  const records::PrinterProfile& p = records::active_printer_profile(company);
  const std::string figures = formatted("(%d,%d,%d,%d,%d,%d)", p.left_margin, p.line_width, p.page_length,
                                        p.printed_lines, p.flags, p.code_set);
  std::string device(records::active_printer_device(company));
  // Example: figures of 16 characters leave room 35, so a 40-character device name keeps its first
  // 35. If the figures alone exceed 51 columns, the room is clamped to 0 and the device name is
  // dropped.
  const int room = kStatusColumns - static_cast<int>(figures.size());
  if (static_cast<int>(device.size()) > room) device.resize(static_cast<std::size_t>(std::max(room, 0)));
  const std::string status = device + figures;
  // When the figures fit, the status is at most 51 columns. Centred on 40, it spans columns 15 to
  // 65, between the date and the time.
  ui::print_at(centred(40, status), 3, attr, "%s", status.c_str());
  ui::print_at(3, 3, attr, " %02d-%02d-%d ", ui::system_date.day, ui::system_date.month, ui::system_date.year);
  ui::print_at(69, 3, attr, " %02d:%02d:%02d ", ui::system_time.hour, ui::system_time.minute,
               ui::system_time.second);
}

void draw_reminder_frame() {
  const int attr = ui::colour(994);
  ui::draw_box(ui::box_frame, 1, 4, kScreenColumns, 24, attr, ui::message(line::title));
  console::go_to(1, 21);
  ui::draw_tee_line(kScreenColumns);
  ui::print_at(36, 21, attr, " %-s ", ui::message(line::account));
  const std::string build(kBuildLine);
  ui::print_at(centred(40, build), 24, attr, "%s", build.c_str());
}

// Every band is cleared through a narrowed window, and the full window follows, so callers always
// get the full window back.
void clear_reminder_area(int band) {
  switch (band) {
    case 0: text_window(2, 6, 79, 20); break;
    case 1: text_window(2, 5, 79, 20); break;
    case 2: text_window(2, 22, 79, 23); break;
    default: break;
  }
  console::clear_window();
  full_window();
}

}  // namespace plomet
