#include <string>

#include "console/screen.h"
#include "records/packed_date.h"
#include "reminders/plomet_lines.h"
#include "reminders/plomet_program.h"
#include "reminders/reminder_frame.h"
#include "reminders/text_blocks.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace plomet {

namespace {

constexpr int kEditedLineLength = 78;
constexpr int kFirstLineRow = 18;

// The block number, 1 to 255; 0 when the editor is left with Esc.
[[nodiscard]] int ask_block_number() {
  for (;;) {
    ui::status_line(line::text_block_number_prompt);
    ui::set_edit_buffer("0");
    const int key = ui::edit_field(ui::EditStart::recall_on_enter, 2, 23, "###");
    if (key == ui::key::esc) return 0;
    const long number = records::parse_long(ui::edit_buffer);
    if (number >= 1 && number < kTextBlockCount) return static_cast<int>(number);
  }
}

enum class [[nodiscard]] LinesResult { done, left, back_to_number };

// Edits the three lines of the block buffer.
LinesResult edit_lines(TextBlock& block) {
  const std::string mask(kEditedLineLength, '<');
  int i = 0;
  while (i < kBlockLineCount) {
    ui::status_line(line::text_block_line_prompt_first + i);
    ui::set_edit_buffer(block_line(block, i).substr(0, kEditedLineLength).c_str());
    const int key = ui::edit_field(ui::EditStart::from_buffer, 2, kFirstLineRow + i, mask.c_str());
    if (key == ui::key::esc) return LinesResult::left;
    if (key == ui::key::up || (key == ui::key::left && i > 0)) {
      if (i == 0) return LinesResult::back_to_number;
      --i;
      continue;
    }
    if (ui::edit_buffer[0] == '\0') continue;  // an empty line is asked again
    set_block_line(block, i, ui::edit_buffer);
    ++i;
  }
  return LinesResult::done;
}

}  // namespace

void edit_text_block() {
  PlometProgram& p = program();
  clear_reminder_area(1);
  // The block number is asked on band 2, where the reminder run leaves its
  // last account and the text list its range: cleared as the list clears it.
  console::set_attribute(ui::colour(987));
  clear_reminder_area(2);
  console::set_attribute(2);
  for (;;) {
    const int number = ask_block_number();
    if (number == 0) return;
    // A block that cannot be read has been reported; its lines are typed
    // anew over what the buffer holds, as the fields show them.
    static_cast<void>(read_block(number));
    for (int l = 1; l < kBlockLineCount; ++l)
      ui::print_at(2, kFirstLineRow + l, console::attribute(), "%-78s",
                   block_line(p.block, l).substr(0, kEditedLineLength).c_str());
    switch (edit_lines(p.block)) {
      case LinesResult::left:
        return;
      case LinesResult::back_to_number:
        continue;
      case LinesResult::done:
        // A failed write has been reported, and the file keeps the block
        // as it was.
        static_cast<void>(write_block(number));
        return;
    }
  }
}

}  // namespace plomet
