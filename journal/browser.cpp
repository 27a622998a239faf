#include "journal/browser.h"

#include <array>
#include <cstdint>

#include "app/failed_call.h"
#include "console/screen.h"
#include "journal/correction_insert.h"
#include "journal/form_popups.h"
#include "journal/frame.h"
#include "journal/journal_line.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "records/company_record.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/key_bar.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace journal {
namespace {

namespace key = ui::key;

// The entry number is typed in a field of seven digits, as many as the
// numbers of a journal of a million entries and more, ending at the
// screen's right edge.
constexpr const char* kNumberMask = "#######";
constexpr int kNumberWidth = 7;
// Entries shown above the selected one.
constexpr int kRowsAbove = 11;
// Up or Down steps of Page Up and Page Down.
constexpr int kPageSteps = 12;

int last_entry_number() { return vosk.next_entry_number - 1; }

class Browser {
 public:
  explicit Browser(BrowserUse use) : correcting_(use == BrowserUse::correction) {}

  [[nodiscard]] int run() {
    console::set_attribute(ui::colour(978));
    clear_journal_window();
    if (!ask_number()) return -1;
    draw_first_picture();
    if (!failure_) return stop();
    draw_keys();
    const int result = read_keys();
    ui::draw_key_bar(nullptr, 0, 0, 0);
    if (!failure_) return stop();
    if (result > 0) {
      vosk.selected_entry = result;
      // The chosen entry is what the correction takes out of its accounts:
      // it must be the entry as the file holds it.
      failure_ = records::read_record(vosk.files.journal, vosk.current_entry, result);
      if (!failure_) return stop();
    }
    return result;
  }

 private:
  int bottom_row() const { return ui::screen_height - 9; }

  // The entry number at the prompt, offering the last one chosen. False
  // for Esc; a number outside the journal asks again.
  [[nodiscard]] bool ask_number() {
    for (;;) {
      show_status_text(line::entry_number_prompt);
      if (vosk.selected_entry != 0) {
        ui::format_edit_buffer("%d", vosk.selected_entry);
      } else {
        ui::set_edit_buffer("");
      }
      if (ui::edit_field(ui::EditStart::recall_on_enter, ui::screen_width - kNumberWidth + 1, bottom_row(), kNumberMask) == key::esc) return false;
      const long typed = records::parse_long(ui::edit_buffer);
      if (typed >= 1 && typed <= last_entry_number()) {
        n_ = static_cast<int>(typed);
        vosk.selected_entry = n_;
        return true;
      }
    }
  }

  // Entry i as one line at the cursor (read into current_entry), or a
  // blank row when there is no such entry. An entry of the journal that
  // cannot be read (nor any after it) is no blank row: its failure is kept
  // and stops the browser once the keys that drew it are done.
  void show_entry(int i) {
    if (i >= 1 && i <= last_entry_number() && failure_) {
      failure_ = show_journal_entry(i);
    } else {
      show_blank_row();
    }
  }

  // The browser ends at a read that failed, with the message that names
  // the file, as after Esc.
  [[nodiscard]] int stop() const {
    console::reset_window();
    app::show_failed_call(app::FailureKind::read, failure_);
    return -1;
  }

  void draw_row(int row, int i, int colour_number) {
    console::set_attribute(ui::colour(colour_number));
    console::go_to(1, row);
    show_entry(i);
  }

  void draw_selected() { draw_row(bottom_row(), n_, 1006); }

  // current_entry, already changed, on the bottom row.
  void redraw_selected() {
    console::set_attribute(ui::colour(1006));
    console::go_to(1, bottom_row());
    show_journal_line(n_);
  }

  void draw_first_picture() {
    console::set_attribute(ui::colour(1010));
    console::set_window(1, 5, ui::screen_width, ui::screen_height - 5);
    console::go_to(1, 1);
    for (int i = n_ - kRowsAbove; i < n_; ++i) show_entry(i);
    console::set_attribute(ui::colour(1006));
    show_entry(n_);
    console::reset_window();
  }

