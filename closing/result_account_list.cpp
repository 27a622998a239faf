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

int cell_count() { return app::account_index.account_slot_count - 1; }

std::int32_t number_in(int cell) { return app::account_index.cells[static_cast<std::size_t>(cell)].account_number; }

// Cell `cell` on list row `row` (absolute), highlighted or not; a cell
// outside the index leaves a blank row.
void draw_row(int cell, int row, bool current) {
  console::set_attribute(ui::colour(current ? 1003 : 1022));
  console::go_to(kLeft, row);
  DarvikProgram& p = program();
  if (cell < 1 || cell > cell_count() || records::read_record(p.files.accounts, p.account, cell) != 0) {
    ui::put_spaces(kRowWidth);
    return;
  }
  show_account_balance_row(p.account, cell);
}

// The list's navigation once seven rows are on it.
class ResultList {
 public:
  explicit ResultList(int current) : current_(current) {}

  int run() {
    for (;;) {
      const int key = ui::read_key();
      switch (key) {
        case ui::key::up: step_up(); break;
        case ui::key::down: step_down(); break;
        case ui::key::page_up: for (int i = 0; i < kRows; ++i) step_up(); break;
        case ui::key::page_down: for (int i = 0; i < kRows; ++i) step_down(); break;
        case ui::key::home: show_from(1); break;
        case ui::key::end: show_from(cell_count() - kRows + 1); break;
        case ui::key::enter: return number_in(current_) < 1000 ? 0 : current_;
        case ui::key::esc: return 0;
        default: break;
      }
    }
  }

 private:
  void step_up() {
    if (current_ <= 1) return;
    ui::scroll_area_line(1, 1, kLeft, kTopRow, kRight, kBottomRow, 0);
    --current_;
    draw_row(current_ - (kRows - 1), kTopRow, false);
    draw_row(current_, kBottomRow, true);
  }

  void step_down() {
    if (current_ >= cell_count()) return;
    draw_row(current_, kBottomRow, false);
    ui::scroll_area_line(0, 1, kLeft, kTopRow, kRight, kBottomRow, 0);
    ++current_;
    draw_row(current_, kBottomRow, true);
  }

  // Cells first to first + 6 on the seven rows, the last of them current.
  void show_from(int first) {
    for (int row = 0; row < kRows; ++row) draw_row(first + row, kTopRow + row, row == kRows - 1);
    current_ = first + kRows - 1;
  }

  int current_;
};

}  // namespace

bool admitted_as_result_account(std::int32_t account_number, const ResultSums& sums) {
  const long wanted_class = sums.debit >= sums.credit ? 2 : 1;  // as the dialog's result line says
  return is_posting_account(account_number) && records::account_class_digit(account_number) == wanted_class;
}

int pick_result_account(const ResultSums& sums) {
  DarvikProgram& p = program();
  console::set_window(kLeft, kTopRow, kRight, kBottomRow + 1);
  console::set_attribute(ui::colour(1022));
  int printed = 0;
  int last_printed = 0;
  for (int cell = 1; cell <= cell_count() && printed < kRows; ++cell) {
    if (!admitted_as_result_account(number_in(cell), sums)) continue;
    if (records::read_record(p.files.accounts, p.account, cell) != 0) continue;
    ++printed;
    console::set_attribute(ui::colour(printed == kRows ? 1003 : 1022));
    show_account_balance_row(p.account, cell);
    last_printed = cell;
  }
  console::reset_window();
  if (printed == kRows) return ResultList(last_printed).run();
  ui::print_at(40, 25, ui::colour(992), "%38s", "");
  return printed == 1 ? last_printed : 0;
}

}  // namespace darvik
