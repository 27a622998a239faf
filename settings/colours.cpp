/*
 * Edits the colour table of the company record, addressed as groups of sixteen entries, with entry
 * k of group g held at byte 16g + k. edit_colours offers its pick list again until Esc: choices 1
 * and 2 reset the whole table through app::write_colour_palette, and choices 4 to 7 open
 * edit_colour_group for groups 0 to 3. The group editor remembers its last chosen entry in the
 * shared state and passes that entry to choose_colour, which rewrites the byte at every cursor
 * move and writes the record only on Enter.
 */
#include "settings/colours.h"

#include <cstdint>

#include "app/colour_palette.h"
#include "console/screen.h"
#include "records/company_record.h"
#include "settings/company_settings.h"
#include "settings/dazezid_lines.h"
#include "settings/settings_state.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/header.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/pick_list.h"
#include "ui/text_cut.h"

namespace settings {
namespace {

constexpr int kMenuLeft = 3, kMenuTop = 6, kMenuTexts = 8;
constexpr int kGroupLeft = 26, kGroupTop = 6, kGroupRight = 46, kGroupBottom = 23;
constexpr int kEntryColumn = 28;
constexpr int kPaletteLeft = 50, kPaletteTop = 6, kPaletteRight = 75, kPaletteBottom = 23;
constexpr int kSampleLeft = 3, kSampleTop = 16, kSampleRight = 23, kSampleBottom = 21;
constexpr int kEntries = 16, kBackgrounds = 8, kForegrounds = 16;
constexpr int kBlink = 0x80;
constexpr int kCtrlBackslash = 28, kCtrlY = 25;

// For example, group 3, entry 15 is byte 63.
std::uint8_t& colour_byte(int g, int k) { return ui::company_record.colours[static_cast<std::size_t>(16 * g + k)]; }

void show_entry(int g, int k, int attr) {
  console::set_attribute(attr);
  console::go_to(kEntryColumn, kGroupTop + 1 + k);
  // The label is cut to eight characters and followed by the group and entry numbers.
  console::print(" %s(%d,%d) ", ui::left_str(ui::message(line::colour_entry_label), 8), g, k);
}

// Background b gives the column, three apart from 51 for b 0 to 72 for b 7, and foreground f gives
// the row, 7 + f.
int cell_column(int b) { return kPaletteLeft + 1 + 3 * b; }
int cell_row(int f) { return kPaletteTop + 1 + f; }

void show_cell(int b, int f, const char* text, int attr) {
  console::set_attribute(attr);
  console::go_to(cell_column(b), cell_row(f));
  console::print("%s", text);
}

void draw_palette() {
  ui::draw_box(ui::box_shadow, kPaletteLeft, kPaletteTop, kPaletteRight, kPaletteBottom, ui::colour(963),
               ui::message(line::palette_title));
  for (int b = 0; b < kBackgrounds; ++b)
    for (int f = 0; f < kForegrounds; ++f) show_cell(b, f, " x ", 16 * b + f);
}

void draw_sample(int g, int attr) {
  ui::draw_box(ui::box_shadow, kSampleLeft, kSampleTop, kSampleRight, kSampleBottom, attr,
               ui::message(line::colour_group_title_first + g));
  console::set_attribute(attr);
  console::go_to(kSampleLeft + 2, kSampleTop + 2);
  console::print("%s", ui::message(line::palette_title));
  console::go_to(kSampleLeft + 2, kSampleTop + 3);
  console::print("%s", ui::message(line::colour_entry_label));
}

// The palette for entry k of group g: the entry's colour follows the
// cursor at once. Enter keeps it and writes the record; Esc ends without
// writing (the colour stays in memory).
void choose_colour(int g, int k) {
  draw_palette();
  // The background comes from bits 4 to 6 and the foreground from the low four bits, so bit 7 is
  // dropped: a byte of 0x9E gives b 1 and f 14 and is stored back as 0x1E.
  int b = (colour_byte(g, k) >> 4) & 0x07;
  int f = colour_byte(g, k) & 0x0F;
  for (;;) {
    const int attr = 16 * b + f;
    // The byte changes before the key is read, so on Esc the colour under the cursor stays in
    // memory without being written.
    colour_byte(g, k) = static_cast<std::uint8_t>(attr);
    show_entry(g, k, attr);
    // The cursor's cell is marked "[x]" with the blink bit added; that mark is taken off again
    // below before the cursor moves.
    show_cell(b, f, "[x]", attr | kBlink);
    draw_sample(g, attr);
    console::go_to(cell_column(b) + 1, cell_row(f));
    const int key = ui::read_key();
    show_cell(b, f, " x ", attr);
    if (key == ui::key::up) {
      f = f == 0 ? kForegrounds - 1 : f - 1;
    } else if (key == ui::key::down) {
      f = f == kForegrounds - 1 ? 0 : f + 1;
    } else if (key == kCtrlBackslash) {
      b = b == kBackgrounds - 1 ? 0 : b + 1;
    } else if (key == kCtrlY) {
      b = b == 0 ? kBackgrounds - 1 : b - 1;
    } else if (key == ui::key::enter) {
      console::set_attribute(ui::colour(1022));
      // Before the write, group 0 draws the header again and groups 0 and 1 draw the banner again.
      if (g == 0) ui::draw_header();
      if (g <= 1) show_settings_banner();
      write_company_record();
      return;
    } else if (key == ui::key::esc) {
      return;
    }
  }
}

}  // namespace

void set_monochrome() {
  // The display mode is set in the record before the palette is written, and the result of the
  // write goes to report_write.
  ui::company_record.display_mode = records::DisplayMode::monochrome;
  report_write(app::write_colour_palette(state().files.company, records::DisplayMode::monochrome));
}

void init_colours() {
  ui::company_record.display_mode = records::DisplayMode::colour;
  report_write(app::write_colour_palette(state().files.company, records::DisplayMode::colour));
}

void edit_colour_group(int g) {
  ui::draw_box(ui::box_shadow, kGroupLeft, kGroupTop, kGroupRight, kGroupBottom, ui::colour(970),
               ui::message(line::colour_group_title_first + g));
  for (int k = 0; k < kEntries; ++k) show_entry(g, k, colour_byte(g, k));

  // A reference, so an Enter stores the entry for the next time the group opens, while Esc leaves
  // the stored entry unchanged.
  int& last_edited = state().group_entry[static_cast<std::size_t>(g)];
  int k = last_edited;
  for (;;) {
    // The entry under the cursor is shown with the blink bit added, and the line below shows it
    // plainly again after the key.
    show_entry(g, k, colour_byte(g, k) | kBlink);
    console::go_to(kEntryColumn + 1, kGroupTop + 1 + k);
    const int key = ui::read_key();
    show_entry(g, k, colour_byte(g, k));
    if (key == ui::key::up) {
      k = k == 0 ? kEntries - 1 : k - 1;
    } else if (key == ui::key::down) {
      k = k == kEntries - 1 ? 0 : k + 1;
    } else if (key == ui::key::esc) {
      return;
    } else if (key == ui::key::enter) {
      last_edited = k;
      choose_colour(g, k);
      return;
    }
  }
}

void edit_colours() {
  int& entry = state().colour_entry;
  for (;;) {
    const int chosen = ui::pick_list_from_lines(ui::box_shadow, kMenuLeft, kMenuTop, ui::colour(969), kMenuTexts,
                                                entry, line::colour_menu_title);
    // Esc, or any result below 1, ends the menu; of the rest only 1, 2 and 4 to 7 run anything.
    if (chosen < 1) return;
    // The choice is remembered before it runs, so the list opens again on it.
    entry = chosen;
    if (chosen == 1) {
      set_monochrome();
    } else if (chosen == 2) {
      init_colours();
    } else if (chosen >= 4 && chosen <= 7) {
      edit_colour_group(chosen - 4);
    }
  }
}

}  // namespace settings
