// The account search of the entry form: an optional number prefix and an
// optional name prefix select accounts from the index, which are listed in
// a box fourteen lines at a time. With a prefix the matches are shown page
// by page; without one the whole chart can be browsed and an account
// chosen with Enter.
#include "journal/account_search.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/amounts.h"
#include "app/failed_call.h"
#include "app/startup.h"
#include "console/screen.h"
#include "journal/frame.h"
#include "journal/journal_line.h"
#include "journal/posting.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "records/account_index.h"
#include "records/account_record.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace journal {
namespace {

namespace key = ui::key;

constexpr int kBoxLeft = 3;
constexpr int kBoxTop = 5;
constexpr int kBoxRight = 75;
constexpr int kBoxBottom = 20;
// The list lines inside the box: columns 4 to 74, rows 6 to 19.
constexpr int kListLeft = kBoxLeft + 1;
constexpr int kListRight = kBoxRight - 1;
constexpr int kListTop = kBoxTop + 1;
constexpr int kListBottom = kBoxBottom - 1;
constexpr int kPageLines = kListBottom - kListTop + 1;  // 14

constexpr const char* kNumberMask = "#######";
constexpr const char* kNamePrefixMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31 places

int colour(int k) { return ui::colour(k); }

// The record of a slot into current_account. A record that cannot be read
// stops the search (stop_search): a list of accounts with totals the file
// does not give must not pass for the chart.
console::IoResult load_account(int slot) {
  return records::read_record(vosk.files.accounts, vosk.current_account, slot);
}

// The account of a slot as one list line on a row, in the colour given;
// nothing is written for a record that cannot be read.
console::IoResult write_line(int row, int slot, int line_colour) {
  if (console::IoResult read = load_account(slot); !read) return read;
  console::go_to(kListLeft, row);
  console::set_attribute(colour(line_colour));
  show_account_pick_line();
  return {};
}

void scroll_list_up() { ui::scroll_area_line(0, 1, kListLeft, kListTop, kListRight, kListBottom, 0); }
void scroll_list_down() { ui::scroll_area_line(1, 1, kListLeft, kListTop, kListRight, kListBottom, 0); }

void clear_list() {
  console::set_window(kListLeft, kListTop, kListRight, kListBottom);
  console::clear_window();
  console::reset_window();
}

// The hint next to the prompt goes when the search ends.
void clear_hint() {
  console::set_attribute(colour(992));
  console::go_to(40, ui::screen_height);
  ui::put_spaces(38);
}

// A record that could not be read ends the search without a choice, with
// the message that names the file.
[[nodiscard]] int stop_search(const console::IoResult& failure) {
  clear_hint();
  app::show_failed_call(app::FailureKind::read, failure);
  return 0;
}

struct Filters {
  std::string number;
  std::string name;
  bool any() const { return !number.empty() || !name.empty(); }
};

// Does the slot pass the filters (into `match`)? With a name prefix the
// index's name key is tried first and the record is read only when it
// agrees; the record is then in current_account in any case. A failure
// when the record could not be read.
console::IoResult matches(int slot, const Filters& filters, bool& match) {
  match = false;
  const records::AccountIndexEntry& cell = app::account_index.cells[static_cast<std::size_t>(slot)];
  if (!filters.number.empty() && std::to_string(cell.account_number).rfind(filters.number, 0) != 0) return {};
  if (!filters.name.empty()) {
    const std::size_t key_length = std::min<std::size_t>(filters.name.size(), 4);
    if (std::strncmp(cell.name_key, filters.name.c_str(), key_length) != 0) return {};
  }
  if (console::IoResult read = load_account(slot); !read) return read;
  match = filters.name.empty() || records::slot_string(vosk.current_account.account_name).rfind(filters.name, 0) == 0;
  return {};
}

// Browsing the whole chart, with the cursor on the bottom row. `cursor`
// is the slot on that row; the rows above hold the thirteen before it.
[[nodiscard]] int browse(int cursor) {
  const int last = app::account_index.account_slot_count - 1;
  auto show_page = [&](int bottom_slot) -> console::IoResult {
    clear_list();
    cursor = bottom_slot;
    for (int row = kListTop; row <= kListBottom; ++row) {
      const int slot = bottom_slot - (kListBottom - row);
      if (console::IoResult shown = write_line(row, slot, row == kListBottom ? 1003 : 1022); !shown) return shown;
    }
    return {};
  };
  auto down = [&]() -> console::IoResult {
    if (cursor >= last) return {};
    if (console::IoResult shown = write_line(kListBottom, cursor, 1022); !shown) return shown;
    scroll_list_up();
    ++cursor;
    return write_line(kListBottom, cursor, 1003);
  };
  auto up = [&]() -> console::IoResult {
    if (cursor <= kPageLines) return {};
    if (console::IoResult shown = write_line(kListBottom, cursor, 1022); !shown) return shown;
    scroll_list_down();
    --cursor;
    if (console::IoResult shown = write_line(kListTop, cursor - (kPageLines - 1), 1022); !shown) return shown;
    return write_line(kListBottom, cursor, 1003);
  };
  auto repeat = [](const auto& step) -> console::IoResult {
    for (int i = 0; i < kPageLines; ++i)
      if (console::IoResult moved = step(); !moved) return moved;
    return {};
  };
  for (;;) {
    console::IoResult shown;
    switch (ui::read_key()) {
      case key::down:
        shown = down();
        break;
      case key::up:
        shown = up();
        break;
      case key::page_down:
        shown = repeat(down);
        break;
      case key::page_up:
        shown = repeat(up);
        break;
      case key::home:
        if (cursor > kPageLines) shown = show_page(kPageLines);
        break;
      case key::end:
        if (cursor != last) shown = show_page(last);
        break;
      case key::enter:
        if (console::IoResult read = load_account(cursor); !read) return stop_search(read);
        clear_hint();
        return records::account_level(vosk.current_account.account_number) ==
                       records::AccountLevel::posting_account
                   ? cursor
                   : 0;
      case key::esc:
        clear_hint();
        return 0;
      default:
        break;
    }
    if (!shown) return stop_search(shown);
  }
}

// The pause after every fourteenth match: the prompt for the keys that
// follow.
void show_pause_prompt(const Filters& filters, EntryWork work) {
  if (!filters.any() && work == EntryWork::posting_loop) {
    show_status_text(line::arrows_enter_choose);
    console::set_attribute(colour(1001));
    console::print("%-s", ui::message(line::esc_no_account));
  } else {
    show_status_text(line::page_keys);
  }
}

// Edits a prefix from an empty text; false when the user left with Esc.
[[nodiscard]] bool ask_prefix(int prompt, int x, const char* mask, std::string& prefix) {
  show_status_text(prompt);
  ui::set_edit_buffer("");
  if (ui::edit_field(ui::EditStart::from_buffer, x, ui::screen_height - 7, mask) == key::esc) return false;
  prefix = ui::edit_buffer;
  return true;
}

}  // namespace

