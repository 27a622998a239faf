/*
 * Lists the accounts whose number begins with one typed prefix and whose name begins with another,
 * and returns the slot of the only match. search_accounts asks for both prefixes on the row three
 * above the bottom. It then walks the account index from slot 1 and rejects slots by the index's
 * number and four-character name key before reading any record. Each read fills the shared buffer
 * state.account, which show_account_search_line prints as one row inside a window from row 5, with
 * a pause every 15 rows.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "app/amounts.h"
#include "app/failed_call.h"
#include "app/startup.h"
#include "console/screen.h"
#include "records/account_record.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "statements/conti/conti_lines.h"
#include "statements/conti/conti_program.h"
#include "statements/conti/conti_screen.h"
#include "statements/shared/run_support.h"
#include "statements/shared/statement_state.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"
#include "ui/work_area.h"

namespace statements {
namespace {

// After every 15th listed row the list pauses, then starts a fresh page.
constexpr int kRowsOnScreenPage = 15;
constexpr const char* kNameMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31 characters
constexpr int kNameColumn = 9;
constexpr int kNameKeyLength = 4;

// The list prints inside this window; search_accounts resets it before each status line so the
// prompts land outside it.
void set_search_window() {
  console::set_attribute(ui::colour(1022));
  console::set_window(1, 5, ui::screen_width, ui::screen_height - 4);
}

// Writes the number as decimal text and compares it with the prefix over the prefix's length: 4010
// matches "40" and "401" but not "41", and a prefix longer than the number fails at the number's
// end. The 16 bytes hold any 32-bit value with its sign.
bool number_begins_with(std::int32_t number, const std::string& prefix) {
  char text[16];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(number));
  return std::strncmp(text, prefix.c_str(), prefix.size()) == 0;
}

// The index's four name characters against the name prefix, over the
// prefix's length but at most those four.
bool name_key_agrees(const char* name_key, const std::string& prefix) {
  // A prefix "CASHBOX" compares only "CASH" here; search_accounts checks the full prefix against
  // the record's name after the read.
  const std::size_t n = prefix.size() < kNameKeyLength ? prefix.size() : kNameKeyLength;
  return std::strncmp(name_key, prefix.c_str(), n) == 0;
}

}  // namespace

void show_account_search_line(int slot) {
  const records::AccountRecord& a = state.account;
  const int w = ui::screen_width;
  const std::string name = records::slot_string(a.account_name);
  // Any level other than posting account gets the wide row, in one colour for class headers and
  // another for the rest. Both kinds of row fill the screen width: at width 100 a posting row
  // takes 8 + 33 + 17 + 4 + 17 + 17 + 4 columns.
  if (records::account_level(a.account_number) != records::AccountLevel::posting_account) {
    const bool class_header = records::account_level(a.account_number) == records::AccountLevel::class_header;
    console::set_attribute(ui::colour(class_header ? 985 : 986));
    console::print("%-7ld ", static_cast<long>(a.account_number));
    console::print("%-67s ", name.c_str());
    ui::put_spaces(w - 80);
    console::print("%4d", slot);
    return;
  }
  console::set_attribute(ui::colour(1023));
  console::print("%-7ld ", static_cast<long>(a.account_number));
  console::set_attribute(ui::colour(1010));
  console::print("%-32.32s ", name.c_str());
  ui::put_spaces(w - 83);
  console::set_attribute(ui::colour(1022));
  console::print("%-3s ", app::currency_text(a.currency_index).c_str());
  console::set_attribute(ui::colour(1023));
  // A total too wide for its sixteen columns fills them with '*'.
  console::print("%s ", app::screen_amount(a.debit_total, 16).c_str());
  console::print("%s ", app::screen_amount(a.credit_total, 16).c_str());
  console::set_attribute(ui::colour(1011));
  console::print("%4d", slot);
}

int search_accounts() {
  const int h = ui::screen_height;
  // The prompt band too: a statement's answers must not stay beside the
  // search's fields.
  clear_conti_statement_screen();
  ui::status_line(conti::line::account_number_begins_with);
  ui::set_edit_buffer("");
  ui::edit_field(ui::EditStart::from_buffer, 1, h - 3, kAccountNumberMask);
  // The prefix is copied out here because the name prompt resets the shared edit buffer.
  const std::string number_prefix = ui::edit_buffer;

  ui::status_line(conti::line::name_or_description);
  ui::set_edit_buffer("");
  // The name field follows the number's seven columns and a blank.
  if (ui::edit_field(ui::EditStart::from_buffer, kNameColumn, h - 3, kNameMask) == ui::key::esc) return 27;
  const std::string name_prefix = ui::edit_buffer;

  set_search_window();
  int count = 0;
  int found = 0;
  const records::AccountIndex& index = app::account_index;
  // Slot 0 is never listed, and the walk stops before account_slot_count.
  for (int slot = 1; slot < index.account_slot_count; ++slot) {
    const records::AccountIndexEntry& cell = index.cells[static_cast<std::size_t>(slot)];
    if (!number_prefix.empty() && !number_begins_with(cell.account_number, number_prefix)) continue;
    if (!name_prefix.empty() && !name_key_agrees(cell.name_key, name_prefix)) continue;
    // The read fills state.account, which show_account_search_line prints below.
    if (const console::IoResult read = records::read_record(state.files.accounts, state.account, slot); !read) {
      // A list that leaves out an account it cannot read is not the list
      // asked for: it stops with the message naming the file.
      app::show_failed_call(app::FailureKind::report_read, read);
      return -1;
    }
    // The index kept only four name characters, so this compares every typed character, byte for
    // byte.
    if (!name_prefix.empty() &&
        std::strncmp(state.account.account_name, name_prefix.c_str(), name_prefix.size()) != 0)
      continue;
    ++count;
    found = slot;
    show_account_search_line(slot);
    if (count % kRowsOnScreenPage == 0) {
      console::reset_window();
      ui::status_line(conti::line::press_a_key);
      if (ui::read_key() == ui::key::esc) return -1;
      ui::clear_work_area();
      set_search_window();
    }
  }
  console::reset_window();
  // Two or more matches give 0, the same as no match.
  return count == 1 ? found : 0;
}

}  // namespace statements
