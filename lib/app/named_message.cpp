/*
 * Appends file names to lines of the program's text file, and splits a list of names into messages
 * that each fit the message row.
 */
#include "app/named_message.h"

#include <algorithm>
#include <utility>

#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace app {

std::string message_naming(int line, std::string_view name) {
  std::string text = line >= 0 ? ui::message(line) : "";
  if (!name.empty()) text.append(" ").append(name);
  return text;
}

void show_message_naming(int line, std::string_view name) { ui::show_message(message_naming(line, name).c_str()); }

std::vector<std::string> messages_naming(int line, const std::vector<std::string>& names) {
  // The message row runs from column 41 to the screen's right edge.
  const std::size_t width = static_cast<std::size_t>(std::max(ui::screen_width - 40, 1));
  std::vector<std::string> messages;
  std::string text;
  for (const std::string& name : names) {
    // With an 80-column screen the row holds 40: a text of 11 plus a 30-character name needs 42,
    // so that name starts a new message, which repeats the line text.
    if (!text.empty() && text.size() + 1 + name.size() > width) messages.push_back(std::exchange(text, {}));
    text = text.empty() ? message_naming(line, name) : text + " " + name;
  }
  if (!text.empty()) messages.push_back(text);
  return messages;
}

}  // namespace app
