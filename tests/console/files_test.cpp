// Drives, data file names, case-insensitive names, record files shared by
// two processes, bytes kept aside in a scratch file, safe replacement, CRLF
// text and directory listings.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "console/files.h"
#include "console/printer.h"
#include "support/temp_dir.h"

namespace {

using test_support::read_file;
using test_support::TempDir;
using test_support::write_file;

TEST(Files, DrivePrefixesMapToDirectories) {
  ::unsetenv("TAVIRO_DRIVE_A");
  ::setenv("TAVIRO_DRIVE_B", "/floppy/b", 1);
  struct Case {
    const char* prefix;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"", "DITTA.001"},       {"C:", "DITTA.001"}, {"c:", "DITTA.001"},
      {"B:", "/floppy/b/DITTA.001"}, {"A:", std::nullopt}, {"C", std::nullopt},
      {"1:", std::nullopt},    {"C:/", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(console::data_file_path(c.prefix, "DITTA.", "001"), c.path) << c.prefix;
  ::unsetenv("TAVIRO_DRIVE_B");
}

TEST(Files, OpenFindsANameWrittenInAnotherCase) {
  TempDir dir;
  write_file(dir.file("masdat.001"), "abc");
  console::RecordFile f;
  ASSERT_TRUE(f.open(dir.file("MASDAT.001"), "rb"));
  char buf[3];
  EXPECT_EQ(f.read_at(0, buf, 3), 3);
  EXPECT_EQ(std::string(buf, 3), "abc");
  EXPECT_FALSE(console::RecordFile().open(dir.file("VOSKNA.001"), "rb+")) << "a missing file";
  std::FILE* text = console::open_file(dir.file("Masdat.001"), "r");
  ASSERT_NE(text, nullptr);
  std::fclose(text);
}

TEST(Files, TwoProcessesSeeEachOthersRecordWrites) {
  TempDir dir;
  write_file(dir.file("DATA"), std::string(256, '\0'));
  console::RecordFile mine;
  ASSERT_TRUE(mine.open(dir.file("DATA"), "rb+"));
  ASSERT_EQ(mine.write_at(0, "parent", 6), 6);
  const pid_t pid = fork();
  if (pid == 0) {
    // The child keeps its own open file, reads the parent's write and
    // answers at another offset.
    console::RecordFile theirs;
    char buf[6] = {};
    const bool ok = theirs.open(dir.file("DATA"), "rb+") && theirs.read_at(0, buf, 6) == 6 &&
                    std::memcmp(buf, "parent", 6) == 0 && theirs.write_at(128, "child", 5) == 5;
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  char buf[5] = {};
  ASSERT_EQ(mine.read_at(128, buf, 5), 5);
  EXPECT_EQ(std::string(buf, 5), "child");
}

TEST(Files, ShortReadsAndWriteModes) {
  TempDir dir;
  console::RecordFile f;
  ASSERT_TRUE(f.open(dir.file("NEW"), "wb+"));
  EXPECT_EQ(f.write_at(10, "xy", 2), 2);
  EXPECT_EQ(f.size(), 12);
  char buf[8];
  EXPECT_EQ(f.read_at(8, buf, 8), 4) << "only four bytes lie there";
  EXPECT_EQ(f.read_at(100, buf, 8), 0);
  EXPECT_EQ(f.close(), 0);
  ASSERT_TRUE(f.open(dir.file("NEW"), "rb"));
  EXPECT_EQ(f.write_at(0, "z", 1), -1) << "read-only";
}

TEST(Files, BytesCopiedAsideToAScratchFileGoBackInPlace) {
  TempDir dir;
  write_file(dir.file("VOSKNA.001"), "header|record one|record two");
  console::RecordFile journal;
  ASSERT_TRUE(journal.open(dir.file("VOSKNA.001"), "rb+"));
  console::RecordFile kept;
  ASSERT_TRUE(kept.open_scratch());
  ASSERT_TRUE(kept.copy_from(journal, 7, 0, 21));
  EXPECT_EQ(journal.write_at(7, "written over and more", 21), 21);
  EXPECT_TRUE(journal.truncate(10));
  ASSERT_TRUE(journal.copy_from(kept, 0, 7, 21));
  EXPECT_EQ(read_file(dir.file("VOSKNA.001")), "header|record one|record two");
  EXPECT_EQ(kept.size(), 21);

  EXPECT_FALSE(kept.copy_from(journal, 20, 0, 9)) << "the source ends after 8 bytes";
  console::RecordFile closed;
  EXPECT_FALSE(closed.copy_from(journal, 0, 0, 1));
  EXPECT_FALSE(journal.copy_from(closed, 0, 0, 1));
}

TEST(Files, ReplaceFileKeepsTheOldContentWhenItFails) {
  TempDir dir;
  const std::string path = dir.file("TASSE.001");
  write_file(path, "old");
  EXPECT_TRUE(console::replace_file(path, "new content", 11));
  EXPECT_EQ(read_file(path), "new content");
  EXPECT_FALSE(console::replace_file(dir.file("missing-dir/TASSE.001"), "x", 1));
  if (geteuid() != 0) {
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_FALSE(console::replace_file(path, "lost", 4));
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(read_file(path), "new content");
  }
}

TEST(Files, TextLinesReadAlikeWithLfOrCrLf) {
  TempDir dir;
  write_file(dir.file("T"), "one\r\ntwo\nthree\r\nlast");
  std::FILE* f = console::open_file(dir.file("T"), "r");
  ASSERT_NE(f, nullptr);
  char buf[16];
  std::string all;
  while (console::read_text_line(buf, sizeof buf, f)) all += std::string(buf) + "|";
  std::fclose(f);
  EXPECT_EQ(all, "one\n|two\n|three\n|last|");
}

TEST(Files, ListingGivesMatchingFilesWithPackedWriteTimes) {
  TempDir dir;
  for (const char* name : {"DITTA.001", "ditta.def", "Ditta.7", "DITTA", "MASDAT.001", "XDITTA.002", ".ditta.003"})
    write_file(dir.file(name), "x");
  std::filesystem::create_directory(dir.file("DITTA.DIR"));
  test_support::set_write_time(dir.file("DITTA.001"), 2022, 7, 28, 13, 45, 31);
  test_support::set_write_time(dir.file("ditta.def"), 1975, 6, 1, 12, 0, 0);
  test_support::set_write_time(dir.file("Ditta.7"), 1980, 1, 1, 0, 0, 0);

  auto entries = console::list_files(dir.path(), "ditta.*");
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  ASSERT_EQ(entries.size(), 3u) << "ordinary files only, matched without regard to case";
  EXPECT_EQ(entries[0].name, "DITTA.001");
  EXPECT_EQ(entries[0].fat_date, (2022 - 1980) * 512 + 7 * 32 + 28);
  EXPECT_EQ(entries[0].fat_time, 13 * 2048 + 45 * 32 + 15) << "seconds in steps of two";
  EXPECT_EQ(entries[1].name, "Ditta.7");
  EXPECT_EQ(entries[1].fat_date, 0 * 512 + 1 * 32 + 1);
  EXPECT_EQ(entries[1].fat_time, 0);
  EXPECT_EQ(entries[2].name, "ditta.def");
  EXPECT_EQ(entries[2].fat_date, entries[1].fat_date) << "a time before 1980 is held at its start";
  EXPECT_EQ(entries[2].fat_time, 0);

  EXPECT_TRUE(console::list_files(dir.path(), "tasse.*").empty());
  EXPECT_TRUE(console::list_files(dir.file("missing"), "*").empty());
  EXPECT_EQ(console::list_files(dir.path(), "*.00?").size(), 3u) << "'?' stands for one character";
}

TEST(Files, PrinterDevicesAreFilesOrAbsolutePaths) {
  TempDir dir;
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  std::FILE* p = console::open_printer("lpt1");
  ASSERT_NE(p, nullptr);
  std::fputs("\x1b@report", p);
  std::fclose(p);
  EXPECT_EQ(read_file(dir.file("lpt1")), "\x1b@report");
  std::FILE* q = console::open_printer(dir.file("other.prn"));
  ASSERT_NE(q, nullptr);
  std::fclose(q);
  EXPECT_EQ(console::open_printer(""), nullptr);
  EXPECT_EQ(console::open_printer("/nonexistent-dir/lpt1"), nullptr);
  ASSERT_EQ(chdir(cwd), 0);
}

}  // namespace
