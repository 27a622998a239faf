#include "journal/list_echo.h"

#include <cstddef>

#include "app/amounts.h"
#include "console/screen.h"
#include "journal/journal_line.h"
#include "journal/vosk_state.h"
#include "records/text_slot.h"
#include "ui/globals.h"

namespace journal {

namespace {

void write_line(const records::JournalRecord& e, long n) {
  const records::JournalRecord current = vosk.current_entry;
  vosk.current_entry = e;
  show_journal_line(static_cast<int>(n));
  vosk.current_entry = current;
}

// A line fills exactly its rows of the window only when its texts hold no
// character that moves the cursor or rings the bell. Each such line fills
// at least one whole row, so a line a window-full back can no longer be
// seen, and where it ended does not matter.
int line_length(const records::JournalRecord& e, long) {
  const bool plain = !console::has_control_characters(records::slot_text(e.entry_text)) &&
                     !console::has_control_characters(app::currency_text(e.entry_currency));
  return plain ? ui::screen_width : 0;
}

void after_left_out() { console::set_attribute(ui::colour(1010)); }

constexpr ui::EntryLineWriter kListLine{write_line, line_length, after_left_out};

}  // namespace

ListEcho::ListEcho(int rows) : EntryLineEcho(kListLine, rows, static_cast<std::size_t>(rows)) {}

}  // namespace journal
