/*
 * Tests ui::show_help and the Ctrl+End key handled in ui::read_key. The first show_help call only
 * stores the command, cut to 39 characters. A later call runs the stored command whatever its
 * argument. Ctrl+End runs the command, brings back every screen cell and the cursor, returns 0 and
 * lets the key loop go on. Each test runs in a new temporary directory holding an executable
 * "readme" script that writes its arguments to help_ran.txt. The last test runs the shipped viewer
 * itself with its output going to a file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/screen.h"
#include "ui/globals.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/screen_primitives.h"
#include "ui_test_support.h"

namespace {

namespace fs = std::filesystem;

// Reads a whole file into a string so its contents can be compared exactly.
std::string read_file(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// owner_all gives the owner read, write and execute, so the script can be started by name.
void write_executable(const fs::path& path, const std::string& text) {
  std::ofstream(path) << text;
  fs::permissions(path, fs::perms::owner_all);
}

// Runs each test in a fresh directory holding a stand-in "readme" that
// writes its arguments to help_ran.txt.
class Help : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // mkdtemp fills in the X's in place, so pattern then holds the new directory's path.
    char pattern[] = "/tmp/ui_help_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    old_dir_ = fs::current_path();
    // Changes into the new directory so that "readme" and help_ran.txt resolve there, and each
    // test starts without a leftover file.
    fs::current_path(dir_);
    write_executable(dir_ / "readme", "#!/bin/sh\necho \"$@\" > help_ran.txt\n");
  }
  void TearDown() override {
    // Leaves the directory before removing it.
    fs::current_path(old_dir_);
    fs::remove_all(dir_);
    UiTest::TearDown();
  }
  fs::path dir_;
  fs::path old_dir_;
};

TEST_F(Help, FirstCallRegistersTheCommandOnly) {
  ui::show_help("readme fendax.hlp");
  EXPECT_STREQ(ui::help_command.data(), "readme fendax.hlp");
  EXPECT_FALSE(fs::exists(dir_ / "help_ran.txt"));

  // The argument of this call is ignored; the stored command runs, passing the help file name as
  // its argument.
  ui::show_help("something else");  // runs the registered command
  EXPECT_STREQ(ui::help_command.data(), "readme fendax.hlp");
  EXPECT_EQ(read_file(dir_ / "help_ran.txt"), "fendax.hlp\n");
}

TEST_F(Help, RegisteredCommandIsCutTo39Characters) {
  const std::string long_command = "readme " + std::string(60, 'h');
  ui::show_help(long_command.c_str());
  // Only the first 39 characters of the 67-character command are kept.
  EXPECT_EQ(std::string(ui::help_command.data()), long_command.substr(0, 39));
}

TEST_F(Help, CtrlEndRunsTheHelpAndPutsBackTheWholeScreen) {
  // The viewer draws over the terminal while it runs: the stand-in backend
  // scribbles over every cell when the terminal is handed over.
  ui_test::start_console("<Ctrl-End> \"a\"", ui_test::ConsoleHooks{{}, {}, [] {
                                              const console::Cell scribble{'H', 0x4E};
                                              for (int y = 1; y <= 25; ++y)
                                                for (int x = 1; x <= 96; ++x)
                                                  console::put_cells(x, y, &scribble, 1);
                                            }});
  ui::show_help("readme fendax.hlp");
  // Every cell gets a different character and attribute pattern, so any cell restored wrongly
  // shows in the comparison.
  for (int y = 1; y <= 25; ++y) {
    console::set_attribute(0x10 + y % 7);
    console::go_to(1, y);
    for (int x = 1; x <= 96; ++x) {
      if (y == 25 && x == 96) break;  // the last cell would scroll the screen
      console::put_char('A' + (x + y) % 26);
    }
  }
  // An unusual cursor position, so that its restoring is checked too.
  console::go_to(33, 7);
  const auto before = ui_test::screen_cells();

  // Ctrl+End is consumed by read_key, which returns 0 instead of a key.
  EXPECT_EQ(ui::read_key(), 0);
  EXPECT_EQ(read_file(dir_ / "help_ran.txt"), "fendax.hlp\n");
  EXPECT_TRUE(ui_test::same_cells(ui_test::screen_cells(), before));
  EXPECT_EQ(console::cursor_x(), 33);
  EXPECT_EQ(console::cursor_y(), 7);
  EXPECT_EQ(ui::read_key(), 'a');  // the key loop goes on
}

TEST_F(Help, WithoutARegisteredCommandCtrlEndDoesNothing) {
  ui_test::start_console("<Ctrl-End>");
  // An empty command is registered, so Ctrl+End has nothing to run and no file appears.
  ui::show_help("");  // a program that registers nothing
  EXPECT_EQ(ui::read_key(), 0);
  EXPECT_EQ(ui::help_command[0], '\0');
  EXPECT_FALSE(fs::exists(dir_ / "help_ran.txt"));
}

TEST_F(Help, ShippedViewerShowsTheHelpFile) {
  // SUITE_SOURCE_DIR comes from the build and points at the sources holding the shipped files.
  const fs::path data = fs::path(SUITE_SOURCE_DIR) / "data";
  fs::copy_file(data / "readme", dir_ / "readme", fs::copy_options::overwrite_existing);
  fs::copy_file(data / "fendax.hlp", dir_ / "fendax.hlp");
  fs::permissions(dir_ / "readme", fs::perms::owner_all);
  // Not a terminal: the pager passes the text through.
  ASSERT_EQ(std::system("./readme fendax.hlp > shown.txt 2>&1 < /dev/null"), 0);
  const std::string shown = read_file(dir_ / "shown.txt");
  EXPECT_EQ(shown, read_file(data / "fendax.hlp"));
}

}  // namespace
