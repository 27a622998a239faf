/*
 * Draws two modal information boxes over the screen: the company's place, number and address
 * lines, and the active printer profile's device and six numbers. Each saves the screen area under
 * its box first and draws nothing when that fails. It then waits for one key and restores the
 * area.
 */
#include "app/info_boxes.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>

#include "records/company_record.h"
#include "records/text_slot.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/saved_area.h"
#include "ui/screen_primitives.h"

namespace app {

namespace {

// The columns inside the printer box.
constexpr int kPrinterBoxInside = 63 - 19 + 1;

// The current directory, at most 80 characters.
std::string current_directory() {
  std::array<char, 4096> path{};
  // A failed getcwd, such as for a path longer than the buffer, leaves the place empty.
  if (!getcwd(path.data(), path.size())) return "";
  return std::string(path.data()).substr(0, 80);
}

}  // namespace

void show_company_info(const InfoBoxVariant& v) {
  // The saved area reaches two columns and one row past the drawn box.
  const ui::SavedArea saved(10, 9, 75, 17);
  if (!saved.saved()) return;
  const int attr = ui::colour(977);
  ui::draw_box(ui::box_shadow, 10, 9, 73, 16, attr, ui::message(v.company_title));
  const std::string place = v.shows_current_directory ? current_directory() : std::string(ui::path_prefix.data());
  ui::print_at(11, 10, attr, "%-25.25s : %s %s", ui::message(v.company_first_label), place.c_str(),
               ui::company_number.data());
  for (int i = 0; i < 5; ++i) {
    const std::string line = records::slot_string(ui::company_record.address_lines[i]);
    // Labels follow the first label in order: a first label of 100 gives address labels 101 to
    // 105.
    ui::print_at(11, 11 + i, attr, "%-25.25s : %s", ui::message(v.company_first_label + 1 + i), line.c_str());
  }
  ui::read_key();
  saved.restore();
}

void show_printer_profile(const InfoBoxVariant& v) {
  const ui::SavedArea saved(18, 9, 66, 18);
  if (!saved.saved()) return;
  const int attr = ui::colour(977);
  ui::draw_box(ui::box_shadow, 18, 9, 64, 17, attr, ui::message(v.printer_title));
  // The device name is a text of up to 31 characters: the label column
  // gives up its blanks to it, so that the name stays within the box
  // (columns 19 to 63).
  const std::string device(records::active_printer_device(ui::company_record));
  // With the 45 inside columns, a 10-character device leaves 45 - 3 - 10 = 32 label columns. A
  // 31-character one leaves 11, and one over 42 characters leaves none.
  const int label_width = std::clamp(kPrinterBoxInside - 3 - static_cast<int>(device.size()), 0, 32);
  ui::print_at(19, 10, attr, "%-*.*s : %s", label_width, label_width, ui::message(v.printer_first_label),
               device.c_str());
  const records::PrinterProfile& p = records::active_printer_profile(ui::company_record);
  const int bytes[6] = {p.left_margin, p.line_width, p.page_length, p.printed_lines, p.flags, p.code_set};
  for (int i = 0; i < 6; ++i)
    ui::print_at(19, 11 + i, attr, "%-32.32s : %d", ui::message(v.printer_first_label + 1 + i), bytes[i]);
  ui::read_key();
  saved.restore();
}

}  // namespace app
