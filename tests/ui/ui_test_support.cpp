/*
 * Test support for the screen and input routines. start_console installs an in-memory key-script
 * backend that throws ScriptUsedUp once the script runs out. The hooked variant wraps that backend
 * so bell, pause and suspend go to test callbacks. SnapshotConsole has the backend write <Screen>
 * snapshots to a temporary file and parses them back into code-page-850 rows and attributes. The
 * free helpers read cells straight from the console. UiTest resets the library globals and points
 * the global profile at its own copy, restoring the earlier pointer in TearDown.
 */
#include "ui_test_support.h"

#include <cstdio>
#include <cstring>

#include <unistd.h>

#include <fstream>

#include "console/console.h"
#include "console/cp850.h"
#include "console/script_backend.h"
#include "ui/globals.h"
#include "ui/menu_bar.h"
#include "ui/message_table.h"

namespace ui_test {

// A routine that asks for more keys than the script holds throws instead of waiting for input.
void start_console(const std::string& script) {
  console::init_with_backend("test",
                             console::make_memory_script_backend(script, [] { throw ScriptUsedUp{}; }));
}

namespace {

// Reads are forwarded to the wrapped backend. Bell, pause and suspend go only to the hooks, and do
// nothing when a hook is unset.
class HookedBackend : public console::Backend {
 public:
  HookedBackend(std::unique_ptr<console::Backend> inner, ConsoleHooks hooks)
      : inner_(std::move(inner)), hooks_(std::move(hooks)) {}
  int read_byte() override { return inner_->read_byte(); }
  bool key_available() override { return inner_->key_available(); }
  void bell() override {
    if (hooks_.on_bell) hooks_.on_bell();
  }
  void pause(int seconds) override {
    if (hooks_.on_pause) hooks_.on_pause(seconds);
  }
  void suspend() override {
    if (hooks_.on_suspend) hooks_.on_suspend();
  }

 private:
  std::unique_ptr<console::Backend> inner_;
  ConsoleHooks hooks_;
};

}  // namespace

void start_console(const std::string& script, ConsoleHooks hooks) {
  console::init_with_backend(
      "test", std::make_unique<HookedBackend>(
                  console::make_memory_script_backend(script, [] { throw ScriptUsedUp{}; }),
                  std::move(hooks)));
}

// Columns are 1-based and inclusive: from 3 to 5 is substr(2, 3).
std::string Snapshot::row(int y, int from, int to) const {
  return rows[static_cast<std::size_t>(y - 1)].substr(static_cast<std::size_t>(from - 1),
                                                      static_cast<std::size_t>(to - from + 1));
}

int Snapshot::attr(int x, int y) const {
  return attrs[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
}

// mkstemp only reserves a unique name. The descriptor is closed and the backend writes the file by
// name.
SnapshotConsole::SnapshotConsole(const std::string& script) {
  char pattern[] = "/tmp/ui_screen_XXXXXX";
  const int fd = mkstemp(pattern);
  if (fd >= 0) ::close(fd);
  screen_file_ = pattern;
  console::ScriptBackendOptions options;
  options.screen_file = screen_file_;
  // Without attributes, snapshots() would find no attribute lines to parse.
  options.with_attributes = true;
  options.on_script_end = [] { throw ScriptUsedUp{}; };
  console::init_with_backend(
      "test", std::make_unique<console::ScriptBackend>(
                  std::make_unique<console::MemoryScriptSource>(script), std::move(options)));
}

SnapshotConsole::~SnapshotConsole() { ::unlink(screen_file_.c_str()); }

// Each snapshot is a line starting "@@ ", with an optional " bells=N". Next come kScreenRows UTF-8
// text lines, mapped back to CP850 with '?' for unmappable characters. Then come kScreenRows lines
// of two hex digits per cell, so "1E07" gives {0x1E, 0x07}. Lines before a header are skipped.
std::vector<Snapshot> SnapshotConsole::snapshots() const {
  std::vector<Snapshot> result;
  std::ifstream in(screen_file_);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("@@ ", 0) != 0) continue;
    Snapshot shot;
    if (const auto at = line.find(" bells="); at != std::string::npos)
      shot.bells = std::stoi(line.substr(at + 7));
    for (int y = 0; y < console::kScreenRows && std::getline(in, line); ++y) {
      std::string bytes;
      std::string_view rest(line);
      char32_t ch = 0;
      // decode_utf8 returns the number of bytes it used. A return of 0 ends the row.
      while (const int used = console::decode_utf8(rest, ch)) {
        const int b = console::unicode_to_cp850(ch);
        bytes += static_cast<char>(b < 0 ? '?' : b);
        rest.remove_prefix(static_cast<std::size_t>(used));
      }
      shot.rows.push_back(bytes);
    }
    for (int y = 0; y < console::kScreenRows && std::getline(in, line); ++y) {
      std::vector<int> attrs;
      // A trailing single hex digit is dropped.
      for (std::size_t i = 0; i + 1 < line.size(); i += 2)
        attrs.push_back(std::stoi(line.substr(i, 2), nullptr, 16));
      shot.attrs.push_back(attrs);
    }
    result.push_back(shot);
  }
  return result;
}

