// Every program that reads the accounts or journal header, started on a
// company whose header count the file cannot hold (negative, the extremes
// of the field, one record more than the file has): the program shows its
// damaged-file message and ends as for an unreadable header, before the
// count is used. Nothing aborts under the sanitizers and no file of the
// data directory is written.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/company_fixture.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/shipped_texts.h"
#include "support/temp_dir.h"

namespace {

using test_support::CompanyFixture;
using test_support::TempDir;

struct Program {
  const char* name;
  const char* text_file;
  int accounts_damaged_line;
  int journal_damaged_line;  // -1: the program opens no journal at start
};

const std::vector<Program> programs = {
    {"vosk", "VOSK.ENG", 212, 213},      {"voridi", "VORIDI.ENG", 144, -1},   {"quorvent", "QUORVENT.ENG", 201, 202},
    {"conti", "ZIZEZ.ENG", 69, 70},      {"tresk", "TRESK.ENG", 85, -1},      {"lumbra", "LUMBRA.ENG", 80, 81},
    {"darvik", "DARVIK.ENG", 76, -1},    {"fespo", "FESPO.ENG", 77, 78},      {"plomet", "PLOMET.ENG", 69, 70},
    {"convert", "CONVERT.ENG", 69, 70},
};

// A small company: three accounts and two entries on file.
CompanyFixture small_company() {
  CompanyFixture company;
  company.add_account(1000, "Cash");
  company.add_account(2000, "Payables");
  company.add_account(3000, "Sales");
  company.add_entry(records::pack_date(5, 1, 2024), 1000, 3000, 100.0, "Sale");
  company.add_entry(records::pack_date(6, 1, 2024), 3000, 2000, 40.0, "Cost");
  company.link_chains();
  return company;
}

// The company, the program's text file and the files that the journal and
// reminder programs would otherwise make at start (function-key texts,
// text blocks, address and info files).
void prepare(const TempDir& dir, const CompanyFixture& company, const Program& program) {
  company.write(dir.path());
  test_support::install_shipped_text(dir, program.text_file);
  std::string function_keys;
  for (const char* stem : {"F", "f", "CTRL-F", "Alt-F"})
    for (int k = 1; k <= 10; ++k) function_keys += stem + std::to_string(k) + "\n";
  test_support::write_file(dir.file("fkey.def"), function_keys);
  for (const char* name : {"PLOMET.DEF", "INDIR.DAT", "INFO.DAT"}) test_support::write_file(dir.file(name), "");
}

struct Damage {
  const char* what;
  bool journal;  // last_index, else account_count
  long count;
};

TEST(DamagedHeaders, EveryProgramReportsTheCountAndEndsWithoutWriting) {
  const CompanyFixture sound = small_company();
  const std::vector<Damage> damages = {
      {"account count -1", false, -1},
      {"account count at its lowest", false, SHRT_MIN},
      {"account count at its highest", false, SHRT_MAX},
      {"account count one past the records", false, 4},
      {"last index -1", true, -1},
      {"last index at its lowest", true, INT_MIN},
      {"last index at its highest", true, INT_MAX},
      {"last index one past the records", true, 3},
  };
  for (const Program& program : programs) {
    for (const Damage& damage : damages) {
      if (damage.journal && program.journal_damaged_line < 0) continue;
      SCOPED_TRACE(std::string(program.name) + ", " + damage.what);
      CompanyFixture company = sound;
      if (damage.journal)
        company.last_index = static_cast<int>(damage.count);
      else
        company.account_count = static_cast<int>(damage.count);
      TempDir dir;
      prepare(dir, company, program);
      const auto before = test_support::directory_files(dir.path());

      // Voridi offers its set-count utility first: N declines it.
      test_support::ProgramRun run = test_support::company_program_run(program.name, dir.path(), "\"N\" <Esc> \"0\"");
      run.snapshot_on_bell = true;  // the reminder program's messages have no pause
      const auto result = test_support::run_program(run);
      EXPECT_EQ(result.exit_status, 255) << result.stderr_text;
      EXPECT_EQ(result.stderr_text, "");
      const int line = damage.journal ? program.journal_damaged_line : program.accounts_damaged_line;
      const std::string text = test_support::shipped_text_line(program.text_file, line);
      EXPECT_FALSE(text.empty());
      EXPECT_TRUE(test_support::shows_message(result, text)) << result.screens;
      EXPECT_EQ(test_support::changed_files(before, dir.path()), "") << "a file was written";
    }
  }
}

// A sound company starts: the checks refuse only what the file cannot hold
// (a count of exactly the records held, or of none, passes).
TEST(DamagedHeaders, CountsTheFileHoldsPass) {
  for (const Program& program : programs) {
    for (int accounts : {0, 3}) {
      SCOPED_TRACE(std::string(program.name) + ", " + std::to_string(accounts) + " accounts");
      CompanyFixture company = small_company();
      company.account_count = accounts;
      company.last_index = accounts == 0 ? 0 : 2;
      TempDir dir;
      prepare(dir, company, program);
      const auto result = test_support::run_program(test_support::company_program_run(program.name, dir.path(), "\"0\""));
      EXPECT_EQ(result.exit_status, 0) << result.screens;
    }
  }
}

}  // namespace
