/*
 * Loads and rewrites the menu text file named by the stem plus a language code, stores single
 * texts in the shared message table, and tests keys against the yes letter. Saving writes every
 * slot, one per line, to the file named by text_language.
 */
#include "menu/menu_texts.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "app/failed_call.h"
#include "app/message_texts.h"
#include "app/program_profile.h"
#include "app/startup.h"
#include "console/file_replacement.h"
#include "console/screen.h"
#include "menu/taviro_lines.h"
#include "menu/taviro_state.h"
#include "ui/message_table.h"

namespace taviro {
namespace {

constexpr const char* kTextStem = "TAVIRO.";

bool is_language_code(std::string_view language) {
  // Only one to three letters or digits pass, so "ENG" names a file and an empty or longer code
  // ends the program as a missing file.
  if (language.empty() || language.size() > 3) return false;
  for (unsigned char c : language)
    if (!std::isalnum(c)) return false;
  return true;
}

}  // namespace

app::ProgramEnd load_menu_texts(std::string_view language) {
  const app::StartupProfile& s = app::startup_profile();
  if (!is_language_code(language) ||
      !app::load_message_table(kTextStem + std::string(language), s.text_buffer_size, ui::message_table()))
    return app::fail_text_missing(language);
  return {};
}

app::ProgramEnd save_menu_texts() {
  std::string text;
  for (int n = 0; n < ui::kMessageSlots; ++n) {
    text += ui::message(n);
    text += '\n';
  }
  const std::string name = kTextStem + std::string(text_language.data());
  const console::ReplaceResult saved = console::replace_file(name, text.data(), text.size());
  // A result not in place means the old file stays. A false result that is in place means the new
  // file took the name but the directory did not reach the disk, which is only reported.
  if (!saved.in_place()) {
    app::show_failed_call(line::menu_texts_not_saved, saved.failure());
    console::set_attribute(15);
    return app::ProgramEnd::with_status(-1);
  }
  if (!saved) app::show_failed_call(line::replaced_not_on_disk, saved.failure(), app::FailureKind::replaced_not_on_disk);
  return {};
}

void set_menu_text(int n, std::string_view text) {
  if (n < 0 || n >= ui::kMessageSlots) return;
  auto& table = ui::message_table();
  auto& slot = table.lines[static_cast<std::size_t>(n)];
  slot.fill('\0');
  // One short of the slot size, so the zero fill above always leaves a terminating NUL.
  const std::size_t length = std::min(text.size(), slot.size() - 1);
  std::memcpy(slot.data(), text.data(), length);
  if (table.count <= n) {
    // Slots between the old end and n were never loaded: empty texts.
    for (int i = table.count; i < n; ++i) table.lines[static_cast<std::size_t>(i)].fill('\0');
    table.count = n + 1;
  }
}

bool is_yes_key(int key) {
  // Keys outside 1 to 255 are refused before toupper, which accepts only unsigned char values or
  // EOF.
  if (key <= 0 || key > 255) return false;
  const int upper = std::toupper(key);
  return upper == static_cast<unsigned char>(ui::message(line::yes_letter)[0]) && upper != 0;
}

}  // namespace taviro
