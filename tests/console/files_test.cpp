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
#include <string>
#include <vector>

#include "console/directory_changes.h"
#include "console/directory_listing.h"
#include "console/disk_sync.h"
#include "console/drive_paths.h"
#include "console/file_replacement.h"
#include "console/file_streams.h"
#include "console/printer.h"
#include "console/record_file.h"
#include "support/temp_dir.h"

namespace {

using test_support::read_file;
using test_support::TempDir;
using test_support::write_file;

// The drive letter is read without regard to case. No prefix and C: give the bare name, relative
// to the working directory. B: is joined to the directory in its variable. A: with its variable
// unset, a letter without a colon, a digit and a trailing slash all give no path. B's variable is
// removed at the end so later tests see no drive B.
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
  // The name part and the number are joined as they stand, so "DITTA." and "001" give DITTA.001.
  for (const auto& c : cases) EXPECT_EQ(console::data_file_path(c.prefix, "DITTA.", "001"), c.path) << c.prefix;
  ::unsetenv("TAVIRO_DRIVE_B");
}

// The file is written in lower case and asked for in upper case: open finds it, and name() gives
// the spelling on disk. open_file is checked the same way with mixed case.
TEST(Files, OpenFindsANameWrittenInAnotherCase) {
  TempDir dir;
  write_file(dir.file("masdat.001"), "abc");
  console::RecordFile f;
  ASSERT_TRUE(f.open(dir.file("MASDAT.001"), "rb"));
  char buf[3];
  long got = 0;
  EXPECT_TRUE(f.read_at(0, buf, 3, got));
  EXPECT_EQ(got, 3);
  EXPECT_EQ(std::string(buf, 3), "abc");
  EXPECT_EQ(f.name(), "masdat.001") << "the name as on disk";
  // A name that matches no file in any case fails, and "rb+" does not create it.
  EXPECT_FALSE(console::RecordFile().open(dir.file("VOSKNA.001"), "rb+")) << "a missing file";
  std::FILE* text = nullptr;
  ASSERT_TRUE(console::open_file(dir.file("Masdat.001"), "r", text));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(console::close_file(text));
  // close_file sets the caller's stream pointer back to null.
  EXPECT_EQ(text, nullptr);
}

