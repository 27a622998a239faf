/*
 * Redraws the three header rows. It first refreshes system_date and system_time from the clock.
 * Each row is then blanked across screen_width in its colour, and its fields are printed at
 * computed columns. A variadic snprintf helper builds the texts into std::string, so their lengths
 * can place them centred or right-aligned. Where texts on a row overlap, the later one overwrites
 * the earlier.
 */
#include "ui/header.h"

#include <cstdio>
#include <string>

#include "console/clock.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/library_lines.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace ui {
namespace {

// printf into a string of any length.
template <typename... Args>
std::string format(const char* pattern, Args... args) {
  // A measuring pass with a null buffer; a format error or an empty result gives an empty string.
  const int length = std::snprintf(nullptr, 0, pattern, args...);
  if (length <= 0) return {};
  // One extra byte for the NUL that snprintf writes, dropped again by the resize.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), pattern, args...);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void blank_row(int y, int attr) {
  // The attribute is left set, so the texts printed afterwards on the row use the row's colour.
  console::set_attribute(attr);
  console::go_to(1, y);
  put_spaces(screen_width);
}

void print_text_at(int x, int y, const std::string& text) {
  console::go_to(x, y);
  console::put_text(text);
}

}  // namespace

void draw_header() {
  const int w = screen_width;
  // Stored in the globals so that the mains read the same date that the header shows.
  system_date = console::today();
  system_time = console::now();
  const console::CalendarDate& date = system_date;
  const console::TimeOfDay& time = system_time;
  const records::CompanyRecord& company = company_record;

  blank_row(1, colour(964));
  print_text_at(1, 1, format("%02d-%02d-%d ", date.day, date.month, date.year));
  const std::string company_text =
      format("%s %s %-s, %-s ", path_prefix.data(), company_number.data(),
             records::slot_string(company.address_lines[1]).c_str(),
             records::slot_string(company.address_lines[3]).c_str());
  // Centres the text: width 96 and a 30-character text start at column 33.
  print_text_at(w / 2 - static_cast<int>(company_text.size()) / 2, 1, company_text);
  // The 9-character time text starts at w - 8, so it ends exactly at column w.
  print_text_at(w - 8, 1, format(" %02d:%02d:%02d", time.hour, time.minute, time.second));

  // Row 2 is only blanked and carries no text.
  blank_row(2, colour(961));

  blank_row(3, colour(961));
  print_text_at(1, 3, format("%-s [%dx%d]", message(line::program_title), w, screen_height));
  const records::PrinterProfile& printer = records::active_printer_profile(company);
  const std::string device(records::active_printer_device(company));
  const std::string printer_text =
      format("%s(%d,%d,%d,%d,%d,%d)", device.c_str(), printer.left_margin, printer.line_width,
             printer.page_length, printer.printed_lines, printer.flags, printer.code_set);
  // Starts at w - size + 1, so the text ends at column w: a 20-character text on width 96 runs
  // from column 77 to 96.
  print_text_at(w - static_cast<int>(printer_text.size()) + 1, 3, printer_text);
}

}  // namespace ui
