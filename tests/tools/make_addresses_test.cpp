// The address and info files of the reminder program made from their text
// source: every field of a line lands at its offset, texts in code page
// 850, and a bad line is named while both files stay as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "records/address_records.h"
#include "support/byte_fields.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

using test_support::Bytes;
using test_support::i32_at;
using test_support::read_file_bytes;
using test_support::TempDir;
using test_support::text_at;

test_support::ProgramResult make_addresses(const TempDir& dir, const std::string& source) {
  test_support::write_file(dir.file("addresses.txt"), source);
  test_support::ProgramRun run;
  run.program = "make_addresses";
  run.arguments = {dir.file("addresses.txt"), dir.path()};
  return test_support::run_program(run);
}

std::size_t at(int record, std::size_t offset) { return records::kAddressRecordSize * static_cast<std::size_t>(record) + offset; }

TEST(MakeAddresses, EveryFieldOfALineLandsInItsRecord) {
  TempDir dir;
  const std::string source =
      "# account;lines 1-6;slip 1-4;layout;info;opening;closing;info text\n"
      "\n"
      "4010;Anna Berg;Mill Lane 4;3011 Bern;;;;;;;;0;1;2;0;Customer since 2019\r\n"
      "777;Payee Bank;;Bank Street 9;IBAN 12;0100001234>;12-3456-7>;For Test Company;01-12345-6;000000123;"
      "0123456789012;3; 4 ;255;7;\n"
      "4020;Müller AG;Seestrasse 1;8002 Zürich;;;;;;;;1;1;0;0;Customer since 2019\n";
  const auto result = make_addresses(dir, source);
  ASSERT_EQ(result.exit_status, 0) << result.stderr_text;

  const Bytes a = read_file_bytes(dir.file("INDIR.DAT"));
  ASSERT_EQ(a.size(), 4u * records::kAddressRecordSize);
  EXPECT_EQ(i32_at(a, 440), 3) << "the header counts the addresses";
  EXPECT_EQ(Bytes(a.begin(), a.begin() + 440), Bytes(440, 0)) << "the header holds nothing else";
  EXPECT_EQ(Bytes(a.begin() + 444, a.begin() + records::kAddressRecordSize), Bytes(records::kAddressRecordSize - 444, 0));

  EXPECT_EQ(i32_at(a, at(1, 400)), 4010);
  EXPECT_EQ(text_at(a, at(1, 0), 32), "Anna Berg");
  EXPECT_EQ(text_at(a, at(1, 64), 32), "3011 Bern");
  EXPECT_EQ(a[at(1, 480)], 1);
  EXPECT_EQ(a[at(1, 489)], 2);

  const char* payee_lines[] = {"Payee Bank", "", "Bank Street 9", "IBAN 12", "0100001234>", "12-3456-7>"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(text_at(a, at(2, 32 * static_cast<std::size_t>(i)), 32), payee_lines[i]) << i;
  const char* slips[] = {"For Test Company", "01-12345-6", "000000123", "0123456789012"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(text_at(a, at(2, 192 + 21 * static_cast<std::size_t>(i)), 21), slips[i]) << i;
  EXPECT_EQ(i32_at(a, at(2, 400)), 777);
  EXPECT_EQ(i32_at(a, at(2, 460)), 3) << "layout";
  EXPECT_EQ(a[at(2, 480)], 4) << "info record, blanks around the number";
  EXPECT_EQ(a[at(2, 489)], 255);
  EXPECT_EQ(a[at(2, 490)], 7);
  EXPECT_EQ(i32_at(a, at(2, 440)), 0) << "only the header counts";

  EXPECT_EQ(text_at(a, at(3, 0), 32), "M\x81ller AG") << "code page 850";
  EXPECT_EQ(text_at(a, at(3, 64), 32), "8002 Z\x81rich");

  const Bytes info = read_file_bytes(dir.file("INFO.DAT"));
  ASSERT_EQ(info.size(), 5u * records::kInfoRecordSize) << "records 0 to the highest named";
  EXPECT_EQ(text_at(info, 32, 32), "Customer since 2019");
  for (int k : {0, 2, 3, 4}) EXPECT_EQ(text_at(info, 32 * static_cast<std::size_t>(k), 32), "") << k;
}

TEST(MakeAddresses, ABadLineIsNamedAndNothingIsWritten) {
  const std::string good = "4010;Anna Berg;;;;;;;;;;0;1;0;0;Info\n";
  const std::string long_text(32, 'x');
  const struct {
    const char* name;
    std::string line;
  } cases[] = {
      {"too few fields", "4020;Hill;;;;;;;;;;0;0;0;0\n"},
      {"too many fields", "4020;Hill;;;;;;;;;;0;0;0;0;;\n"},
      {"account missing", ";Hill;;;;;;;;;;0;0;0;0;\n"},
      {"account not a number", "40x;Hill;;;;;;;;;;0;0;0;0;\n"},
      {"account 0", "0;Hill;;;;;;;;;;0;0;0;0;\n"},
      {"account twice", "4010;Hill;;;;;;;;;;0;0;0;0;\n"},
      {"address line too long", "4020;" + long_text + ";;;;;;;;;;0;0;0;0;\n"},
      {"slip field too long", "4020;Hill;;;;;;" + std::string(21, 's') + ";;;;0;0;0;0;\n"},
      {"layout 4", "4020;Hill;;;;;;;;;;4;0;0;0;\n"},
      {"block 256", "4020;Hill;;;;;;;;;;0;0;256;0;\n"},
      {"negative info record", "4020;Hill;;;;;;;;;;0;-1;0;0;\n"},
      {"info text too long", "4020;Hill;;;;;;;;;;0;2;0;0;" + long_text + "\n"},
      {"another text for an info record", "4020;Hill;;;;;;;;;;0;1;0;0;Other\n"},
      {"a letter code page 850 lacks", "4020;Hill \xE2\x82\xAC;;;;;;;;;;0;0;0;0;\n"},
      {"a control character", "4020;Hill\tLtd;;;;;;;;;;0;0;0;0;\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    test_support::write_file(dir.file("INDIR.DAT"), "old addresses");
    test_support::write_file(dir.file("INFO.DAT"), "old infos");
    const auto result = make_addresses(dir, good + "# comment\n" + c.line);
    EXPECT_NE(result.exit_status, 0) << c.name;
    EXPECT_NE(result.stderr_text.find("line 3:"), std::string::npos) << c.name << ": " << result.stderr_text;
    EXPECT_EQ(test_support::read_file(dir.file("INDIR.DAT")), "old addresses") << c.name;
    EXPECT_EQ(test_support::read_file(dir.file("INFO.DAT")), "old infos") << c.name;
  }
}

TEST(MakeAddresses, AnEmptySourceGivesFilesWithoutAddresses) {
  TempDir dir;
  const auto result = make_addresses(dir, "# no customers yet\n");
  ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
  EXPECT_EQ(read_file_bytes(dir.file("INDIR.DAT")), Bytes(records::kAddressRecordSize, 0));
  EXPECT_EQ(read_file_bytes(dir.file("INFO.DAT")), Bytes(records::kInfoRecordSize, 0));
}

TEST(MakeAddresses, AnInfoFileThatCannotBeWrittenLeavesTheAddressFileAsItWas) {
  const std::string good = "4010;Anna Berg;;;;;;;;;;0;1;0;0;Info\n";
  for (const bool had_addresses : {true, false}) {
    TempDir dir;
    if (had_addresses) test_support::write_file(dir.file("INDIR.DAT"), "old addresses");
    // A directory in the info file's place: the new file cannot take its name.
    ASSERT_EQ(::mkdir(dir.file("INFO.DAT").c_str(), 0755), 0);
    const auto result = make_addresses(dir, good);
    EXPECT_NE(result.exit_status, 0) << had_addresses;
    if (had_addresses) {
      EXPECT_EQ(test_support::read_file(dir.file("INDIR.DAT")), "old addresses");
    } else {
      EXPECT_NE(::access(dir.file("INDIR.DAT").c_str(), F_OK), 0) << "no address file without its info file";
    }
  }
}

TEST(MakeAddresses, ASourceThatCannotBeReadWritesNothing) {
  TempDir dir;
  test_support::write_file(dir.file("INDIR.DAT"), "old addresses");
  test_support::write_file(dir.file("INFO.DAT"), "old infos");
  // A source whose every read fails, not one without lines.
  ASSERT_EQ(::symlink("/proc/self/mem", dir.file("addresses.txt").c_str()), 0);
  test_support::ProgramRun run;
  run.program = "make_addresses";
  run.arguments = {dir.file("addresses.txt"), dir.path()};
  const auto result = test_support::run_program(run);
  EXPECT_EQ(result.exit_status, 1) << result.stderr_text;
  EXPECT_NE(result.stderr_text.find("cannot be read; nothing was written"), std::string::npos) << result.stderr_text;
  EXPECT_EQ(test_support::read_file(dir.file("INDIR.DAT")), "old addresses");
  EXPECT_EQ(test_support::read_file(dir.file("INFO.DAT")), "old infos");
}

// The old address file is read first, so that it can be put back should
// the info file fail: when it cannot be read, that is said and nothing is
// written, whether the disk fails or the file cannot be read at all.
TEST(MakeAddresses, AnAddressFileThatCannotBeReadIsNamedAndNothingIsWritten) {
  const struct {
    const char* name;
    const char* fail_io;  // TAVIRO_FAIL_IO, or nothing
    bool unreadable;      // the address file a link to a file whose reads fail
  } cases[] = {
      {"a failing disk", "read:1", false},
      {"a file that cannot be read", nullptr, true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    if (c.unreadable) {
      ASSERT_EQ(::symlink("/proc/self/mem", dir.file("INDIR.DAT").c_str()), 0);
    } else {
      test_support::write_file(dir.file("INDIR.DAT"), "old addresses");
    }
    test_support::write_file(dir.file("INFO.DAT"), "old infos");
    test_support::write_file(dir.file("addresses.txt"), "4010;Anna Berg;;;;;;;;;;0;1;0;0;Info\n");
    test_support::ProgramRun run;
    run.program = "make_addresses";
    run.arguments = {dir.file("addresses.txt"), dir.path()};
    if (c.fail_io) run.environment["TAVIRO_FAIL_IO"] = c.fail_io;
    const auto result = test_support::run_program(run);
    EXPECT_EQ(result.exit_status, 1) << c.name << ": " << result.stderr_text;
    EXPECT_NE(result.stderr_text.find("nothing was written"), std::string::npos) << c.name << ": " << result.stderr_text;
    if (c.unreadable) {
      char target[64] = {};
      EXPECT_GT(::readlink(dir.file("INDIR.DAT").c_str(), target, sizeof target - 1), 0) << c.name;
      EXPECT_STREQ(target, "/proc/self/mem") << c.name;
    } else {
      EXPECT_NE(result.stderr_text.find("INDIR.DAT"), std::string::npos) << c.name << ": " << result.stderr_text;
      EXPECT_EQ(test_support::read_file(dir.file("INDIR.DAT")), "old addresses") << c.name;
    }
    EXPECT_EQ(test_support::read_file(dir.file("INFO.DAT")), "old infos") << c.name;
  }
}

// Each sync of the tool failed in turn, on a first source (no files yet)
// and on a second one (the files of the first in place): the address and
// info files are both old or both new, never one of each, and the message
// says which. The tool makes four syncs: the new address file, the
// directory after its rename, the new info file and the directory again.
TEST(MakeAddresses, EachFailedSyncLeavesBothFilesOldOrBothNewAndSaysWhich) {
  const std::string source = "4010;Anna Berg;;;;;;;;;;0;1;0;0;Info\n";
  enum class Files { old, fresh };
  const struct {
    const char* fail_io;
    Files files;
    int status;
    const char* said;  // on the standard error; nothing there for status 0
  } cases[] = {
      // The address file cannot reach the disk: nothing changed.
      {"sync:1", Files::old, 1, "INDIR.DAT and INFO.DAT in {dir} are as they were"},
      // The address file's name not on the disk: the info file's directory
      // sync puts both names there.
      {"sync:2", Files::fresh, 0, ""},
      // The info file cannot reach the disk: the address file is put back
      // (or removed), and that reaches the disk.
      {"sync:3", Files::old, 1, "INDIR.DAT and INFO.DAT in {dir} are as they were"},
      // The info file in its place, its name not on the disk.
      {"sync:4", Files::fresh, 1, "INDIR.DAT and INFO.DAT in {dir} are written, but may not outlast a power cut"},
      // The address file put back (or removed), but that not on the disk.
      {"sync:3,sync:5", Files::old, 1, "are as they were, but may not outlast a power cut"},
      {"sync:5", Files::fresh, 0, ""},
  };
  for (const bool second : {false, true}) {
    for (const auto& c : cases) {
      // On a first source the removal of the new address file is synced as
      // the fourth call: the put-back's own sync is not made.
      std::string fail_io = c.fail_io;
      if (!second && fail_io == "sync:3,sync:5") fail_io = "sync:3,sync:4";
      const std::string label = std::string(second ? "second source, " : "first source, ") + fail_io;
      TempDir dir;
      if (second) {
        test_support::write_file(dir.file("INDIR.DAT"), "old addresses");
        test_support::write_file(dir.file("INFO.DAT"), "old infos");
      }
      test_support::write_file(dir.file("addresses.txt"), source);
      test_support::ProgramRun run;
      run.program = "make_addresses";
      run.arguments = {dir.file("addresses.txt"), dir.path()};
      run.environment["TAVIRO_FAIL_IO"] = fail_io;
      const auto result = test_support::run_program(run);
      const bool reached = result.events.find("io-fail sync") != std::string::npos;
      EXPECT_EQ(reached, fail_io != "sync:5") << label << ": only four syncs are made\n" << result.events;
      EXPECT_EQ(result.exit_status, c.status) << label << ": " << result.stderr_text;
      std::string said = c.said;
      if (const auto at = said.find("{dir}"); at != std::string::npos) said.replace(at, 5, dir.path());
      if (said.empty()) {
        EXPECT_EQ(result.stderr_text, "") << label;
      } else {
        EXPECT_NE(result.stderr_text.find(said), std::string::npos) << label << ": " << result.stderr_text;
      }

      const bool has_addresses = ::access(dir.file("INDIR.DAT").c_str(), F_OK) == 0;
      const bool has_infos = ::access(dir.file("INFO.DAT").c_str(), F_OK) == 0;
      if (c.files == Files::fresh) {
        ASSERT_TRUE(has_addresses && has_infos) << label;
        EXPECT_EQ(read_file_bytes(dir.file("INDIR.DAT")).size(), 2u * records::kAddressRecordSize) << label;
        EXPECT_EQ(read_file_bytes(dir.file("INFO.DAT")).size(), 2u * records::kInfoRecordSize) << label;
      } else if (second) {
        EXPECT_EQ(test_support::read_file(dir.file("INDIR.DAT")), "old addresses") << label;
        EXPECT_EQ(test_support::read_file(dir.file("INFO.DAT")), "old infos") << label;
      } else {
        EXPECT_FALSE(has_addresses || has_infos) << label << ": no files before, none after";
      }
      for (const char* name : {"INDIR.DAT.new", "INFO.DAT.new"})
        EXPECT_NE(::access(dir.file(name).c_str(), F_OK), 0) << label << ": " << name << " left behind";
    }
  }
}

}  // namespace
