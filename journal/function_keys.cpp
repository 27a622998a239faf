#include "journal/function_keys.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/startup.h"
#include "console/file_lookup.h"
#include "console/file_streams.h"
#include "journal/vosk_lines.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace journal {

console::IoResult read_function_key_labels(const std::string& path, FunctionKeyLabels& labels) {
  std::FILE* file = nullptr;
  if (console::IoResult opened = console::open_file(path, "r", file); !opened) return opened;
  for (auto& label : labels) label.fill('\0');
  std::string line;
  int index = 0;
  int ch = 0;
  bool line_open = false;
  auto store = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::snprintf(labels[static_cast<std::size_t>(index)].data(), kLabelSize, "%s", line.c_str());
    ++index;
    line.clear();
    line_open = false;
  };
  while (index < kFunctionKeyLabels && (ch = std::fgetc(file)) != EOF) {
    if (ch == '\n') {
      store();
    } else {
      // A NUL would end the label early; it stands for nothing a user typed.
      if (ch != '\0' && line.size() < 256) line.push_back(static_cast<char>(ch));
      line_open = true;
    }
  }
  if (line_open && index < kFunctionKeyLabels) store();  // a last line without its newline
  return console::close_file(file);
}

console::IoResult write_default_function_keys(const std::string& path) {
  std::FILE* file = nullptr;
  if (console::IoResult opened = console::open_file(path, "w+", file); !opened) return opened;
  for (const char* format : {"F%d\n", "f%d\n", "CTRL-F%d\n", "Alt-F%d\n"})
    for (int k = 1; k <= 10; ++k) std::fprintf(file, format, k);
  // A failed write shows at the close.
  return console::close_file(file);
}

app::ProgramEnd load_function_key_labels(FunctionKeyLabels& labels) {
  const console::IoResult read = read_function_key_labels(kFunctionKeyFile, labels);
  // A file that opened but failed part-way keeps the labels read so far:
  // they only save typing, and the user's file is never replaced by the
  // default texts for it.
  if (read || read.call() != console::IoCall::open) return {};
  // Only a missing file is made anew: one that is there and cannot be
  // opened holds the user's own texts, which the defaults must not replace.
  if (console::file_exists(console::resolve_path(kFunctionKeyFile)))
    return app::fail_start_on(line::function_keys_not_read, read, app::kRefusedAtStart);
  ui::show_message(ui::message(line::function_keys_created));
  if (console::IoResult written = write_default_function_keys(kFunctionKeyFile); !written)
    return app::fail_start_on(line::function_keys_not_written, written, app::kRefusedAtStart);
  if (console::IoResult again = read_function_key_labels(kFunctionKeyFile, labels); !again)
    return app::fail_start_on(line::function_keys_not_read, again, app::kRefusedAtStart);
  return {};
}

int function_key_label_index(int key) {
  if (key >= ui::key::f(1) && key <= ui::key::f(10)) return (key - ui::key::f(1)) / 256;
  if (key >= ui::key::shift_f(1) && key <= ui::key::alt_f(10)) return (key - ui::key::shift_f(1)) / 256 + 10;
  return -1;
}

}  // namespace journal
