// Failures of the closing run: a temporary copy that cannot be made, a
// file of the new company that cannot be created, a missing VAT table, an
// accounts file whose header counts more accounts than the index holds.
// Whatever fails, the old company stays as it was and no half-made new
// company is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "closing/darvik_run.h"
#include "console/company_hold.h"
#include "records/vat_table.h"

namespace {

using namespace darvik_tests;

const std::string kClosing = "\"1\" " + closing_keys("C", "002", "31", "12", "2023", "2100");

TEST(ClosingFailures, ATemporaryCopyThatCannotBeMadeLeavesTheClosingWithNothingWritten) {
  DarvikDir d(sample_company());
  std::filesystem::create_directory(d.file("MASTMP.001"));  // blocks the copy
  const auto names = d.file_names();
  const auto result = d.run(kClosing + "<Screen> \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, darvik_line(28)));
  EXPECT_EQ(d.file_names(), names);
  EXPECT_EQ(last_screen(result).text(25, 1, static_cast<int>(darvik_line(13).size())), darvik_line(13))
      << "back at the menu";
}

// A copy of the chart that a stopped account sort kept stands where the
// closing makes its working copy: the closing names it, writes nothing and
// leaves it byte for byte.
TEST(ClosingFailures, ACopyOfTheChartLeftByAStoppedSortIsKeptAndNothingIsWritten) {
  DarvikDir d(sample_company());
  test_support::write_file(d.file("MASTMP.001"), "the chart of a sort that stopped");
  const auto names = d.file_names();
  const auto old_files = d.company_bytes("001");
  const auto result = d.run(kClosing + "<Screen> \"0\"");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, darvik_line(78) + " MASTMP.001"));
  EXPECT_EQ(d.file_names(), names);
  EXPECT_EQ(d.company_bytes("001"), old_files);
  EXPECT_EQ(test_support::read_file(d.file("MASTMP.001")), "the chart of a sort that stopped");
  EXPECT_EQ(last_screen(result).text(25, 1, static_cast<int>(darvik_line(13).size())), darvik_line(13))
      << "back at the menu";
}

TEST(ClosingFailures, ANewFileThatCannotBeCreatedEndsTheProgramLeavingNoHalfMadeCompany) {
  struct Case {
    const char* what;
    std::string blocked;  // a directory in the way of this working file
    std::string drive;
    int line;
  };
  const std::vector<Case> cases = {
      {"drive missing", "", "D", 29},
      {"company record", "NEWDITTA.002", "C", 29},
      {"accounts file", "NEWMASDAT.002", "C", 32},
      {"journal", "NEWVOSKNA.002", "C", 50},
  };
  for (const auto& c : cases) {
    DarvikDir d(sample_company());
    if (!c.blocked.empty()) std::filesystem::create_directory(d.file(c.blocked));
    const auto old_files = d.company_bytes("001");
    const auto names = d.file_names();
    const auto result = d.run("\"1\" " + closing_keys(c.drive, "002", "31", "12", "2023", "2100") + "\"0\"");
    EXPECT_EQ(result.exit_status, 0) << c.what;
    EXPECT_TRUE(message_shown(result, darvik_line(c.line))) << c.what;
    EXPECT_EQ(d.file_names(), names) << c.what << ": no new file, no temporary copy";
    EXPECT_EQ(d.company_bytes("001"), old_files) << c.what;
    if (c.line == 32) {
      // Before the accounts file is made, the progress box shows the copy.
      const std::string title = " " + darvik_line(45) + " ";
      const int x = 10 + 30 - static_cast<int>(darvik_line(45).size()) / 2 - 1;
      for (const auto& shot : test_support::parse_snapshots(result.screens)) {
        if (shot.reason != "pause") continue;
        EXPECT_EQ(shot.text(10, x, x + static_cast<int>(title.size()) - 1), title);
      }
    }
  }
}

TEST(ClosingFailures, ACompanyBeingReplacedStaysWholeWhenTheClosingFails) {
  DarvikDir d(sample_company());
  test_support::CompanyFixture other;
  other.company_number = "002";
  other.add_account(5555, "Kept");
  other.write(d.dir.path());
  std::filesystem::create_directory(d.file("NEWVOSKNA.002"));
  const auto other_files = d.company_bytes("002");
  const auto result =
      d.run("\"1\" \"C\" <Enter> \"002\" <Enter> \"Y\" \"31\" <Enter> \"12\" <Enter> \"2023\" <Enter> \"2100\" <Enter>");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, darvik_line(50)));
  EXPECT_EQ(d.company_bytes("002"), other_files);
  EXPECT_FALSE(d.exists("NEWMASDAT.002"));
  EXPECT_FALSE(d.exists("NEWDITTA.002"));
}

TEST(ClosingFailures, AMissingVatTableGivesTheNewCompanyAnEmptyOne) {
  DarvikDir d(sample_company());
  std::filesystem::remove(d.file("TASSE.001"));
  const auto result = d.run(kClosing + "\"0\"");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, darvik_line(72)));
  EXPECT_EQ(d.bytes("TASSE.002"), test_support::Bytes(records::kVatTableSize, 0));
  EXPECT_TRUE(d.exists("VOSKNA.002"));
}

