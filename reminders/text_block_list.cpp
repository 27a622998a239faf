/*
 * Asks whether to list on screen or on the printer and which range of text blocks, then loads each
 * block of the range in turn into the program's block buffer and shows or prints it. ask_list
 * steps through its three questions as a small state machine, with ask_range_end reading each end
 * of the range, and list_text_blocks calls it before any window is cleared or any printout is
 * opened. On paper the rows are counted so a page rule and "./.." close each full page, while on
 * screen the list pauses after each block whose number is a multiple of three.
 */
#include <cstdio>
#include <string>

#include "app/failed_call.h"
#include "app/printout.h"
#include "console/file_streams.h"
#include "console/screen.h"
#include "records/packed_date.h"
#include "reminders/dialog_keys.h"
#include "reminders/plomet_lines.h"
#include "reminders/plomet_program.h"
#include "reminders/reminder_frame.h"
#include "reminders/text_blocks.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace plomet {

namespace {

constexpr int kListedLineLength = 78;
constexpr int kPrintedPageRows = 66;
constexpr int kRowsAfterTitle = 3;
constexpr int kBlockRuleLength = 75;
constexpr int kPageRuleLength = 80;
constexpr int kScreenBlocksPerPage = 3;

enum class Field { output, first, last, done };

// One block number of the range at (2, row): 0 stands for `zero_means`.
// Returns the key that ended the field, once the number is in range.
int ask_range_end(int row, int zero_means, int& number) {
  for (;;) {
    ui::status_line(line::text_block_number_prompt);
    ui::set_edit_buffer("0");
    // The three-digit field stands at column 2 of the given row; Esc and the keys that go back are
    // handed on before anything is parsed.
    const int key = ui::edit_field(ui::EditStart::recall_on_enter, 2, row, "###");
    if (key == ui::key::esc || goes_back(key)) return key;
    long typed = records::parse_long(ui::edit_buffer);
    // A typed 0 takes the caller's default: the first end then becomes 1 and the last end
    // kTextBlockCount - 1.
    if (typed == 0) typed = zero_means;
    // Numbers outside 1 to kTextBlockCount - 1 ask the same question again, so block 0 can never
    // be listed.
    if (typed < 1 || typed >= kTextBlockCount) continue;
    number = static_cast<int>(typed);
    // The accepted number is written back right-aligned in three columns, replacing what was
    // typed.
    ui::print_at(2, row, console::attribute(), "%3d", number);
    return key;
  }
}

// The list's questions; false when left with Esc.
[[nodiscard]] bool ask_list(bool& on_screen, int& first, int& last) {
  Field field = Field::output;
  // Going back from the first end returns to the screen-or-printer question, and going back from
  // the last end returns to the first end; only Esc leaves early.
  while (field != Field::done) {
    switch (field) {
      case Field::output: {
        ui::status_line(line::screen_or_printer_question);
        const int key = ui::read_key();
        if (key == ui::key::esc) return false;
        // Any key but Esc answers: a key that matches the first letter of the screen text chooses
        // the screen, and every other key chooses the printer.
        on_screen = key_is_first_letter_of(key, line::screen);
        field = Field::first;
        break;
      }
      case Field::first: {
        const int key = ask_range_end(22, 1, first);
        if (key == ui::key::esc) return false;
        field = goes_back(key) ? Field::output : Field::last;
        break;
      }
      case Field::last: {
        // The last end is not compared with the first, so a range such as 9 to 4 lists no block at
        // all.
        const int key = ask_range_end(23, kTextBlockCount - 1, last);
        if (key == ui::key::esc) return false;
        field = goes_back(key) ? Field::first : Field::done;
        break;
      }
      case Field::done:
        break;
    }
  }
  return true;
}

void clear_list_window() {
  console::set_attribute(ui::colour(978));
  text_window(2, 6, 79, 20);
  console::clear_window();
}

void show_block(const TextBlock& block, int number) {
  for (int l = 0; l < kBlockLineCount; ++l)
    console::print("%-78s", block_line(block, l).substr(0, kListedLineLength).c_str());
  ui::put_char_n(kBlockRuleLength, 0xC4);
  console::print("%3d", number);
}

void print_block(const TextBlock& block, int number, int& rows) {
  // Printed lines are padded but not cut.
  for (int l = 0; l < kBlockLineCount; ++l) app::report_print("%-78s\n", block_line(block, l).c_str());
  // The rule row ends with the block's number, as on screen.
  app::report_rule_characters(kBlockRuleLength);
  app::report_print("%3d\n", number);
  // Each block counts as four rows. After the title the count is 3, so the sixteenth block takes
  // it to 3 + 64 = 67, which is at least 66 and breaks the page.
  rows += 4;
  if (rows >= kPrintedPageRows) {
    app::report_rule(kPageRuleLength);
    app::report_print("./..\n");
    // The count restarts at 3, the same as after the title.
    rows = kRowsAfterTitle;
  }
}

}  // namespace

void list_text_blocks() {
  PlometProgram& p = program();
  console::set_attribute(ui::colour(978));
  clear_reminder_area(1);
  console::set_attribute(ui::colour(987));
  clear_reminder_area(2);
  bool on_screen = false;
  int first = 1;
  // By default the range is every block from 1 to kTextBlockCount - 1, which is also what a 0 in
  // both fields gives.
  int last = kTextBlockCount - 1;
  if (!ask_list(on_screen, first, last)) return;
  clear_list_window();

  int rows = 0;
  app::Printout printout;
  if (!on_screen) {
    // The whole window comes back before the printout is opened; if the printout cannot be opened,
    // nothing is listed.
    full_window();
    if (!printout.open()) return;
    app::report_print("%s\n", ui::message(line::title));
    app::report_rule(kPageRuleLength);
    rows = kRowsAfterTitle;
  }

  for (int b = first; b <= last; ++b) {
    // A block that cannot be read stops the list: another block's lines
    // must not stand under its number.
    if (console::IoResult read = load_text_block(p.text_block_file, b, p.block); !read) {
      app::show_failed_call(app::FailureKind::report_read, read);
      return;
    }
    if (!on_screen) {
      print_block(p.block, b, rows);
      continue;
    }
    show_block(p.block, b);
    // Pauses follow the block number, not the count shown: for a range of 2 to 7 the list stops
    // after block 3 and after block 6, and block 7 ends it without a pause.
    if (b % kScreenBlocksPerPage == 0) {
      full_window();
      ui::status_line(line::press_a_key);
      // Esc only leaves the loop, so the window is still restored and the printout still closed
      // below.
      if (ui::read_key() == ui::key::esc) break;
      clear_list_window();
    }
  }
  full_window();
  // The result of the close is ignored.
  if (!on_screen) static_cast<void>(printout.close());
}

}  // namespace plomet
