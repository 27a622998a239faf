#include "reminders/barcode_print.h"

#include <cstdio>
#include <string_view>

#include "app/printout.h"
#include "app/report_line.h"
#include "console/screen.h"
#include "records/packed_date.h"
#include "reminders/reminder_frame.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace plomet {

namespace {

constexpr char kBarcodeType = '2';
constexpr int kFirstHeight = 7;
constexpr int kLastHeight = 10;

// One field: the label at the start of the cleared status row, the number
// edited at column 2 of the row. The key that ends it is not looked at.
long ask_number(const char* label, int row, const char* mask) {
  ui::status_line(-1);
  console::print("%s", label);
  ui::set_edit_buffer("");
  ui::edit_field(ui::EditStart::recall_on_enter, 2, row, mask);
  return records::parse_long(ui::edit_buffer);
}

}  // namespace

std::string barcode_code(long account, long invoice) {
  char code[64];
  std::snprintf(code, sizeof code, "7%06ld%05ld", account, invoice);
  return code;
}

void print_barcode_test() {
  // The fields stand in the list band, where the reminder run and the text
  // list leave their rows: cleared as they clear it.
  console::set_attribute(ui::colour(978));
  clear_reminder_area(1);
  const long account = ask_number("ACCOUNT", 7, "#######");
  const long invoice = ask_number("INVOICE NO.", 8, "#####");
  ask_number("height", 9, "##");  // the heights printed are 7 to 10
  const long width = ask_number("width", 10, "##");

  const std::string code = barcode_code(account, invoice);
  const int length_byte = static_cast<int>(code.size()) + 6;
  ui::print_at(40, 11, console::attribute(), "%c", kBarcodeType);

  app::Printout printout;
  if (!printout.open()) return;
  for (int height = kFirstHeight; height <= kLastHeight; ++height) {
    // The printer's barcode command, written byte for byte (a width of 0
    // is a 0 byte).
    const char command[] = {
        27, 20, static_cast<char>(length_byte), 'R', kBarcodeType, static_cast<char>(height), static_cast<char>(width),
        4};
    app::ReportLine line;
    line.text(std::string_view(command, sizeof command));
    line.write();
    app::report_print("%s\r", code.c_str());
    app::report_print("%40s", "");
    app::report_print("hgt.: %d width: %d type: %c\n\n\n\n\r", height, static_cast<int>(width), kBarcodeType);
  }
  static_cast<void>(printout.close());
}

}  // namespace plomet