// Each process opens the file on its own after the fork. The parent's write is read by the child,
// and the child's write is read by the parent, with neither closing its file first, so writes are
// not kept back in a buffer of the writer.
TEST(Files, TwoProcessesSeeEachOthersRecordWrites) {
  TempDir dir;
  write_file(dir.file("DATA"), std::string(256, '\0'));
  console::RecordFile mine;
  ASSERT_TRUE(mine.open(dir.file("DATA"), "rb+"));
  ASSERT_TRUE(mine.write_at(0, "parent", 6));
  const pid_t pid = fork();
  if (pid == 0) {
    // The child keeps its own open file, reads the parent's write and
    // answers at another offset.
    console::RecordFile theirs;
    char buf[6] = {};
    long got = 0;
    const bool ok = theirs.open(dir.file("DATA"), "rb+") && theirs.read_at(0, buf, 6, got) && got == 6 &&
                    std::memcmp(buf, "parent", 6) == 0 && theirs.write_at(128, "child", 5);
    // _exit skips the exit handlers and stdio flushing that the child copied from the test
    // process; only the status tells the parent the result.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Offset 128 lies inside the 256 zero bytes written first, so the child's write does not grow
  // the file.
  char buf[5] = {};
  long got = 0;
  ASSERT_TRUE(mine.read_at(128, buf, 5, got));
  ASSERT_EQ(got, 5);
  EXPECT_EQ(std::string(buf, 5), "child");
}

TEST(Files, ShortReadsAndWriteModes) {
  TempDir dir;
  console::RecordFile f;
  ASSERT_TRUE(f.open(dir.file("NEW"), "wb+"));
  // Writing "xy" at offset 10 of a new file makes it 12 bytes long.
  EXPECT_TRUE(f.write_at(10, "xy", 2));
  long bytes = -1;
  EXPECT_TRUE(f.size(bytes));
  EXPECT_EQ(bytes, 12);
  char buf[8];
  long got = -1;
  // From offset 8 only bytes 8 to 11 exist, so 4 of the 8 asked come back; from 100 none do. Both
  // reads still succeed.
  EXPECT_TRUE(f.read_at(8, buf, 8, got)) << "the end of the file is no failure of the read";
  EXPECT_EQ(got, 4) << "only four bytes lie there";
  EXPECT_TRUE(f.read_at(100, buf, 8, got));
  EXPECT_EQ(got, 0);
  EXPECT_TRUE(f.close());
  ASSERT_TRUE(f.open(dir.file("NEW"), "rb"));
  // Reopened with "rb", a write fails, and the result names the write call and the file's base
  // name, not its full path.
  const console::IoResult refused = f.write_at(0, "z", 1);
  EXPECT_FALSE(refused) << "read-only";
  EXPECT_EQ(refused.call(), console::IoCall::write);
  EXPECT_EQ(refused.file(), "NEW");
}

TEST(Files, BytesCopiedAsideToAScratchFileGoBackInPlace) {
  TempDir dir;
  write_file(dir.file("VOSKNA.001"), "header|record one|record two");
  console::RecordFile journal;
  ASSERT_TRUE(journal.open(dir.file("VOSKNA.001"), "rb+"));
  console::RecordFile kept;
  ASSERT_TRUE(kept.open_scratch("kept journal"));
  // The arguments are source, source offset, offset in this file, and count. The 21 bytes after
  // the 7-byte "header|" go to offset 0 of the scratch file.
  ASSERT_TRUE(kept.copy_from(journal, 7, 0, 21));
  EXPECT_TRUE(journal.write_at(7, "written over and more", 21));
  EXPECT_TRUE(journal.truncate(10));
  // The journal has been overwritten and cut to 10 bytes; copying the 21 kept bytes back to offset
  // 7 grows it to 28 again and restores every byte.
  ASSERT_TRUE(journal.copy_from(kept, 0, 7, 21));
  EXPECT_EQ(read_file(dir.file("VOSKNA.001")), "header|record one|record two");
  long kept_bytes = 0;
  EXPECT_TRUE(kept.size(kept_bytes));
  EXPECT_EQ(kept_bytes, 21);

  // From offset 20 the 28-byte journal has only 8 of the 9 bytes asked. The copy fails with
  // past_end set and names the source file.
  const console::IoResult short_source = kept.copy_from(journal, 20, 0, 9);
  EXPECT_FALSE(short_source) << "the source ends after 8 bytes";
  EXPECT_TRUE(short_source.past_end());
  EXPECT_EQ(short_source.file(), "VOSKNA.001");
  console::RecordFile closed;
  // A file never opened makes a copy fail whether it is the destination or the source.
  EXPECT_FALSE(closed.copy_from(journal, 0, 0, 1));
  EXPECT_FALSE(journal.copy_from(closed, 0, 0, 1));
}

TEST(Files, ReplaceFileKeepsTheOldContentWhenItFails) {
  TempDir dir;
  const std::string path = dir.file("TASSE.001");
  write_file(path, "old");
  const console::ReplaceResult replaced = console::replace_file(path, "new content", 11);
  EXPECT_EQ(replaced.outcome(), console::Replaced::on_disk);
  // An IoResult converts to true when nothing failed, and failure() is one of these.
  EXPECT_TRUE(replaced.failure());
  EXPECT_EQ(replaced.file(), "TASSE.001");
  EXPECT_EQ(read_file(path), "new content");
  // When the directory is missing nothing is written: the outcome is not_at_all, in_place is
  // false, and the failing call is the open.
  const console::ReplaceResult refused = console::replace_file(dir.file("missing-dir/TASSE.001"), "x", 1);
  EXPECT_EQ(refused.outcome(), console::Replaced::not_at_all);
  EXPECT_FALSE(refused.in_place());
  EXPECT_EQ(refused.failure().call(), console::IoCall::open);
  // Permission bits do not stop root, so this check runs only for other users. With the directory
  // read-only the replacement fails, and the file keeps its earlier content.
  if (geteuid() != 0) {
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_FALSE(console::replace_file(path, "lost", 4));
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(read_file(path), "new content");
  }
}

TEST(Files, TextLinesReadAlikeWithLfOrCrLf) {
  TempDir dir;
  // "\r\n" and "\n" both come back as "\n", and the last line, without an end, comes back as it
  // is. Each line fits in the 16-byte buffer.
  write_file(dir.file("T"), "one\r\ntwo\nthree\r\nlast");
  std::FILE* f = nullptr;
  ASSERT_TRUE(console::open_file(dir.file("T"), "r", f));
  char buf[16];
  std::string all;
  while (console::read_text_line(buf, sizeof buf, f)) all += std::string(buf) + "|";
  EXPECT_TRUE(console::close_file(f));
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
  // The listing's order is not checked, so it is sorted by name first.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  ASSERT_EQ(entries.size(), 3u) << "ordinary files only, matched without regard to case";
  EXPECT_EQ(entries[0].name, "DITTA.001");
  // The date packs the years since 1980 from bit 9, the month from bit 5 and the day in the low
  // five bits. 28 July 2022 gives 42*512 + 7*32 + 28 = 21756.
  EXPECT_EQ(entries[0].fat_date, (2022 - 1980) * 512 + 7 * 32 + 28);
  // The time packs the hour from bit 11, the minute from bit 5 and half the seconds. 13:45:31
  // gives 13*2048 + 45*32 + 15 = 28079.
  EXPECT_EQ(entries[0].fat_time, 13 * 2048 + 45 * 32 + 15) << "seconds in steps of two";
  EXPECT_EQ(entries[1].name, "Ditta.7");
  // Midnight on 1 January 1980 is the smallest stamp: date 33, time 0.
  EXPECT_EQ(entries[1].fat_date, 0 * 512 + 1 * 32 + 1);
  EXPECT_EQ(entries[1].fat_time, 0);
  EXPECT_EQ(entries[2].name, "ditta.def");
  // A 1975 time is given that same smallest stamp.
  EXPECT_EQ(entries[2].fat_date, entries[1].fat_date) << "a time before 1980 is held at its start";
  EXPECT_EQ(entries[2].fat_time, 0);

  // A pattern that matches nothing and a missing directory both give an empty list rather than an
  // error.
  EXPECT_TRUE(console::list_files(dir.path(), "tasse.*").empty());
  EXPECT_TRUE(console::list_files(dir.file("missing"), "*").empty());
  // Ditta.7 and ditta.def do not end in ".00" followed by one character.
  EXPECT_EQ(console::list_files(dir.path(), "*.00?").size(), 3u) << "'?' stands for one character";
}

// A bare device name opens a file of that name in the working directory, so the test moves into
// its own directory and goes back at the end. An absolute path is used as given. Bytes pass
// through unchanged, escape codes included.
TEST(Files, PrinterDevicesAreFilesOrAbsolutePaths) {
  TempDir dir;
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  std::FILE* p = nullptr;
  ASSERT_TRUE(console::open_printer("lpt1", p));
  std::fputs("\x1b@report", p);
  EXPECT_TRUE(console::close_file(p));
  EXPECT_EQ(read_file(dir.file("lpt1")), "\x1b@report");
  std::FILE* q = nullptr;
  ASSERT_TRUE(console::open_printer(dir.file("other.prn"), q));
  EXPECT_TRUE(console::close_file(q));
  // An empty name fails and leaves the stream null.
  EXPECT_FALSE(console::open_printer("", q));
  EXPECT_EQ(q, nullptr);
  // A path in a missing directory fails at the open, and the result names only the last part of
  // the path.
  const console::IoResult missing = console::open_printer("/nonexistent-dir/lpt1", q);
  EXPECT_FALSE(missing);
  EXPECT_EQ(q, nullptr);
  EXPECT_EQ(missing.call(), console::IoCall::open);
  EXPECT_EQ(missing.file(), "lpt1");
  ASSERT_EQ(chdir(cwd), 0);
}

// Every failure names its call and its file, whatever the call.
TEST(Files, AFailedCallNamesTheCallAndTheFile) {
  TempDir dir;
  write_file(dir.file("MASDAT.001"), std::string(300, 'a'));
  console::RecordFile accounts;
  ASSERT_TRUE(accounts.open(dir.file("MASDAT.001"), "rb"));
  char record[256];
  long got = 0;
  console::RecordFile closed;
  ASSERT_TRUE(closed.open(dir.file("MASDAT.001"), "rb"));
  ASSERT_TRUE(closed.close());
  long bytes = -1;
  // Every call is made as the array is built, in this order. Some of them are reported under
  // another kind of call: the size of a closed file as a read, a copy into an unopened file as a
  // write with no file name, and the sync of a missing file as its open. A replacement's failure
  // names its ".new" file.
  struct Case {
    const char* what;
    console::IoResult result;
    console::IoCall call;
    const char* file;
    bool past_end;
  };
  const Case cases[] = {
      {"a missing file", console::RecordFile().open(dir.file("VOSKNA.001"), "rb+"), console::IoCall::open,
       "VOSKNA.001", false},
      {"a write to a read-only file", accounts.write_at(0, "x", 1), console::IoCall::write, "MASDAT.001", false},
      {"the size of a file no longer open", closed.size(bytes), console::IoCall::read, "MASDAT.001", false},
      {"a copy into a file not open", console::RecordFile().copy_from(accounts, 0, 0, 1), console::IoCall::write,
       "", false},
      {"a rename of a missing file", console::rename_file(dir.file("TASSE.001"), dir.file("TASSE.002")),
       console::IoCall::rename, "TASSE.001", false},
      {"a remove of a missing file", console::remove_file(dir.file("GIOTMP.001")), console::IoCall::remove,
       "GIOTMP.001", false},
      {"a sync of a missing file", console::sync_file(dir.file("NEWTASSE.002")), console::IoCall::open,
       "NEWTASSE.002", false},
      // The user is told the file whose name the sync was to keep.
      {"a sync of a missing directory", console::sync_directory_of(dir.file("gone/DITTA.002")),
       console::IoCall::sync, "DITTA.002", false},
      {"a replacement in a missing directory", console::replace_file(dir.file("gone/TASSE.002"), "x", 1).failure(),
       console::IoCall::open, "TASSE.002.new", false},
  };
  // Each result converts to false, names its call and file, has past_end clear, and its describe()
  // text contains the call's name.
  for (const Case& c : cases) {
    EXPECT_FALSE(c.result) << c.what;
    EXPECT_EQ(c.result.call(), c.call) << c.what;
    EXPECT_EQ(c.result.file(), c.file) << c.what;
    EXPECT_EQ(c.result.past_end(), c.past_end) << c.what;
    EXPECT_NE(c.result.describe().find(console::io_call_name(c.call)), std::string::npos) << c.what;
  }
  // A failed directory sync names the file in file(), but path() keeps the directory, with a
  // trailing slash, and on_directory is set.
  const console::IoResult directory_synced = console::sync_directory_of(dir.file("gone/DITTA.002"));
  EXPECT_TRUE(directory_synced.on_directory()) << "the failed call's path stays the directory's";
  EXPECT_EQ(directory_synced.path(), dir.file("gone") + "/");
  // The size call on the closed file set bytes to 0 over the -1 given before it.
  EXPECT_EQ(bytes, 0) << "no size told for a file no longer open";
  // The file holds 300 bytes, so a 256-byte read from offset 256 gets 44 and still succeeds.
  EXPECT_TRUE(accounts.read_at(256, record, sizeof record, got)) << "a short read at the end is no failure";
  EXPECT_EQ(got, 44);
}

// A stream tells at its close whether everything written to it reached
// the file, and names the file.
TEST(Files, AStreamWhoseWriteFailedFailsAtItsClose) {
  std::FILE* full = nullptr;
  // Every write to /dev/full fails for lack of space. The failure can stay in the stream's buffer
  // until the close, which reports it as a write, names "full" and sets the pointer to null.
  ASSERT_TRUE(console::open_file("/dev/full", "w", full));
  std::fputs("a line that cannot be written\n", full);
  const console::IoResult closed = console::close_file(full);
  EXPECT_FALSE(closed);
  EXPECT_EQ(closed.call(), console::IoCall::write);
  EXPECT_EQ(closed.file(), "full");
  EXPECT_EQ(full, nullptr);
  std::FILE* nothing = nullptr;
  // A null stream counts as closed without failure.
  EXPECT_TRUE(console::close_file(nothing)) << "no stream, nothing to close";
}

TEST(Files, AStreamReadStraightGivesItsBytesAndAFailedReadFailsAtItsClose) {
  TempDir dir;
  std::string text;
  // The text grows past 100000 bytes, more than one 65536-byte piece, so the loop must read more
  // than once.
  for (int i = 0; text.size() < 100000; ++i) text += "line " + std::to_string(i) + "\n";
  write_file(dir.file("lines.txt"), text);
  std::FILE* file = nullptr;
  ASSERT_TRUE(console::open_file(dir.file("lines.txt"), "r", file));
  std::string read;
  std::vector<char> piece(65536);
  // got starts at 1 only to enter the loop, which ends on the first read that gives 0 bytes.
  for (long got = 1; got > 0;) {
    ASSERT_TRUE(console::read_stream(file, piece.data(), piece.size(), got));
    read.append(piece.data(), static_cast<std::size_t>(got));
  }
  EXPECT_EQ(read, text);
  EXPECT_TRUE(console::close_file(file));

  // A directory opens but cannot be read.
  ASSERT_TRUE(console::open_file(dir.path(), "r", file));
  long got = -1;
  // The directory read fails as a read with 0 bytes, and close_file later reports that same read
  // failure.
  const console::IoResult failed = console::read_stream(file, piece.data(), piece.size(), got);
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.call(), console::IoCall::read);
  EXPECT_EQ(got, 0);
  const console::IoResult closed = console::close_file(file);
  EXPECT_FALSE(closed) << "the close reports the failed read";
  EXPECT_EQ(closed.call(), console::IoCall::read);
}

}  // namespace
