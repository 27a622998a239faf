// What every program says when it cannot work on its company: a file of
// its start that cannot be opened is named with the reason, "missing" only
// for a file that is not there; a chart of more accounts than the index
// holds is said with its count. A program that cannot start ends with a
// status other than 0. Each file each program opens at its start fails in
// three ways: taken away, there without permission to open it, and an
// open that the disk fails.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io_failures/failure_runs.h"
#include "io_failures/io_trace.h"
#include "io_failures/standard_company.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/shipped_texts.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

namespace fs = std::filesystem;

enum class Failure { missing, no_permission, read_error };

const char* failure_name(Failure f) {
  switch (f) {
    case Failure::missing: return "missing";
    case Failure::no_permission: return "no permission";
    case Failure::read_error: return "read error";
  }
  return "";
}

struct StartFile {
  std::string program;
  std::string file;
  // The text a missing file is said with, in full (the fixed texts of a
  // missing company record); empty where the message is the program's
  // line with the file's name and "file missing".
  std::string missing_text;
  // The name the message gives when the file is missing (a file that
  // another name stands in for); empty for the file itself.
  std::string missing_name;
  // Without it the program goes on (the VAT table: zero rates; the
  // function keys: made anew).
  bool needed = true;
};

StartFile file(const std::string& program, const std::string& name) { return {program, name, "", "", true}; }
StartFile company_record(const std::string& program, const std::string& missing_text) {
  return {program, "DITTA.001", missing_text, "", true};
}
StartFile standing_in(const std::string& program, const std::string& name, const std::string& missing_name) {
  return {program, name, "", missing_name, true};
}
StartFile optional_file(const std::string& program, const std::string& name) { return {program, name, "", "", false}; }
StartFile made_when_missing(const std::string& program, const std::string& name, const std::string& missing_text) {
  return {program, name, missing_text, "", false};
}

const std::vector<StartFile>& start_files() {
  static const std::vector<StartFile> files = {
      company_record("vosk", "file DITTA.001 !"),
      made_when_missing("vosk", "fkey.def", "fkey.def missing: created"),
      optional_file("vosk", "TASSE.001"),
      file("vosk", "MASDAT.001"),
      file("vosk", "VOSKNA.001"),
      company_record("voridi", "file : DITTA.001 !"),
      optional_file("voridi", "TASSE.001"),
      file("voridi", "MASDAT.001"),
      company_record("dazezid", "File DITTA.001 missing !"),
      company_record("quorvent", "file DITTA.001 !"),
      optional_file("quorvent", "TASSE.001"),
      file("quorvent", "MASDAT.001"),
      file("quorvent", "VOSKNA.001"),
      company_record("conti", "File DITTA.001 !"),
      file("conti", "MASDAT.001"),
      file("conti", "VOSKNA.001"),
      company_record("tresk", "File DITTA.001 !"),
      file("tresk", "MASDAT.001"),
      company_record("lumbra", "File DITTA.001 !"),
      optional_file("lumbra", "TASSE.001"),
      file("lumbra", "MASDAT.001"),
      file("lumbra", "VOSKNA.001"),
      company_record("darvik", "File DITTA.001 !"),
      file("darvik", "MASDAT.001"),
      company_record("fespo", "File DITTA.001 !"),
      file("fespo", "MASDAT.001"),
      file("fespo", "VOSKNA.001"),
      company_record("plomet", "File DITTA.001 !"),
      file("plomet", "MASDAT.001"),
      file("plomet", "VOSKNA.001"),
      standing_in("plomet", "INDIR.DAT", "INDIR.001"),
      standing_in("plomet", "INFO.DAT", "INFO.001"),
      company_record("convert", "file : DITTA.001!"),
      file("convert", "MASDAT.001"),
      file("convert", "VOSKNA.001"),
  };
  return files;
}

// The standard company 001 with every program's text file, the journal
// program's function keys and the reminder program's empty address and
// info files.
void prepare(const std::string& directory) {
  write_standard_company(directory);
  for (const char* text : {"VOSK.ENG", "VORIDI.ENG", "DAZEZID.ENG", "QUORVENT.ENG", "ZIZEZ.ENG", "TRESK.ENG",
                           "LUMBRA.ENG", "DARVIK.ENG", "FESPO.ENG", "PLOMET.ENG", "CONVERT.ENG"})
    install_text(directory, text);
  test_support::write_file(directory + "/fkey.def", function_key_texts());
  test_support::write_file_bytes(directory + "/INDIR.DAT", test_support::Bytes(536, 0));
  test_support::write_file_bytes(directory + "/INFO.DAT", test_support::Bytes(32, 0));
}

// "open:N" for the first open of the file in a run without a failure.
std::string first_open_of(const StartFile& f) {
  test_support::TempDir dir;
  prepare(dir.path());
  auto run = failure_run(f.program, {"C:", "001", "ENG"}, dir.path(), "\"0\"", {{"TAVIRO_TRACE_IO", "1"}}, "");
  const auto result = test_support::run_program(run);
  long opens = 0;
  for (const TracedEvent& event : traced_events(result.events)) {
    if (event.what != "io" || event.call != "open") continue;
    ++opens;
    if (console::file_name_of(event.path) == f.file) return "open:" + std::to_string(opens);
  }
  return "";
}

