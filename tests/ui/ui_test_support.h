// A console over an in-memory key script and a clean set of library values
// for the tests of the screen and input routines.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/screen.h"
#include "ui/screen_profile.h"

namespace ui_test {

// Thrown when a routine wants a key after the script is used up.
struct ScriptUsedUp {};

// Installs a memory script backend reading `script` (the key-script
// language of the suite) on a blank screen.
void start_console(const std::string& script);

// A script backend that lets a test look at the screen at the moments the
// routines under test ring the bell, pause or hand the terminal to a
// command (where the screen of a real terminal would be drawn over).
struct ConsoleHooks {
  std::function<void()> on_bell{};
  std::function<void(int seconds)> on_pause{};
  std::function<void()> on_suspend{};
};
void start_console(const std::string& script, ConsoleHooks hooks);

// One screen snapshot taken by a <Screen> token of the key script: its
// rows back in code page 850 bytes (96 a row) and its attributes.
struct Snapshot {
  int bells = 0;  // bells rung when it was taken
  std::vector<std::string> rows;  // rows[y - 1]
  std::vector<std::vector<int>> attrs;
  std::string row(int y, int from, int to) const;
  int attr(int x, int y) const;
};

// A console whose key script may hold <Screen> tokens: each appends a
// snapshot (with attributes) that snapshots() reads back.
class SnapshotConsole {
 public:
  explicit SnapshotConsole(const std::string& script);
  ~SnapshotConsole();
  std::vector<Snapshot> snapshots() const;

 private:
  std::string screen_file_;
};

// Fills every cell of the screen with ch in attr (without moving the
// cursor or scrolling).
void fill_screen(char ch, int attr);

// Row y (1-based) as its 96 character bytes, or columns from..to of it.
std::string row_text(int y);
std::string row_text(int y, int from, int to);
// The attributes of columns from..to of row y.
std::vector<int> row_attributes(int y, int from, int to);
// The whole screen, cells with attributes.
std::vector<console::Cell> screen_cells();
// True when both hold the same characters in the same attributes.
bool same_cells(const std::vector<console::Cell>& a, const std::vector<console::Cell>& b);

// Test colour table: colour k has attribute k - 960 + 1, so every colour
// is told apart on screen (colour 961 is 0x02, colour 1010 is 0x33 ...).
constexpr int test_colour(int k) { return k - 960 + 1; }

// Fixture: clean library values (colour table above, empty message table,
// default profile, empty help command, empty edit buffer, menu on item 1),
// a blank screen and no key script.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Sets message line n.
  static void set_message(int n, const char* text);
  // Uses the given profile for the rest of the test.
  void use_profile(const ui::ScreenProfile& profile);

  ui::ScreenProfile profile_{};

 private:
  const ui::ScreenProfile* saved_profile_ = nullptr;
};

}  // namespace ui_test
