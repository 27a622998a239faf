// Open-item matching: for an account of an open-item class, the open
// entries of its chain (those not marked settled) are listed in an
// eight-line window above the form. Ins marks an entry settled (or open
// again) in the journal at once and keeps a running sum of the marked
// amounts; End settles the entry under the cursor and takes it over as the
// entry being typed.
#include "app/failed_call.h"
#include "journal/open_items.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "app/amounts.h"
#include "console/console.h"
#include "console/screen.h"
#include "journal/frame.h"
#include "journal/journal_line.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "records/account_chain.h"
#include "records/account_record.h"
#include "records/booked_amount.h"
#include "records/journal_record.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace journal {
namespace {

namespace key = ui::key;

constexpr int kTopRow = 5;
constexpr int kWindowRows = 8;  // rows 5 to H-13
constexpr int kLastRow = kWindowRows - 1;

// A sum below this is no sum: it is cleared rather than shown.
constexpr double kSumThreshold = 0.009;
// The running sum's place on the status row: fifteen columns from W - 21.
constexpr int kSumWidth = 15;
int sum_x() { return ui::screen_width - 21; }

// The open entries of the account's chain, in chain order. The walk stops
// where the chain is damaged (an entry that names neither side of the
// account, a link outside the journal or one that does not lead forward),
// so the list never holds more than the journal's entries. A failure when
// an entry of the chain could not be read: a list that lacks open entries
// must not be offered for matching.
console::IoResult open_entries_of(const records::AccountRecord& account, std::vector<std::int32_t>& cells) {
  cells.clear();
  std::int32_t previous = 0;
  const records::ChainWalkResult walked = records::walk_chain(
      vosk.files.journal, vosk.next_entry_number - 1, records::account_chain(account),
      [&](std::int32_t entry, const records::JournalRecord& record, records::ChainSide side) {
        if (side == records::ChainSide::none || entry <= previous) return false;
        previous = entry;
        if (!records::is_settled(record)) cells.push_back(entry);
        return true;
      });
  if (walked.broken() && walked.fault == records::ChainBreak::read_failed) return walked.read_failure;
  return {};
}

class OpenItemList {
 public:
  explicit OpenItemList(std::vector<std::int32_t> cells) : cells_(std::move(cells)) {}

  // Shows the list and runs the keys until the user leaves. True when the
  // user took the cursor entry over with End; it is then in `taken`. An
  // entry that cannot be read when its line is drawn ends the list with
  // the message that names the file, and nothing is taken over.
  [[nodiscard]] bool run(records::JournalRecord& taken) {
    const int n = count();
    for (int i = 0; i < std::min(n, kLastRow); ++i) write_cell(i, i, 1010);
    cursor_ = row_ = std::min(n, kWindowRows) - 1;
    write_cell(cursor_, row_, 986);
    for (;;) {
      if (!failure_) {
        app::show_failed_call(app::FailureKind::read, failure_);
        return false;
      }
      const int k = ui::read_key();
      switch (k) {
        case key::ins:
          toggle_settled();
          break;
        case key::end:
          return take_over(taken);
        case key::esc:
        case key::home:
        case key::enter:
          return false;
        case key::up:
          up();
          break;
        case key::down:
          down();
          break;
        case key::page_up:
          page_up();
          break;
        case key::page_down:
          page_down();
          break;
        default:
          if (k >= 32 && k <= 255) console::ring_bell();
          break;
      }
    }
  }

  double sum() const { return sum_; }

 private:
  int count() const { return static_cast<int>(cells_.size()); }
  std::int32_t entry_of(int i) const { return cells_[static_cast<std::size_t>(i)]; }
  int bottom_row() const { return ui::screen_height - 13; }

  // The line of list cell i on window row r, in the colour given. An
  // entry that cannot be read (or any after one) leaves its row blank, and
  // the first failure ends the list.
  void write_cell(int i, int r, int line_colour) {
    const std::int32_t entry = entry_of(i);
    console::go_to(1, kTopRow + r);
    console::set_attribute(ui::colour(line_colour));
    if (failure_) {
      failure_ = show_journal_entry(entry);
    } else {
      show_blank_row();
    }
    if (!failure_) console::set_attribute(ui::colour(1010));
  }

  void move_cursor_to(int i, int r) {
    write_cell(cursor_, row_, 1010);
    cursor_ = i;
    row_ = r;
    write_cell(cursor_, row_, 986);
  }

  void up() {
    if (cursor_ == 0) return;
    if (row_ > 0) {
      move_cursor_to(cursor_ - 1, row_ - 1);
      return;
    }
    write_cell(cursor_, row_, 1010);
    ui::scroll_area_line(1, 1, 1, kTopRow, ui::screen_width, bottom_row(), 0);
    --cursor_;
    write_cell(cursor_, row_, 986);
  }

  void down() {
    if (cursor_ >= count() - 1) return;
    if (row_ < kLastRow) {
      move_cursor_to(cursor_ + 1, row_ + 1);
      return;
    }
    write_cell(cursor_, row_, 1010);
    ui::scroll_area_line(0, 1, 1, kTopRow, ui::screen_width, bottom_row(), 0);
    ++cursor_;
    write_cell(cursor_, row_, 986);
  }

  void page_up() {
    if (row_ > 0) {
      move_cursor_to(cursor_ - row_, 0);
      return;
    }
    const int steps = std::min(kLastRow, cursor_);
    for (int i = 0; i < steps; ++i) up();
  }

