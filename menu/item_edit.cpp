#include "menu/item_edit.h"

#include <string>

#include "console/screen.h"
#include "menu/menu_items.h"
#include "menu/menu_texts.h"
#include "menu/taviro_lines.h"
#include "menu/taviro_state.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace taviro {
namespace {

constexpr const char* kItemMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31 characters
constexpr int kChangedMark = 0x0F;
constexpr int kRule = 0xC4;

// One text of the item, edited at its place; a change puts the mark on
// the separator row. The keys that end the edit are not looked at.
void edit_item_text(int prompt, int slot, const ItemPlace& place) {
  const std::string old_text = ui::message(slot);
  ui::status_line(prompt);
  ui::set_edit_buffer(old_text.c_str());
  ui::edit_field(ui::EditStart::from_buffer, place.x, place.y, kItemMask);
  if (old_text == ui::edit_buffer) return;
  console::set_attribute(ui::colour(978));
  console::go_to(4, 22);
  console::put_char(kChangedMark);
  set_menu_text(slot, ui::edit_buffer);
}

}  // namespace

app::ProgramEnd edit_marked_item() {
  const int k = menu_cursor;
  if (k == 0) return {};
  const ItemPlace place = item_place(k);
  edit_item_text(line::item_title_prompt, line::first_item_title + k, place);
  edit_item_text(line::item_command_prompt, line::first_item_command + k, place);
  console::set_attribute(0x70);
  print_item_title(k);
  ui::status_line(-1);
  if (app::ProgramEnd end = save_menu_texts(); end.ends()) return end;
  console::set_attribute(ui::colour(978));
  console::go_to(4, 22);
  console::put_char(kRule);
  ui::set_edit_buffer("");
  return {};
}

}  // namespace taviro