  void draw_keys() const {
    int count = 2;
    if (correcting_) count = records::vat_codes_in_use(ui::company_record) ? 10 : 8;
    std::array<const char*, 10> items{};
    for (int i = 0; i < count; ++i) items[static_cast<std::size_t>(i)] = ui::message(line::key_bar_first + i);
    ui::draw_key_bar(items.data(), count, ui::colour(1007), ui::colour(1002));
  }

  [[nodiscard]] bool step_up() {
    if (n_ <= 1) return false;
    --n_;
    ui::scroll_area_line(1, 1, 1, 5, ui::screen_width, bottom_row(), 0);
    draw_row(5, n_ - kRowsAbove, 1010);
    draw_selected();
    return failure_.ok();
  }

  [[nodiscard]] bool step_down() {
    if (n_ >= last_entry_number()) return false;
    draw_row(bottom_row(), n_, 1010);
    ++n_;
    ui::scroll_area_line(0, 1, 1, 5, ui::screen_width, bottom_row(), 0);
    draw_selected();
    return failure_.ok();
  }

  int read_keys() {
    for (;;) {
      const int k = ui::read_key();
      if (k == key::esc) return -1;
      if (k == key::enter) return n_;
      if (k == key::up) {
        // At the first or last entry nothing moves; a read that failed is
        // caught by failure_ below.
        static_cast<void>(step_up());
      } else if (k == key::down) {
        static_cast<void>(step_down());
      } else if (k == key::page_up) {
        for (int i = 0; i < kPageSteps && step_up(); ++i) {
        }
      } else if (k == key::page_down) {
        for (int i = 0; i < kPageSteps && step_down(); ++i) {
        }
      } else if (!correcting_) {
        if (k == key::end) return n_;
      } else if (is_edit_key(k)) {
        if (edit_entry(k) != 0) return -1;
      }
      if (!failure_) return -1;
    }
  }

  static bool is_edit_key(int k) {
    return k == key::end || k == key::home || k == key::ins || (k >= key::f(1) && k <= key::f(10)) ||
           (k >= key::shift_f(1) && k <= key::shift_f(10));
  }

  // A correction key on entry n, read afresh; the entry is then shown and
  // written back. -1 when a file failed (already reported).
  [[nodiscard]] int edit_entry(int k) {
    records::JournalRecord& e = vosk.current_entry;
    if (const console::IoResult read = records::read_record(vosk.files.journal, e, n_); !read) {
      app::show_failed_call(app::FailureKind::read, read);
      return -1;
    }
    if (k == key::end) {
      e.entry_mark ^= records::entry_settled;
    } else if (k == key::home) {
      e.highlight_flag ^= 0x80;
    } else if (k == key::ins) {
      if (insert_empty_entry(n_) != 0) return -1;
      show_entry_count();
    } else if (k >= key::shift_f(1) && k <= key::shift_f(10)) {
      // A colour mark replaces the whole byte, the settled bit included.
      const int mark = (k - key::shift_f(1)) / 256 + 1;
      e.entry_mark = static_cast<std::uint8_t>(mark == 10 ? 0 : mark);
    } else if (records::vat_codes_in_use(ui::company_record)) {
      const int code = (k - key::f(1)) / 256 + 1;
      e.vat_code = static_cast<std::uint8_t>(code == 10 ? 0 : code);
      // The new code's VAT stands whichever key left the pop-up, and the
      // entry is written back with it.
      static_cast<void>(compute_vat());
    }
    redraw_selected();
    if (const console::IoResult written = records::write_record(vosk.files.journal, e, n_); !written) {
      app::show_failed_call(journal::line::posting_failed, written);
      return -1;
    }
    return 0;
  }

  const bool correcting_;
  int n_ = 0;
  // The first read of an entry that failed while the list was drawn.
  console::IoResult failure_;
};

}  // namespace

int browse_journal(BrowserUse use) { return Browser(use).run(); }

}  // namespace journal