// The run of the program with its file failing; false when the failure
// cannot be made here (no permission for the superuser without setpriv).
bool run_failing(const StartFile& f, Failure failure, const std::string& directory,
                 test_support::ProgramResult& result) {
  const std::string path = directory + "/" + f.file;
  auto run = failure_run(f.program, {"C:", "001", "ENG"}, directory, "\"0\"", {}, "");
  switch (failure) {
    case Failure::missing:
      fs::remove(path);
      break;
    case Failure::no_permission:
      fs::permissions(path, fs::perms::none);
      if (::geteuid() == 0) {
        // The superuser opens any file: the test drops that right.
        if (!fs::exists("/usr/bin/setpriv")) return false;
        run.arguments.insert(run.arguments.begin(),
                             {"--bounding-set=-dac_override,-dac_read_search,-fowner",
                              test_support::built_program(f.program)});
        run.program = "/usr/bin/setpriv";
      }
      break;
    case Failure::read_error: {
      const std::string fault = first_open_of(f);
      EXPECT_NE(fault, "") << f.program << " opens no " << f.file;
      run.environment["TAVIRO_FAIL_IO"] = fault;
      break;
    }
  }
  result = test_support::run_program(run);
  if (failure == Failure::no_permission) fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  return true;
}

// The bottom rows of the run's messages (each shown with a bell).
std::vector<std::string> message_rows(const test_support::ProgramResult& result) {
  std::vector<std::string> rows;
  for (const auto& shot : test_support::parse_snapshots(result.screens))
    if (shot.bells > 0) rows.push_back(shot.text(25));
  return rows;
}

void check(const StartFile& f, Failure failure) {
  const std::string label = f.program + ", " + f.file + " " + failure_name(failure);
  SCOPED_TRACE(label);
  test_support::TempDir dir;
  prepare(dir.path());
  test_support::ProgramResult result;
  if (!run_failing(f, failure, dir.path(), result)) GTEST_SKIP() << "setpriv is needed to drop the superuser's right";
  expect_sound_end(result, label);

  const std::string name = failure == Failure::missing && !f.missing_name.empty() ? f.missing_name : f.file;
  const std::string reason = failure == Failure::missing         ? "file missing"
                             : failure == Failure::no_permission ? "no permission"
                                                                 : "read/write error";
  std::string said;
  for (const std::string& row : message_rows(result))
    if (row.find(name) != std::string::npos) said = row;
  ASSERT_NE(said, "") << "no message names " << name << ":\n" << result.screens;
  if (failure == Failure::missing && !f.missing_text.empty()) {
    EXPECT_NE(said.find(f.missing_text), std::string::npos) << said;
  } else {
    EXPECT_NE(said.find(name + ": " + reason), std::string::npos) << said;
  }
  if (failure != Failure::missing) {
    EXPECT_EQ(said.find("missing"), std::string::npos) << said;
  }
  const bool goes_on = !f.needed && failure == Failure::missing;
  EXPECT_EQ(result.exit_status, goes_on ? 0 : 255) << said;
}

// One test per program, so that they run side by side.
class StartOpenFailures : public testing::TestWithParam<std::string> {};

TEST_P(StartOpenFailures, EachFileIsNamedWithItsReasonAndCalledMissingOnlyWhenItIs) {
  for (const StartFile& f : start_files()) {
    if (f.program != GetParam()) continue;
    for (Failure failure : {Failure::missing, Failure::no_permission, Failure::read_error}) check(f, failure);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, StartOpenFailures,
                         testing::Values("vosk", "voridi", "dazezid", "quorvent", "conti", "tresk", "lumbra", "darvik",
                                         "fespo", "plomet", "convert"));

// A chart of 6499 accounts, entries on accounts past the first 4999 among
// them: every program says the count at its start. Those that work through
// the index end there without a write (appending would write over account
// 5000, the rebuild would call the accounts past it missing); the VAT
// journal and the exchange program, which do not use it, go on.
TEST(StartOverALargeChart, EveryProgramSaysTheCount) {
  test_support::TempDir dir;
  prepare(dir.path());
  test_support::CompanyFixture company = standard_fixture();
  company.accounts.clear();
  for (int i = 0; i < 6499; ++i) company.add_account(10000 + i, "Account " + std::to_string(i));
  company.entries.clear();
  company.add_entry(records::pack_date(5, 1, 2024), 10000, 16498, 100.0, "Past the index");
  company.link_chains();
  company.write(dir.path());
  const Files before = read_files(dir.path(), kCompanyFiles);
  struct Program {
    std::string name, text_file;
    int line;  // "Too many accounts (max 4999):"
  };
  const Program programs[] = {{"vosk", "VOSK.ENG", 250},      {"voridi", "VORIDI.ENG", 184},
                              {"quorvent", "QUORVENT.ENG", 237}, {"conti", "ZIZEZ.ENG", 105},
                              {"tresk", "TRESK.ENG", 125},      {"lumbra", "LUMBRA.ENG", 116},
                              {"darvik", "DARVIK.ENG", 113},    {"fespo", "FESPO.ENG", 112},
                              {"plomet", "PLOMET.ENG", 107},    {"convert", "CONVERT.ENG", 107}};
  for (const Program& program : programs) {
    SCOPED_TRACE(program.name);
    const auto result =
        test_support::run_program(failure_run(program.name, {"C:", "001", "ENG"}, dir.path(), "\"0\"", {}, ""));
    expect_sound_end(result, program.name);
    const std::string said = test_support::shipped_text_line(program.text_file, program.line) + " 6499";
    bool shown = false;
    for (const std::string& message : message_rows(result)) shown = shown || message.find(said) != std::string::npos;
    EXPECT_TRUE(shown) << said << "\n" << result.screens;
    const bool goes_on = program.name == "lumbra" || program.name == "convert";
    EXPECT_EQ(result.exit_status, goes_on ? 0 : 255);
    EXPECT_TRUE(read_files(dir.path(), kCompanyFiles) == before) << "the company's files changed";
  }
}

}  // namespace
}  // namespace io_failures