  void page_down() {
    const int last_row = std::min(kLastRow, count() - 1);
    if (row_ < last_row) {
      move_cursor_to(cursor_ + (last_row - row_), last_row);
      return;
    }
    if (row_ != kLastRow) return;
    const int steps = std::min(kWindowRows, count() - 1 - cursor_);
    for (int i = 0; i < steps; ++i) down();
  }

  void toggle_settled() {
    const std::int32_t entry = entry_of(cursor_);
    records::JournalRecord record{};
    if (const console::IoResult read = records::read_record(vosk.files.journal, record, entry); !read) {
      app::show_failed_call(journal::line::posting_failed, read);
      return;
    }
    record.entry_mark ^= records::entry_settled;
    if (const console::IoResult written = records::write_record(vosk.files.journal, record, entry); !written) {
      app::show_failed_call(journal::line::posting_failed, written);
      return;
    }
    sum_ = records::whole_cents(sum_ + (records::is_settled(record) ? record.amount : -record.amount));
    if (sum_ > kSumThreshold) {
      console::go_to(sum_x(), ui::screen_height);
      console::set_attribute(ui::colour(1010));
      console::print("%s", app::screen_plain_amount(sum_, kSumWidth).c_str());
    } else {
      sum_ = 0;
      clear_open_item_sum();
    }
  }

  [[nodiscard]] bool take_over(records::JournalRecord& taken) {
    const std::int32_t entry = entry_of(cursor_);
    records::JournalRecord record{};
    if (const console::IoResult read = records::read_record(vosk.files.journal, record, entry); !read) {
      app::show_failed_call(journal::line::posting_failed, read);
      return false;
    }
    record.entry_mark = records::entry_settled;
    if (const console::IoResult written = records::write_record(vosk.files.journal, record, entry); !written) {
      app::show_failed_call(journal::line::posting_failed, written);
      return false;
    }
    write_cell(cursor_, row_, 986);
    taken = record;
    return true;
  }

  std::vector<std::int32_t> cells_;
  int cursor_ = 0;  // list cell under the cursor
  int row_ = 0;     // its window row, 0 to 7
  double sum_ = 0;
  // The first read of a line that failed.
  console::IoResult failure_;
};

// The entry being typed, kept while the list covers it.
struct TypedEntry {
  records::JournalRecord entry;

  // Keeps the entry in the free record after the last entry as well, as
  // the journal program always has. Nothing reads that copy back, but a
  // disk that refuses it is said at once.
  explicit TypedEntry(const records::JournalRecord& e) : entry(e) {
    if (const console::IoResult written = records::write_record(vosk.files.journal, entry, vosk.next_entry_number); !written)
      app::show_failed_call(journal::line::posting_failed, written);
    vosk.working_date = entry.entry_date;
    vosk.entry_debit_number = entry.debit_account;
    vosk.entry_credit_number = entry.credit_account;
  }

  // The entry to go on with: the typed one, or the entry taken over with
  // its amount replaced by the marked sum. Either way it keeps the typed
  // date and accounts, and the side currencies of those accounts.
  records::JournalRecord resumed(const records::JournalRecord* taken, double sum) const {
    records::JournalRecord e = entry;
    if (taken) {
      e = *taken;
      e.entry_mark = records::entry_settled;
      e.vat_code = 0;
      if (sum > kSumThreshold) e.amount = sum;
      e.debit_currency = entry.debit_currency;
      e.credit_currency = entry.credit_currency;
      e.reserved_114[0] = e.reserved_114[1] = 0;
      e.reserved_116[0] = e.reserved_116[1] = 0;
      e.reserved_124[0] = e.reserved_124[1] = 0;
    }
    e.entry_date = vosk.working_date;
    e.debit_account = vosk.entry_debit_number;
    e.credit_account = vosk.entry_credit_number;
    return e;
  }
};

}  // namespace

void clear_open_item_sum() {
  console::go_to(sum_x(), ui::screen_height);
  console::set_attribute(ui::colour(1010));
  ui::put_spaces(kSumWidth);
}

void match_open_items() {
  const records::AccountRecord& account = vosk.current_account;
  if (account.first_entry == 0 && account.last_entry == 0) return;
  if (records::same_amount(account.debit_total, account.credit_total)) return;

  std::vector<std::int32_t> cells;
  try {
    if (console::IoResult read = open_entries_of(account, cells); !read) {
      app::show_failed_call(app::FailureKind::read, read);
      return;
    }
  } catch (const std::bad_alloc&) {
    ui::show_message(ui::message(line::no_memory_for_open_items));
    return;
  }

  vosk.redraw_request = 1;
  const TypedEntry typed(vosk.current_entry);

  const int w = ui::screen_width;
  const int h = ui::screen_height;
  show_status_text(line::open_items_keys);
  console::ring_bell();
  console::set_attribute(ui::colour(978));
  console::go_to(1, h - 12);
  ui::put_spaces(w);
  console::set_attribute(ui::colour(1010));
  console::set_window(1, kTopRow, w, h - 13);
  console::clear_window();
  console::reset_window();

  records::JournalRecord taken{};
  bool took_over = false;
  double sum = 0;
  if (!cells.empty()) {
    OpenItemList list(std::move(cells));
    took_over = list.run(taken);
    sum = list.sum();
  }
  console::reset_window();
  vosk.current_entry = typed.resumed(took_over ? &taken : nullptr, sum);
}

}  // namespace journal
