#include "journal/journal_list.h"

#include <algorithm>
#include <optional>

#include "app/amounts.h"
#include "app/failed_call.h"
#include "console/console.h"
#include "console/screen.h"
#include "journal/frame.h"
#include "journal/journal_line.h"
#include "journal/journal_list_filter.h"
#include "journal/journal_list_print.h"
#include "journal/list_echo.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "records/record_blocks.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"

namespace journal {
namespace {

namespace key = ui::key;


// A sum below the list, in its fifteen columns; one too wide for them
// fills them with '*'.
app::ScreenField sum_field(double value) { return app::screen_amount(value, 15); }

// The figures below the list, at a page pause and in the final summary:
// the account sums where their accounts were typed.
void show_account_sums(const JournalFilter& f, const JournalListSums& s) {
  const int h = ui::screen_height;
  if (f.debit_given) {
    console::go_to(59, h - 4);
    console::print("%s", sum_field(s.debit_sum).c_str());
  }
  if (f.credit_given) {
    console::go_to(59, h - 3);
    console::print("%s", sum_field(s.credit_sum).c_str());
  }
  if (f.debit_given && f.credit_given) {
    console::go_to(59, h - 2);
    console::print("%s", sum_field(s.debit_sum - s.credit_sum).c_str());
  }
}

// The totals of the listed entries.
void show_totals(const JournalListSums& s) {
  const int h = ui::screen_height;
  console::go_to(1, h - 7);
  console::print("%-15.15s ", ui::message(line::totals));
  console::go_to(43, h - 7);
  console::print("%s ", sum_field(s.total_vat).c_str());
  console::print("%s", sum_field(s.total_amount).c_str());
}

// The currency sums of the detailed layout.
void show_currency_sums(const JournalListSums& s) {
  const int h = ui::screen_height;
  console::go_to(1, h - 6);
  console::print("%-15.15s ", ui::message(line::totals));
  console::go_to(27, h - 6);
  console::print("%s ", sum_field(s.debit_currency_sum - s.credit_currency_sum).c_str());
  console::print("%s ", sum_field(s.debit_currency_sum).c_str());
  console::print("%s", sum_field(s.credit_currency_sum).c_str());
}

// One run of the list, on the screen or on the printer.
class JournalListRun {
 public:
  JournalListRun(const JournalFilter& filter, bool printing) : filter_(filter), printing_(printing) {}

  void run() {
    if (printing_) {
      printer_.emplace(filter_);
      if (!printer_->open()) return;
      show_status_text(line::printing_esc_stops);
    }
    open_list_window();
    if (printing_ && !filter_.detailed) echo_.emplace(list_window_rows());
    records::RecordScan journal = records::journal_scan(vosk.files.journal, filter_.last_entry);
    for (int n = filter_.first_entry; n <= filter_.last_entry; ++n) {
      // A record that cannot be read stops the list: nothing past it can
      // be shown as it stands in the file, and a summary would leave out
      // what was not read.
      if (console::IoResult read = journal.read(vosk.current_entry, n); !read) {
        stop(read);
        return;
      }
      const Step step = take_entry(n);
      if (step == Step::stop_printing) break;
      if (step != Step::listed || printing_ || ++shown_on_page_ < entries_per_page()) continue;
      shown_on_page_ = 0;
      const int k = page_pause();
      if (k == key::esc) return;
      if (k == key::page_up) n = std::max(n - (ui::screen_height - 3), 0);
      clear_journal_window();
      open_list_window();
    }
    show_summary();
    if (printing_) {
      // A write that failed has been told; the list has nothing left to do.
      static_cast<void>(printer_->finish(sums_));
      show_status_text(-1);
    }
  }

 private:
  enum class [[nodiscard]] Step { skipped, listed, stop_printing };

  int entries_per_page() const { return filter_.detailed ? 4 : 12; }

  // The list window: rows 5 to H-7 on the screen, 5 to H-9 while the
  // printer runs (the screen echo).
  void open_list_window() const {
    console::set_window(1, 5, ui::screen_width, ui::screen_height - (printing_ ? 9 : 7));
  }

  int list_window_rows() const {
    const console::ConsoleInfo info = console::console_info();
    return info.window_bottom - info.window_top + 1;
  }

  // Selects entry n (in current_entry). An entry comes into the counts and
  // sums only the first time it is met: Page Up shows entries again but
  // does not count them twice.
  Step take_entry(int n) {
    const records::JournalRecord& e = vosk.current_entry;
    if (!passes_date(filter_, e) || !passes_accounts(filter_, e)) return Step::skipped;
    const bool listed = passes_other_filters(filter_, e);
    // Esc typed while printing stops before this entry, so that the
    // summary covers exactly the entries printed.
    if (listed && printing_ && escape_typed()) return Step::stop_printing;
    const bool first_time = n > counted_through_;
    counted_through_ = std::max(counted_through_, n);
    if (first_time) add_account_sums(filter_, e, sums_);
    if (!listed) return Step::skipped;
    if (first_time) add_listed_entry(e, sums_);
    if (echo_) {
      echo_->add(e, n);
    } else {
      show_journal_line(n);
    }
    if (filter_.detailed) show_journal_detail_line();
    if (printing_) printer_->print_entry(n, e);
    return Step::listed;
  }

  // The run stopped at a failed read: the lines listed so far stay on the
  // screen, a printout begun ends with the line that says it is
  // incomplete, and the message names the file. No summary is shown.
  void stop(const console::IoResult& failure) {
    echo_.reset();
    console::set_attribute(ui::colour(1010));
    app::show_failed_call(app::FailureKind::report_read, failure);
    if (printing_) show_status_text(-1);
  }

  // A key typed while printing is read; only Esc means something.
  static bool escape_typed() { return console::key_available_in_loop() && ui::read_key() == key::esc; }

  int page_pause() const {
    console::reset_window();
    console::set_attribute(ui::colour(1010));
    show_account_sums(filter_, sums_);
    show_totals(sums_);
    if (filter_.detailed) show_currency_sums(sums_);
    show_status_text(line::page_keys);
    return ui::read_key();
  }

  void show_summary() const {
    const int h = ui::screen_height;
    console::reset_window();
    console::set_attribute(ui::colour(1010));
    show_totals(sums_);
    show_account_sums(filter_, sums_);
    if (filter_.detailed) show_currency_sums(sums_);
    console::go_to(1, h - 2);
    console::set_foreground(ui::colour(1022));
    console::print("%-31s ", ui::message(line::number_of_entries));
    console::go_to(75, h - 2);
    console::set_foreground(ui::colour(1023));
    console::print("%5d", sums_.count);
    console::set_attribute(ui::colour(1010));
  }

  const JournalFilter& filter_;
  const bool printing_;
  std::optional<JournalPrinter> printer_;
  std::optional<ListEcho> echo_;
  JournalListSums sums_;
  int counted_through_ = 0;
  int shown_on_page_ = 0;
};

}  // namespace

void list_journal(app::ReportTo to) {
  const bool printing = to == app::ReportTo::printer;
  console::set_attribute(ui::colour(1010));
  clear_journal_window();
  clear_bottom_panel();
  JournalFilter filter;
  if (!ask_journal_filter(filter)) return;
  JournalListRun(filter, printing).run();
}

}  // namespace journal
