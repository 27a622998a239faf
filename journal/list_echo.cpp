#include "journal/list_echo.h"

#include <string_view>

#include "console/screen.h"
#include "journal/journal_line.h"
#include "journal/vosk_state.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "ui/globals.h"

namespace journal {

namespace {

// A line fills exactly its rows only when its texts hold no character
// that moves the cursor or rings the bell; such a line is written at once.
bool plain_line(const records::JournalRecord& e) {
  return !console::has_control_characters(records::slot_text(e.entry_text)) &&
         !console::has_control_characters(records::currency_code(ui::company_record, e.entry_currency));
}

}  // namespace

ListEcho::ListEcho(int rows) : lines_(static_cast<std::size_t>(rows)) {}

ListEcho::~ListEcho() { console::write_deferred_output(); }

void ListEcho::add(const records::JournalRecord& e, int n) {
  if (!plain_line(e)) {
    console::write_deferred_output();
    show_journal_line(n);
    return;
  }
  if (lines_.empty()) console::defer_output(&ListEcho::write, this);
  lines_.push(Line{e, n});
}

void ListEcho::write(void* self) { static_cast<ListEcho*>(self)->write_lines(); }

void ListEcho::write_lines() {
  const records::JournalRecord current = vosk.current_entry;
  // What the last dropped line would have left.
  if (lines_.any_dropped()) console::set_attribute(ui::colour(1010));
  lines_.take_all([](const Line& line) {
    vosk.current_entry = line.entry;
    show_journal_line(line.n);
  });
  vosk.current_entry = current;
}

}  // namespace journal