void fill_screen(char ch, int attr) {
  const console::Cell cell{static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(attr)};
  const std::vector<console::Cell> row(console::kScreenColumns, cell);
  for (int y = 1; y <= console::kScreenRows; ++y)
    console::put_cells(1, y, row.data(), console::kScreenColumns);
}

std::string row_text(int y) { return row_text(y, 1, console::kScreenColumns); }

std::string row_text(int y, int from, int to) {
  std::string text;
  for (int x = from; x <= to; ++x) text += static_cast<char>(console::cell_at(x, y).ch);
  return text;
}

std::vector<int> row_attributes(int y, int from, int to) {
  std::vector<int> attrs;
  for (int x = from; x <= to; ++x) attrs.push_back(console::cell_at(x, y).attr);
  return attrs;
}

// Row-major order, so same_cells compares cell by cell at the same positions.
std::vector<console::Cell> screen_cells() {
  std::vector<console::Cell> cells;
  for (int y = 1; y <= console::kScreenRows; ++y)
    for (int x = 1; x <= console::kScreenColumns; ++x) cells.push_back(console::cell_at(x, y));
  return cells;
}

bool same_cells(const std::vector<console::Cell>& a, const std::vector<console::Cell>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].ch != b[i].ch || a[i].attr != b[i].attr) return false;
  return true;
}

// Colours 960 to 1023 fill colours[0] to colours[63], so colour 960 gets attribute 0x01. Setting
// count to kMessageSlots makes every message slot count as present. The console starts last on an
// empty script, so any key read throws.
void UiTest::SetUp() {
  ui::company_record = records::CompanyRecord{};
  for (int k = 960; k <= 1023; ++k)
    ui::company_record.colours[k - 960] = static_cast<std::uint8_t>(test_colour(k));
  ui::message_table() = ui::MessageTable{};
  ui::message_table().count = ui::kMessageSlots;
  // The earlier pointer is kept so TearDown can restore it.
  saved_profile_ = ui::screen_profile_in_use;
  profile_ = ui::ScreenProfile{};
  ui::screen_profile_in_use = &profile_;
  ui::help_command.fill('\0');
  ui::set_edit_buffer("");
  ui::screen_width = 96;
  ui::screen_height = 25;
  ui::place_menu_cursor(1);
  start_console("");
}

void UiTest::TearDown() { ui::screen_profile_in_use = saved_profile_; }

// snprintf cuts the text to kMessageSlotSize - 1 bytes and always ends it with a NUL.
void UiTest::set_message(int n, const char* text) {
  std::snprintf(ui::message_table().lines[static_cast<std::size_t>(n)].data(), ui::kMessageSlotSize,
                "%s", text);
}

// The profile is copied into the fixture, so the global pointer stays valid for the whole test
// whatever the argument's lifetime.
void UiTest::use_profile(const ui::ScreenProfile& profile) {
  profile_ = profile;
  ui::screen_profile_in_use = &profile_;
}

}  // namespace ui_test
