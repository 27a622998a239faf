#include <string>

#include "app/failed_call.h"
#include "app/operations_password.h"
#include "journal/frame.h"
#include "journal/posting.h"
#include "journal/utilities.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "console/screen.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace journal {
namespace {

constexpr const char* kPasswordMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31 places
// A size of seven digits: the journal holds record numbers of seven digits.
constexpr const char* kSizeMask = "#######";

// The entries the journal file holds as whole records after its header
// into `entries`; a failure when its size cannot be told.
console::IoResult whole_entries_in_file(long& entries) {
  long bytes = 0;
  entries = 0;
  if (console::IoResult sized = vosk.files.journal.size(bytes); !sized) return sized;
  if (bytes >= records::kJournalRecordSize) entries = bytes / records::kJournalRecordSize - 1;
  return {};
}

}  // namespace

int set_journal_size() {
  const int h = ui::screen_height;
  clear_bottom_panel();
  show_status_text(line::operations_password);
  console::set_attribute(ui::colour(1010));
  // The field starts with nothing to recall and forgets the password after.
  const app::PasswordAnswer password = app::ask_operations_password(2, h - 2, kPasswordMask);
  if (password.key == ui::key::esc) return 0;
  console::set_attribute(ui::colour(996));
  clear_bottom_panel();
  if (!password.matches) return -1;

  show_status_text(line::journal_size_prompt);
  console::set_attribute(ui::colour(1010));
  const int size_key = ui::edit_field(ui::EditStart::recall_on_enter, 2, h - 2, kSizeMask);
  show_status_text(-1);
  console::set_attribute(ui::colour(996));
  clear_bottom_panel();
  if (size_key == ui::key::esc) return -1;

  const long size = records::parse_long(ui::edit_buffer);
  long entries = 0;
  if (const console::IoResult sized = whole_entries_in_file(entries); !sized) {
    app::show_failed_call(app::FailureKind::read, sized);
    return -1;
  }
  if (size < 0 || size > entries) {
    ui::show_message(ui::message(line::size_beyond_journal));
    return -1;
  }
  const int previous_next_entry = vosk.next_entry_number;
  vosk.next_entry_number = static_cast<int>(size) + 1;
  if (const console::IoResult written = rewrite_file_header(); !written) {
    vosk.next_entry_number = previous_next_entry;
    app::show_failed_call(journal::line::journal_header_not_written, written);
    return -1;
  }
  return 0;
}

}  // namespace journal