int pick_account(EntryWork work) {
  clear_bottom_panel();
  Filters filters;
  if (!ask_prefix(line::account_begins_with, 1, kNumberMask, filters.number)) return 0;
  if (!ask_prefix(line::description, 9, kNamePrefixMask, filters.name)) return 0;

  clear_bottom_panel();
  ui::draw_box(ui::box_shadow, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, colour(1002), ui::message(journal::line::accounts_title));
  clear_list();

  int count = 0;
  int last_match = 0;
  int next_row = kListTop;
  for (int slot = 1; slot < app::account_index.account_slot_count; ++slot) {
    bool match = false;
    if (console::IoResult read = matches(slot, filters, match); !read) return stop_search(read);
    if (!match) continue;
    ++count;
    last_match = slot;
    if (next_row > kListBottom) {
      scroll_list_up();
      next_row = kListBottom;
    }
    const bool page_end = count % kPageLines == 0;
    console::go_to(kListLeft, next_row++);
    console::set_attribute(colour(page_end && !filters.any() ? 1003 : 1022));
    show_account_pick_line();
    if (!page_end) continue;

    show_pause_prompt(filters, work);
    if (!filters.any()) return browse(slot);
    const int k = ui::read_key();
    if (k == key::esc || k == key::enter) {
      clear_hint();
      return 0;
    }
    scroll_list_up();
    next_row = kListBottom;
  }

  if (work == EntryWork::posting_loop && count == 1) {
    if (console::IoResult read = load_account(last_match); !read) return stop_search(read);
    clear_hint();
    return last_match;
  }
  clear_hint();
  ui::read_key();
  return 0;
}

void show_account_pick_line() {
  const records::AccountRecord& account = vosk.current_account;
  const long number = account.account_number;
  const std::string name = records::slot_string(account.account_name);
  const records::AccountLevel level = records::account_level(account.account_number);
  if (level != records::AccountLevel::posting_account) {
    console::set_attribute(colour(level == records::AccountLevel::class_header ? 985 : 986));
    print_number_field(number, 7);
    console::print(" %-62s ", name.c_str());
  } else {
    console::set_foreground(colour(1023));
    print_number_field(number, 7);
    console::put_char(' ');
    console::set_foreground(colour(1010));
    console::print("%-29.29s ", name.c_str());
    console::set_foreground(colour(1022));
    const int currency = account.currency_index;
    if (currency >= 0 && currency <= 11) {
      console::print("%-3s ", app::currency_text(currency).c_str());
    } else {
      print_number_field(currency, 3);
      console::put_char(' ');
    }
    // The totals in their fourteen columns each, filled with '*' where
    // they do not fit.
    console::set_foreground(colour(1023));
    console::print("%s ", app::screen_amount(account.debit_total, 14).c_str());
    console::print("%s", app::screen_amount(account.credit_total, 14).c_str());
  }
  console::set_attribute(colour(1022));
}

}  // namespace journal