// The number of the first `kind` call (counted from 1, as TAVIRO_FAIL_IO
// counts them) that a run made to `path` (for a rename, the name it
// renamed), from its traced file calls; 0 when none. `before`, when given,
// counts the calls of that kind made before it.
long traced_call_to(const test_support::ProgramResult& result, const std::string& kind, const std::string& path,
                    const std::string& before = {}, long* before_count = nullptr) {
  std::istringstream events(result.events);
  long calls = 0, others = 0;
  for (std::string line; std::getline(events, line);) {
    std::istringstream words(line);
    std::string program, what, call, file;
    words >> program >> what >> call >> file;
    if (what != "io") continue;
    if (call == before) ++others;
    if (call != kind) continue;
    ++calls;
    if (file != path) continue;
    if (before_count) *before_count = others;
    return calls;
  }
  return 0;
}

long traced_write_to(const test_support::ProgramResult& result, const std::string& path) {
  return traced_call_to(result, "write", path);
}

// The new VAT table belongs to the new company like its other files: one
// that cannot be written stops the closing before any name changes, and
// leaves no company 002 or the company it would replace as it was.
TEST(ClosingFailures, AVatTableThatCannotBeWrittenLeavesNoNewCompanyAndTheReplacedOneAsItWas) {
  struct Case {
    const char* what;
    bool replacing;      // company 002 exists and is confirmed
    bool write_failing;  // the write of NEWTASSE.002 fails; else its name is a directory
  };
  const std::vector<Case> cases = {
      {"a new company, the table's name taken by a directory", false, false},
      {"a new company, the table's write failing", false, true},
      {"a replaced company, the table's name taken by a directory", true, false},
      {"a replaced company, the table's write failing", true, true},
  };
  auto prepare = [](DarvikDir& d, bool replacing) {
    if (!replacing) return;
    test_support::CompanyFixture other;
    other.company_number = "002";
    other.add_account(5555, "Kept");
    other.write(d.dir.path());
  };
  for (const auto& c : cases) {
    const std::string keys = "\"1\" \"C\" <Enter> \"002\" <Enter> " + std::string(c.replacing ? "\"Y\" " : "") +
                             "\"31\" <Enter> \"12\" <Enter> \"2023\" <Enter> <Ctrl-X> \"2100\" <Enter> \"0\"";
    std::map<std::string, std::string> environment;
    DarvikDir d(sample_company());
    prepare(d, c.replacing);
    if (c.write_failing) {
      DarvikDir traced(sample_company());
      prepare(traced, c.replacing);
      const long n = traced_write_to(traced.run(keys, false, {{"TAVIRO_TRACE_IO", "1"}}), "NEWTASSE.002");
      ASSERT_GT(n, 0) << c.what << ": the closing writes its new VAT table";
      environment["TAVIRO_FAIL_IO"] = "write:" + std::to_string(n);
    } else {
      std::filesystem::create_directory(d.file("NEWTASSE.002"));
    }
    const auto names = d.file_names();
    const auto old_company = d.company_bytes("001");
    std::vector<test_support::Bytes> replaced;
    if (c.replacing) replaced = d.company_bytes("002");
    const auto result = d.run(keys, false, environment);
    EXPECT_EQ(result.exit_status, 0) << c.what;
    EXPECT_TRUE(message_shown(result, darvik_line(73) + " NEWTASSE.002")) << c.what << ": the message names the table being written";
    EXPECT_EQ(d.file_names(), names) << c.what << ": no new company file, working file or temporary copy";
    EXPECT_EQ(d.company_bytes("001"), old_company) << c.what;
    if (c.replacing) {
      EXPECT_EQ(d.company_bytes("002"), replaced) << c.what << ": the replaced company keeps its files";
    }
  }
}

