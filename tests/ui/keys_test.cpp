/*
 * Checks key input read from a scripted console. Each scripted key, whether quoted text or a
 * <Name> token, must come back from read_key as its code. Plain keys keep their character value,
 * and extended keys read as values with a zero low byte. An extended key can also be read in two
 * steps: console::read_key_byte returns the zero, and then read_ext_key returns the full code.
 * is_function_key is checked on the F1-F12 groups in every shift state and on neighbouring codes
 * that must not count.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "ui/keys.h"
#include "ui_test_support.h"

namespace {

// Pairs a console script with the code read_key must return for it.
struct KeyCase {
  const char* script;
  int code;
};

class Keys : public ui_test::UiTest {};

TEST_F(Keys, EveryKeyOfTheTableReadsAsItsCode) {
  const KeyCase cases[] = {
      {"\"a\"", 'a'},          {"\"Z\"", 'Z'},          {"\"\xC3\xA9\"", 0x82},  // é in code page 850
      {"<Ctrl-C>", 3},         {"<Bksp>", 8},           {"<Tab>", 9},
      {"<Ctrl-J>", 10},        {"<Enter>", 13},         {"<Ctrl-X>", 24},
      {"<Esc>", 27},           {"<Space>", 32},         {"<Del>", 127},
      {"<Home>", 0x4700},      {"<Up>", 0x4800},        {"<PgUp>", 0x4900},
      {"<Left>", 0x4B00},      {"<Right>", 0x4D00},     {"<End>", 0x4F00},
      {"<Down>", 0x5000},      {"<PgDn>", 0x5100},      {"<Ins>", 0x5200},
      {"<F1>", 0x3B00},        {"<F10>", 0x4400},       {"<Shift-F1>", 0x5400},
      {"<Shift-F10>", 0x5D00}, {"<Ctrl-F1>", 0x5E00},   {"<Ctrl-F10>", 0x6700},
      {"<Alt-F1>", 0x6800},    {"<Alt-F10>", 0x7100},   {"<F11>", 0x8500},
      {"<F12>", 0x8600},       {"<Shift-F11>", 0x8700}, {"<Shift-F12>", 0x8800},
      {"<Ctrl-F11>", 0x8900},  {"<Ctrl-F12>", 0x8A00},  {"<Alt-F11>", 0x8B00},
      {"<Alt-F12>", 0x8C00},   {"<Ctrl-Del>", 0x9300},
  };
  // Each case restarts the console with its own script, so no unread key carries over into the
  // next case; the script is printed when a case fails.
  for (const auto& c : cases) {
    ui_test::start_console(c.script);
    EXPECT_EQ(ui::read_key(), c.code) << c.script;
  }
}

TEST_F(Keys, ReadExtKeyCompletesAnExtendedKeyAfterItsZero) {
  ui_test::start_console("<Del> <PgDn>");
  // <Del> reads as 127 through read_key, but a raw byte read shows it as a zero followed by the
  // extended code ui::key::del.
  EXPECT_EQ(console::read_key_byte(), 0);
  EXPECT_EQ(ui::read_ext_key(), ui::key::del);
  EXPECT_EQ(console::read_key_byte(), 0);
  EXPECT_EQ(ui::read_ext_key(), ui::key::page_down);
}

// No fixture is needed here, because is_function_key depends only on the code it is given.
TEST(KeyCodes, FunctionKeysAreToldFromOtherExtendedKeys) {
  for (int n = 1; n <= 10; ++n) {
    // From the table, f(1)..f(10) run from 0x3B00 to 0x4400, and the shift, ctrl and alt groups
    // follow up to 0x7100.
    EXPECT_TRUE(ui::key::is_function_key(ui::key::f(n)));
    EXPECT_TRUE(ui::key::is_function_key(ui::key::shift_f(n)));
    EXPECT_TRUE(ui::key::is_function_key(ui::key::ctrl_f(n)));
    EXPECT_TRUE(ui::key::is_function_key(ui::key::alt_f(n)));
  }
  // F11 and F12 in all four shift states fill 0x8500 to 0x8C00 in steps of 0x100.
  for (int code = 0x8500; code <= 0x8C00; code += 0x100) EXPECT_TRUE(ui::key::is_function_key(code));
  // Home through Ins lie between 0x3B00 and 0x8C00, so a single range test would wrongly accept
  // them. 0x3A00, 0x4500, 0x7200 and 0x8D00 sit just outside the accepted groups.
  for (int code : {ui::key::home, ui::key::up, ui::key::page_up, ui::key::left, ui::key::right,
                   ui::key::end, ui::key::down, ui::key::page_down, ui::key::ins, ui::key::del,
                   ui::key::ctrl_del, 0x1E00 /* Alt+A */, 0x3A00, 0x4500, 0x7200, 0x8D00, int{'a'}})
    EXPECT_FALSE(ui::key::is_function_key(code)) << std::hex << code;
}

}  // namespace
