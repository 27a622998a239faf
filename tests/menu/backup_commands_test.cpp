// The command lines of the backup: built from the drive and the company
// number only when both are what they must be, so that nothing typed can
// add to what the command interpreter runs.
#include <gtest/gtest.h>

#include <string>

#include "menu/backup_and_editor.h"

namespace {

TEST(BackupCommands, AreBuiltFromADiskDriveAndACompanyNumber) {
  struct Case {
    std::string drive, number, format, archive;
  };
  const Case cases[] = {
      {"B:", "001", "format B: /u /v", "lharc A B:dura001 *.001"},
      {"a:", "7", "format a: /u /v", "lharc A a:dura7 *.7"},
      {"A:", "000", "format A: /u /v", "lharc A A:dura000 *.000"},
  };
  for (const auto& c : cases) {
    const auto commands = taviro::backup_commands(c.drive, c.number);
    EXPECT_EQ(commands.format, c.format);
    EXPECT_EQ(commands.archive, c.archive);
  }
}

TEST(BackupCommands, AreRefusedForAnythingElse) {
  struct Case {
    std::string drive, number;
  };
  const Case cases[] = {
      {"C:", "001"}, {"B", "001"},   {"B:x", "001"},  {";:", "001"},      {"", "001"},
      {"B:", ""},    {"B:", "1234"}, {"B:", "0 1"},   {"B:", "1;rm"},     {"B:", "$(x)"},
      {"B:", "*"},   {"B:", "-1"},   {"B:", "1\n2"},  {"B:", std::string("1\0", 2)},
  };
  for (const auto& c : cases) {
    const auto commands = taviro::backup_commands(c.drive, c.number);
    EXPECT_TRUE(commands.format.empty() && commands.archive.empty()) << c.drive << " " << c.number;
  }
}

}  // namespace
