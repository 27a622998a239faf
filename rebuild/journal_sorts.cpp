#include "rebuild/journal_sorts.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "rebuild/fespo_lines.h"
#include "rebuild/fespo_program.h"
#include "rebuild/journal_order.h"
#include "rebuild/journal_rewrite.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/pick_list.h"
#include "ui/progress_bar.h"
#include "ui/saved_area.h"

namespace fespo {

namespace {

constexpr int kDescendingEntry = 2;

// The progress bar of a date sort over 1 to n. A journal of fewer than two
// entries has no range for a bar and gets none. The bar stops at its end
// when a sort needs more exchanges than there are entries.
class SortProgress {
 public:
  explicit SortProgress(int n) : n_(n) {
    if (n_ < 2) return;
    // The box holds any message line as its title and 1 to n is a range:
    // the bar is always drawn.
    static_cast<void>(ui::progress_bar(ui::box_shadow, 10, 10, 70, 16, ui::colour(1002), ui::message(line::sorting_the_journal),
                                       ui::message(line::sort_please_wait), 1, n_, 0));
  }
  void show(long done) const {
    if (n_ >= 2 && done > 0)
      static_cast<void>(
          ui::progress_bar(ui::box_shadow, 10, 10, 70, 16, ui::colour(999), "", "", 1, n_, std::min<long>(done, n_)));
  }
  // The bar stands at its end from n exchanges on: a sort that needs many
  // more is not told of them.
  long last_shown() const { return n_; }

 private:
  int n_;
};

// The date order chosen in the pick list: 1 ascending, 2 descending, -1
// none.
[[nodiscard]] int ask_date_order() {
  ui::status_line(line::sort_by_date);
  const ui::SavedArea area(25, 10, 70, 14);
  const int choice = ui::pick_list_from_lines(ui::box_shadow, 25, 10, ui::colour(1002), 3, 1, line::sort_by_date);
  area.restore();
  return choice;
}

// Writes the sorted journal unless nothing moved; 0 or -1.
[[nodiscard]] int store_sorted(FespoProgram& fespo, const KeyedEntries& keyed, int n, bool moved) {
  return !moved || store_journal_in_order(fespo, keyed, n) ? 0 : -1;
}

// Orders the keys of entries 1 to n, advancing the bar; true when any
// entry moved.
using DateSort = std::function<bool(KeyedEntries& keyed, int n, const SortProgress& progress)>;

// A date sort: the journal's dates read, the status line, the progress bar
// over the saved screen area, the sort, the journal written back; 0 or -1.
[[nodiscard]] int run_date_sort(int prompt_line, const DateSort& sort) {
  FespoProgram& fespo = program();
  KeyedEntries keyed;
  int n = 0;
  if (!load_journal_keys(fespo, date_key, keyed, n)) return -1;
  ui::status_line(prompt_line);
  const ui::SavedArea area(10, 10, 72, 17);
  const SortProgress progress(n);
  const int result = store_sorted(fespo, keyed, n, sort(keyed, n, progress));
  area.restore();
  return result;
}

}  // namespace

int sort_journal_by_date() {
  const int choice = ask_date_order();
  if (choice < 1) return -1;
  const SortDirection direction = choice == kDescendingEntry ? SortDirection::descending : SortDirection::ascending;
  return run_date_sort(line::sorting_the_journal, [direction](KeyedEntries& keyed, int n, const SortProgress& progress) {
    return shell_sort_keys(keyed, n, direction, [&](long done) { progress.show(done); }, progress.last_shown()) > 0;
  });
}

int insertion_sort_journal_by_date() {
  return run_date_sort(line::maintenance_running, [](KeyedEntries& keyed, int n, const SortProgress& progress) {
    const bool moved = stable_sort_keys(keyed, n);
    progress.show(n - 1);  // one step for every entry from the second on
    return moved;
  });
}

int sort_journal_by_document() {
  ui::status_line(line::descending_question);
  const int answer = ui::read_key();
  const bool descending = answer >= 0 && answer < 256 &&
                          std::toupper(answer) == static_cast<unsigned char>(ui::message(line::yes_letter)[0]);

  FespoProgram& fespo = program();
  KeyedEntries keyed;
  int n = 0;
  if (!load_journal_keys(fespo, document_key, keyed, n)) return -1;
  ui::status_line(line::maintenance_running);
  const long exchanges =
      shell_sort_keys(keyed, n, descending ? SortDirection::descending : SortDirection::ascending);
  return store_sorted(fespo, keyed, n, exchanges > 0);
}

}  // namespace fespo
