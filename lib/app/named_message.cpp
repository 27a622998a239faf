#include "app/named_message.h"

#include "ui/message_table.h"
#include "ui/messages.h"

namespace app {

std::string message_naming(int line, std::string_view name) {
  std::string text = line >= 0 ? ui::message(line) : "";
  if (!name.empty()) text.append(" ").append(name);
  return text;
}

void show_message_naming(int line, std::string_view name) { ui::show_message(message_naming(line, name).c_str()); }

}  // namespace app
