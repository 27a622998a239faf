/*
 * Lets the user pick the account that receives the year's result. pick_result_account prints, in
 * index order, up to seven accounts that admitted_as_result_account lets through, into a window
 * whose rows 15 to 21 hold the list. Only with seven printed does ResultList take over, moving the
 * highlighted bottom row through every cell of the index, admitted or not, by scrolling and
 * redrawing one row at a time through draw_row. Each account is read into the program's one
 * account record before it is shown, so a failed read stops the pick with -1.
 */
#include "closing/result_account_list.h"

#include "app/startup.h"
#include "closing/closing_frame.h"
#include "closing/darvik_program.h"
#include "console/screen.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/screen_primitives.h"

namespace darvik {

namespace {

constexpr int kLeft = 4;
constexpr int kRight = 76;
constexpr int kTopRow = 15;
constexpr int kBottomRow = 21;  // the current account's row
constexpr int kRows = kBottomRow - kTopRow + 1;
constexpr int kRowWidth = kRight - kLeft + 1;

// The cells in use start at 1, so their count is one below account_slot_count.
int cell_count() { return app::account_index.account_slot_count - 1; }

std::int32_t number_in(int cell) { return app::account_index.cells[static_cast<std::size_t>(cell)].account_number; }

// Cell `cell` on list row `row` (absolute), highlighted or not; a cell
// outside the index leaves a blank row. A failure when the account cannot
// be read (its row is left blank).
console::IoResult draw_row(int cell, int row, bool current) {
  console::set_attribute(ui::colour(current ? 1003 : 1022));
  console::go_to(kLeft, row);
  DarvikProgram& p = program();
  console::IoResult read;
  if (cell >= 1 && cell <= cell_count()) read = records::read_record(p.files.accounts, p.account, cell);
  // For a cell outside 1 to cell_count, read keeps its default, which the code counts as success:
  // the row is blanked and nothing is reported. A failed read also blanks the row and returns the
  // failure.
  if (cell < 1 || cell > cell_count() || !read) {
    ui::put_spaces(kRowWidth);
    return read;
  }
  show_account_balance_row(p.account, cell);
  return {};
}

// The list's navigation once seven rows are on it.
class ResultList {
 public:
  explicit ResultList(int current) : current_(current) {}

  // The chosen cell, 0 for none, -1 when an account could not be read
  // (the message shown).
  [[nodiscard]] int run() {
    for (;;) {
      const int key = ui::read_key();
      console::IoResult shown;
      switch (key) {
        case ui::key::up: shown = step_up(); break;
        case ui::key::down: shown = step_down(); break;
        case ui::key::page_up:
          // Each step of a page stops the page at the first failed read; at either end of the list
          // a step returns success without moving, so the loop simply runs out.
          for (int i = 0; i < kRows && shown; ++i) shown = step_up();
          break;
        case ui::key::page_down:
          for (int i = 0; i < kRows && shown; ++i) shown = step_down();
          break;
        case ui::key::home: shown = show_from(1); break;
        // With 20 cells, first is 14: cells 14 to 20 fill the rows and cell 20 is current.
        case ui::key::end: shown = show_from(cell_count() - kRows + 1); break;
        case ui::key::enter: return number_in(current_) < 1000 ? 0 : current_;
        case ui::key::esc: return 0;
        default: break;
      }
      if (!shown) {
        show_accounts_read_failure(shown);
        return -1;
      }
    }
  }

 private:
  console::IoResult step_up() {
    if (current_ <= 1) return {};
    ui::scroll_area_line(1, 1, kLeft, kTopRow, kRight, kBottomRow, 0);
    --current_;
    // After the scroll, the top row is refilled with the cell six above the new current one:
    // current 10 becomes 9, and cell 3 is drawn on row 15.
    if (console::IoResult drawn = draw_row(current_ - (kRows - 1), kTopRow, false); !drawn) return drawn;
    return draw_row(current_, kBottomRow, true);
  }

  console::IoResult step_down() {
    if (current_ >= cell_count()) return {};
    // The old current row is redrawn without highlight before the scroll moves it, so the
    // highlight does not travel with it.
    if (console::IoResult drawn = draw_row(current_, kBottomRow, false); !drawn) return drawn;
    ui::scroll_area_line(0, 1, kLeft, kTopRow, kRight, kBottomRow, 0);
    ++current_;
    return draw_row(current_, kBottomRow, true);
  }

  // Cells first to first + 6 on the seven rows, the last of them current.
  console::IoResult show_from(int first) {
    current_ = first + kRows - 1;
    for (int row = 0; row < kRows; ++row)
      if (console::IoResult drawn = draw_row(first + row, kTopRow + row, row == kRows - 1); !drawn) return drawn;
    return {};
  }

  int current_;
};

}  // namespace

bool admitted_as_result_account(std::int32_t account_number, const ResultSums& sums) {
  // Sums of debit 500 and credit 300 want class 2; equal sums count as a profit.
  const long wanted_class = sums.debit >= sums.credit ? 2 : 1;  // as the dialog's result line says
  return is_posting_account(account_number) && records::account_class_digit(account_number) == wanted_class;
}

int pick_result_account(const ResultSums& sums) {
  DarvikProgram& p = program();
  console::set_window(kLeft, kTopRow, kRight, kBottomRow + 1);
  console::set_attribute(ui::colour(1022));
  int printed = 0;
  int last_printed = 0;
  // The loop stops at the seventh admitted account, so it gets colour 1003 and becomes
  // ResultList's current cell.
  for (int cell = 1; cell <= cell_count() && printed < kRows; ++cell) {
    if (!admitted_as_result_account(number_in(cell), sums)) continue;
    if (const console::IoResult read = records::read_record(p.files.accounts, p.account, cell); !read) {
      console::reset_window();
      show_accounts_read_failure(read);
      return -1;
    }
    ++printed;
    console::set_attribute(ui::colour(printed == kRows ? 1003 : 1022));
    show_account_balance_row(p.account, cell);
    last_printed = cell;
  }
  console::reset_window();
  if (printed == kRows) return ResultList(last_printed).run();
  // With fewer than seven admitted, 38 blanks are printed on row 25 from column 40, and a single
  // admitted account is taken without reading a key.
  ui::print_at(40, 25, ui::colour(992), "%38s", "");
  return printed == 1 ? last_printed : 0;
}

}  // namespace darvik