// The journal cannot take its name, and the closing's own way back fails
// too: the company's accounts file cannot be put back (a company
// replaced), or the new one cannot be removed (a new company). The change
// that guards the new company takes back what the way back left, so the
// target is as it was, and only then is the name that could not be
// replaced told.
TEST(ClosingFailures, AClosingWhoseWayBackFailsIsPutBackWholeByItsChange) {
  struct Case {
    const char* what;
    bool replacing;
    const char* undo_call;  // the first call of the way back, failing too
  };
  const std::vector<Case> cases = {
      {"a replaced company whose accounts file cannot go back", true, "rename"},
      {"a new company whose accounts file cannot be removed", false, "remove"},
  };
  for (const auto& c : cases) {
    const std::string keys = "\"1\" \"C\" <Enter> \"002\" <Enter> " + std::string(c.replacing ? "\"Y\" " : "") +
                             "\"31\" <Enter> \"12\" <Enter> \"2023\" <Enter> <Ctrl-X> \"2100\" <Enter> \"0\"";
    auto prepare = [&](DarvikDir& d) {
      if (!c.replacing) return;
      test_support::CompanyFixture other;
      other.company_number = "002";
      other.add_account(5555, "Kept");
      other.write(d.dir.path());
    };
    DarvikDir traced(sample_company());
    prepare(traced);
    const auto clean = traced.run(keys, false, {{"TAVIRO_TRACE_IO", "1"}});
    long removes_before = 0;
    const long journal_rename = traced_call_to(clean, "rename", "NEWVOSKNA.002", "remove", &removes_before);
    ASSERT_GT(journal_rename, 0) << c.what;
    // The way back begins with the accounts file: renamed back over the new
    // one, or the new one removed.
    const long undo = std::string(c.undo_call) == "rename" ? journal_rename + 1 : removes_before + 1;

    DarvikDir d(sample_company());
    prepare(d);
    const auto names = d.file_names();
    const auto replaced = c.replacing ? d.company_bytes("002") : std::vector<test_support::Bytes>{};
    const auto result = d.run(keys, false, {{"TAVIRO_FAIL_IO", "rename:" + std::to_string(journal_rename) + "," +
                                                                   c.undo_call + ":" + std::to_string(undo)}});
    EXPECT_EQ(result.exit_status, 0) << c.what;
    EXPECT_TRUE(message_shown(result, darvik_line(77) + " VOSKNA.002")) << c.what;
    EXPECT_FALSE(message_shown(result, darvik_line(79) + " MASDAT.002")) << c.what;
    EXPECT_FALSE(message_shown(result, darvik_line(80) + " OLDMASDAT.002")) << c.what;
    EXPECT_EQ(d.file_names(), names) << c.what << ": no file of the new company, put aside or of the change";
    if (c.replacing) {
      EXPECT_EQ(d.company_bytes("002"), replaced) << c.what << ": the replaced company as it was";
    }
  }
}

// A name the new company cannot take: nothing changes on the target drive
// or in a company being replaced, and the message names the file.
TEST(ClosingFailures, ANameThatCannotBeReplacedStopsTheClosingBeforeAnyRename) {
  struct Case {
    const char* what;
    std::string drive;        // the target drive
    std::string in_the_way;   // a directory of that name on the drive
    bool company_there;       // company 005 exists on the drive
  };
  const std::vector<Case> cases = {
      {"a directory named like the new journal", "D", "VOSKNA.005", false},
      {"a replaced company whose VAT table is a directory", "C", "TASSE.005", true},
  };
  for (const auto& c : cases) {
    DarvikDir d(sample_company());
    const std::string drive_dir = c.drive == "C" ? d.dir.path() : d.file("drive_d");
    std::filesystem::create_directories(drive_dir);
    if (c.company_there) {
      test_support::CompanyFixture other;
      other.company_number = "005";
      other.add_account(5555, "Kept");
      other.write(drive_dir);
      std::filesystem::remove(drive_dir + "/" + c.in_the_way);
    }
    std::filesystem::create_directory(drive_dir + "/" + c.in_the_way);
    // The lock file by which the programs hold companies holds no data.
    auto names_in = [&] {
      std::vector<std::string> names;
      for (const auto& e : std::filesystem::directory_iterator(drive_dir))
        if (e.path().filename() != console::kCompanyLockFile) names.push_back(e.path().filename());
      std::sort(names.begin(), names.end());
      return names;
    };
    const auto names = names_in();
    std::vector<test_support::Bytes> kept;
    for (const char* stem : {"DITTA.005", "MASDAT.005", "VOSKNA.005"})
      if (c.company_there) kept.push_back(test_support::read_file_bytes(drive_dir + "/" + stem));
    const std::string confirm = c.company_there ? "\"Y\" " : "";
    const auto result = d.run("\"1\" \"" + c.drive + "\" <Enter> \"005\" <Enter> " + confirm +
                                  "\"31\" <Enter> \"12\" <Enter> \"2023\" <Enter> <Ctrl-X> \"2100\" <Enter> \"0\"",
                              false, {{"TAVIRO_DRIVE_D", d.file("drive_d")}});
    EXPECT_EQ(result.exit_status, 0) << c.what;
    EXPECT_TRUE(message_shown(result, darvik_line(77) + " " + c.in_the_way)) << c.what;
    EXPECT_EQ(names_in(), names) << c.what << ": no file made, moved or left behind";
    std::vector<test_support::Bytes> after;
    for (const char* stem : {"DITTA.005", "MASDAT.005", "VOSKNA.005"})
      if (c.company_there) after.push_back(test_support::read_file_bytes(drive_dir + "/" + stem));
    EXPECT_EQ(after, kept) << c.what << ": the replaced company keeps its files";
  }
}

// A header counting more accounts than the file holds is a damaged file:
// reported at start, before any closing could use the count.
TEST(ClosingFailures, AHeaderCountingMoreAccountsThanTheIndexHoldsIsRefused) {
  auto company = sample_company();
  company.account_count = 12;  // two records short
  DarvikDir d(company);
  const auto names = d.file_names();
  const auto bytes = d.company_bytes("001");
  const auto result = d.run("\"1\" <Screen> \"0\"");
  EXPECT_EQ(result.exit_status, 255);
  EXPECT_TRUE(message_shown(result, darvik_line(76)));
  EXPECT_EQ(d.file_names(), names);
  EXPECT_EQ(d.company_bytes("001"), bytes);
}

}  // namespace
