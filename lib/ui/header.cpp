#include "ui/header.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "console/clock.h"
#include "console/screen.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace ui {
namespace {

// A text slot of the company record, read no further than its size.
template <std::size_t N>
std::string slot_text(const char (&slot)[N]) {
  return std::string(slot, strnlen(slot, N));
}

// printf into a string of any length.
template <typename... Args>
std::string format(const char* pattern, Args... args) {
  const int length = std::snprintf(nullptr, 0, pattern, args...);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), pattern, args...);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void blank_row(int y, int attr) {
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
  const console::CalendarDate date = console::today();
  const console::TimeOfDay time = console::now();
  const records::CompanyRecord& company = company_record;

  blank_row(1, colour(964));
  print_text_at(1, 1, format("%02d-%02d-%d ", date.day, date.month, date.year));
  const std::string company_text =
      format("%s %s %-s, %-s ", path_prefix.data(), company_number.data(),
             slot_text(company.address_lines[1]).c_str(), slot_text(company.address_lines[3]).c_str());
  print_text_at(w / 2 - static_cast<int>(company_text.size()) / 2, 1, company_text);
  print_text_at(w - 8, 1, format(" %02d:%02d:%02d", time.hour, time.minute, time.second));

  blank_row(2, colour(961));

  blank_row(3, colour(961));
  print_text_at(1, 3, format("%-s [%dx%d]", message(0), w, screen_height));
  const records::PrinterProfile& printer = records::active_printer_profile(company);
  const std::string device(records::active_printer_device(company));
  const std::string printer_text =
      format("%s(%d,%d,%d,%d,%d,%d)", device.c_str(), printer.left_margin, printer.line_width,
             printer.page_length, printer.printed_lines, printer.flags, printer.code_set);
  print_text_at(w - static_cast<int>(printer_text.size()) + 1, 3, printer_text);
}

}  // namespace ui
