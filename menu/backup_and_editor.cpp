#include "menu/backup_and_editor.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/named_message.h"
#include "console/drive_paths.h"
#include "console/process.h"
#include "console/screen.h"
#include "menu/taviro_lines.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace taviro {
namespace {

constexpr int kScreenColour = 1010;
constexpr int kBoxColour = 978;
// The command text is built in a buffer of this size; the longest command,
// with a two-character drive and a three-digit number, has 23 characters.
constexpr std::size_t kCommandSize = 44;

bool is_drive_letter(char c) {
  const int letter = std::toupper(static_cast<unsigned char>(c));
  return letter == 'A' || letter == 'B';
}

bool is_company_number(std::string_view number) {
  if (number.empty() || number.size() > 3) return false;
  for (const char c : number)
    if (c < '0' || c > '9') return false;
  return true;
}

// Two drive prefixes name the same drive when their letters agree in any
// case, or when both stand for the same directory.
bool same_drive(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return a.empty() && b.empty();
  if (std::toupper(static_cast<unsigned char>(a[0])) == std::toupper(static_cast<unsigned char>(b[0]))) return true;
  const auto dir_a = console::drive_directory(a);
  const auto dir_b = console::drive_directory(b);
  if (!dir_a || !dir_b) return false;
  std::error_code error;
  return std::filesystem::equivalent(*dir_a, *dir_b, error);
}

// The explanation above the drive question.
void draw_explanation() {
  console::set_attribute(ui::colour(kScreenColour));
  console::clear_window();
  ui::draw_box(ui::box_frame, 1, 1, ui::screen_width, 6, ui::colour(kBoxColour), ui::message(line::backup_title));
  console::set_window(2, 2, ui::screen_width - 1, 5);
  for (int n = line::backup_explanation_first; n <= line::backup_explanation_last; ++n)
    console::print("%s ", ui::message(n));
  console::reset_window();
}

// The drive typed ("A:" or "B:" as typed, "A:" for Enter alone), or
// nothing for Esc.
[[nodiscard]] std::optional<std::string> ask_drive() {
  for (;;) {
    ui::status_line(line::drive_and_company);
    ui::draw_box(ui::box_frame, 35, 8, 45, 10, ui::colour(kBoxColour), ui::message(line::backup_drive));
    ui::set_edit_buffer("");
    if (ui::edit_field(ui::EditStart::empty, 40, 9, "<") == ui::key::esc) return std::nullopt;
    const char typed = ui::edit_buffer[0] != '\0' ? ui::edit_buffer[0] : 'A';
    if (is_drive_letter(typed)) return std::string{typed, ':'};
  }
}

}  // namespace

BackupCommands backup_commands(std::string_view drive, std::string_view company_number) {
  if (drive.size() != 2 || !is_drive_letter(drive[0]) || drive[1] != ':' || !is_company_number(company_number))
    return {};
  const std::string d(drive), n(company_number);
  char format[kCommandSize];
  char archive[kCommandSize];
  std::snprintf(format, sizeof format, "format %s /u /v", d.c_str());
  std::snprintf(archive, sizeof archive, "lharc A %sdura%s *.%s", d.c_str(), n.c_str(), n.c_str());
  return {format, archive};
}

int backup_to_floppy() {
  draw_explanation();
  const auto drive = ask_drive();
  if (!drive) {
    console::set_attribute(ui::colour(kScreenColour));
    return 0;
  }
  console::go_to(40, 9);
  console::print("%s", drive->c_str());
  if (same_drive(*drive, ui::path_prefix.data())) return -1;
  const BackupCommands commands = backup_commands(*drive, ui::company_number.data());
  if (commands.format.empty()) return -1;
  // The commands run in the directory of the company logged in, which is
  // the login drive's: the archive takes that company's files, wherever
  // the data directory is. A drive whose directory is gone gets none.
  const auto company_directory = console::drive_directory(ui::path_prefix.data());
  std::error_code error;
  if (!company_directory || !std::filesystem::is_directory(*company_directory, error)) {
    app::show_message_naming(line::backup_drive_missing, ui::path_prefix.data());
    return -1;
  }

  ui::set_edit_buffer("");
  console::set_attribute(ui::colour(kScreenColour));
  console::clear_window();
  // Whether the format succeeded or was cancelled, the archive is written.
  static_cast<void>(console::run_command(commands.format, *company_directory));
  console::clear_window();
  // How the archiver ended is said by its own messages on the screen.
  static_cast<void>(console::run_command(commands.archive, *company_directory));
  return 0;
}

void run_editor() {
  // Neither editor's end is reported beyond the shell's own messages.
  if (console::run_command("edit") != 0) static_cast<void>(console::run_command("RICHEDIT.EXE"));
}

}  // namespace taviro
