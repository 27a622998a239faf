#include "convert/export_echo.h"

#include <cstddef>

#include "app/amounts.h"
#include "console/screen.h"
#include "convert/convert_screen.h"
#include "records/text_slot.h"
#include "ui/globals.h"

namespace convert {

namespace {

// A line whose texts hold a character that moves the cursor or rings the
// bell is written at once. Each other line ends at least one row but need
// not fill it: twice the window's rows of them scroll away whatever stood
// there before them.
int line_length(const records::JournalRecord& e, long) {
  const bool plain =
      !console::has_control_characters(records::slot_text(e.entry_text).substr(0, 22)) &&
      !console::has_control_characters(app::currency_text(e.entry_currency));
  return plain ? 1 : 0;
}

void after_left_out() { console::set_foreground(2); }

constexpr ui::EntryLineWriter kExportLine{show_convert_journal_line, line_length, after_left_out};

}  // namespace

ExportEcho::ExportEcho(int rows) : EntryLineEcho(kExportLine, rows, static_cast<std::size_t>(rows) * 2) {}

}  // namespace convert
