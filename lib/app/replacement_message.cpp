/*
 * Builds the program's message line with the file's name after one blank and shows it through
 * ui::show_message.
 */
#include "app/replacement_message.h"

#include <string>

#include "ui/message_table.h"
#include "ui/messages.h"

namespace app {

void show_replaced_not_on_disk(int line, std::string_view file) {
  const std::string text = std::string(ui::message(line)) + " " + std::string(file);
  ui::show_message(text.c_str());
}

}  // namespace app
