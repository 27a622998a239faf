#include "convert/export_echo.h"

#include <string_view>

#include "console/screen.h"
#include "convert/convert_screen.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "ui/globals.h"

namespace convert {

namespace {

// A line whose texts hold a character that moves the cursor or rings the
// bell is written at once.
bool plain_line(const records::JournalRecord& e) {
  return !console::has_control_characters(records::slot_text(e.entry_text).substr(0, 22)) &&
         !console::has_control_characters(records::currency_code(ui::company_record, e.entry_currency));
}

}  // namespace

ExportEcho::ExportEcho(int rows) : lines_(static_cast<std::size_t>(rows) * 2) {}

ExportEcho::~ExportEcho() { console::write_deferred_output(); }

void ExportEcho::add(const records::JournalRecord& e, long n) {
  if (!plain_line(e)) {
    console::write_deferred_output();
    show_convert_journal_line(e, n);
    return;
  }
  if (lines_.empty()) console::defer_output(&ExportEcho::write, this);
  lines_.push(Line{e, n});
}

void ExportEcho::write(void* self) { static_cast<ExportEcho*>(self)->write_lines(); }

void ExportEcho::write_lines() {
  // What the last dropped line would have left.
  if (lines_.any_dropped()) console::set_foreground(2);
  lines_.take_all([](const Line& line) { show_convert_journal_line(line.entry, line.n); });
}

}  // namespace convert
