// Two programs started on one company: the second is refused at its start
// with its line naming the company, and writes nothing, while the first
// books every entry it posts. The first is kept running by its help viewer
// (support/program_in_help.h) while the test starts the second, as a
// bookkeeper would from another window.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_profile.h"
#include "app/shared_lines.h"
#include "journal/vosk_run.h"
#include "program_profiles.h"
#include "records/packed_date.h"
#include "support/file_bytes.h"
#include "support/invariants.h"
#include "support/program_in_help.h"
#include "support/shipped_texts.h"

namespace {

namespace fs = std::filesystem;
using test_support::CompanyFixture;
using test_support::shows_message;
using test_support::ProgramInHelp;
using test_support::ProgramResult;
using test_support::ProgramRun;
using vosk_test::DataDir;

constexpr int kSeconds = 120;

// n entries of `amount` from one account to another, typed into the form.
std::string entries(int n, const std::string& debit, const std::string& credit, const std::string& amount) {
  std::string keys;
  for (int i = 0; i < n; ++i)
    keys += vosk_test::entry_keys({.date = vosk_test::date_keys(1, 2, 2024), .debit = debit, .credit = credit,
                                   .text = "Entry", .amount = amount}) +
            " ";
  return keys;
}

const app::ProgramProfile& profile_of(const std::string& program) {
  if (const app::ProgramProfile* profile = program_profiles::profile_named(program)) return *profile;
  throw std::runtime_error("no program " + program);
}

std::string text_file_of(const std::string& program) {
  return std::string(profile_of(program).startup.text_stem) + "ENG";
}

// The program's line for a company another program holds, with the number.
std::string held_message(const std::string& program, const std::string& number) {
  return test_support::shipped_text_line(text_file_of(program), profile_of(program).lines.shared_line(app::company_held)) + " " + number;
}

ProgramRun run_of(const std::string& program, const std::string& directory, const std::string& number,
                  const std::string& keys) {
  ProgramRun run = test_support::company_program_run(program, directory, keys);
  run.arguments[1] = number;
  run.snapshot_on_bell = true;
  run.timeout_seconds = kSeconds;
  return run;
}

// The journal program posting 15 entries of 1.00 from 1000 to 3200, its
// help opened before the sixteenth; 15 more once the help is closed.
ProgramRun first_poster(const std::string& directory) {
  return run_of("vosk", directory, "001",
                vosk_test::posting_run(entries(15, "1000", "3200", "1") + "<Ctrl-End> " +
                                       entries(15, "1000", "3200", "1")));
}

// Every entry of the journal is one of the first program's, and the totals
// are those of its 30 entries.
void expect_thirty_entries_of_the_first(const DataDir& data, const std::string& why) {
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 30) << why;
  for (const auto& e : after.entries) {
    EXPECT_EQ(e.debit_account, 1000) << why;
    EXPECT_EQ(e.credit_account, 3200) << why;
    EXPECT_DOUBLE_EQ(e.amount, 1.0) << why;
  }
  CompanyFixture copy = after;
  EXPECT_DOUBLE_EQ(copy.account(1000)->debit_total, 30.0) << why;
  EXPECT_DOUBLE_EQ(copy.account(3200)->credit_total, 30.0) << why;
  EXPECT_DOUBLE_EQ(copy.account(1100)->debit_total, 0.0) << why;
  EXPECT_EQ(copy.account(1000)->movement_count, 30) << why;
  EXPECT_EQ(test_support::invariant_report(after), "") << why;
}

TEST(TwoProgramsOnOneCompany, TheSecondIsRefusedAndEveryEntryOfTheFirstIsBooked) {
  struct Case {
    std::string program;
    std::string keys;  // what it would do on the company
  };
  const Case cases[] = {
      {"vosk", vosk_test::posting_run(entries(30, "1100", "3200", "2"))},
      // The trial balance, which sorts the chart first.
      {"tresk", "\"3\" \"n\" \"n\" <Enter> \"n\" <Esc> \"0\""},
  };
  for (const Case& c : cases) {
    DataDir data(vosk_test::basic_company());
    test_support::install_shipped_text(data.dir, text_file_of(c.program));
    ProgramInHelp first(first_poster(data.path()));
    const auto before = test_support::directory_files(data.path());

    const ProgramResult second = test_support::run_program(run_of(c.program, data.path(), "001", c.keys));
    EXPECT_EQ(second.exit_status, 255) << c.program << second.stderr_text;
    EXPECT_TRUE(shows_message(second, held_message(c.program, "001"))) << c.program << second.screens;
    EXPECT_EQ(test_support::changed_files(before, data.path()), "") << c.program << ": nothing written";

    const ProgramResult done = first.finish();
    EXPECT_EQ(done.exit_status, 0) << done.stderr_text;
    EXPECT_FALSE(shows_message(done, held_message("vosk", "001")));
    expect_thirty_entries_of_the_first(data, c.program);
  }
}

// Every program of the suite that works on a company refuses a held one
// at its start with its own line, touches nothing and ends with status 255,
// so that a script that started it tells the refusal from a run.
TEST(TwoProgramsOnOneCompany, EveryProgramRefusesAHeldCompanyWithItsLine) {
  DataDir data(vosk_test::basic_company());
  const std::vector<std::string> programs = {"vosk",  "voridi", "dazezid", "quorvent", "conti",  "tresk",
                                             "lumbra", "darvik", "fespo",   "plomet",   "convert"};
  for (const auto& program : programs) test_support::install_shipped_text(data.dir, text_file_of(program));
  ProgramInHelp holder(run_of("vosk", data.path(), "001", "<Ctrl-End> \"0\""));
  const auto before = test_support::directory_files(data.path());
  for (const auto& program : programs) {
    const ProgramResult result = test_support::run_program(run_of(program, data.path(), "001", ""));
    EXPECT_EQ(result.exit_status, 255) << program << result.stderr_text;
    EXPECT_TRUE(shows_message(result, held_message(program, "001"))) << program << result.screens;
    EXPECT_EQ(test_support::changed_files(before, data.path()), "") << program << ": nothing written";
  }
  EXPECT_EQ(holder.finish().exit_status, 0);
}

// While one company is held, another company of the same directory is
// worked on as ever.
TEST(TwoProgramsOnOneCompany, AnotherCompanyOfTheDirectoryStaysFree) {
  DataDir data(vosk_test::basic_company());
  CompanyFixture other = vosk_test::basic_company();
  other.company_number = "002";
  other.write(data.path());
  ProgramInHelp holder(run_of("vosk", data.path(), "001", "<Ctrl-End> \"0\""));
  const ProgramResult second =
      test_support::run_program(run_of("vosk", data.path(), "002", vosk_test::posting_run(entries(3, "1000", "3200", "5"))));
  EXPECT_EQ(second.exit_status, 0) << second.stderr_text;
  EXPECT_FALSE(shows_message(second, held_message("vosk", "002")));
  const CompanyFixture after = test_support::load_company(data.path(), "002");
  EXPECT_EQ(after.journal_header.last_index, 3);
  EXPECT_EQ(test_support::invariant_report(after), "");
  EXPECT_EQ(holder.finish().exit_status, 0);
}

// A program killed (SIGKILL) in the middle of a posting leaves no hold
// behind: the next start on the company works.
TEST(TwoProgramsOnOneCompany, AKilledProgramLeavesTheCompanyFree) {
  DataDir data(vosk_test::basic_company());
  ProgramRun killed = run_of("vosk", data.path(), "001", vosk_test::posting_run(entries(5, "1000", "3200", "1")));
  killed.environment["TAVIRO_STOP_IO"] = "write:4";
  const ProgramResult stopped = test_support::run_program(killed);
  ASSERT_EQ(stopped.exit_status, 128 + 9) << stopped.events;

  const ProgramResult next = test_support::run_program(
      run_of("vosk", data.path(), "001", vosk_test::posting_run(entries(1, "1100", "3200", "7"))));
  EXPECT_EQ(next.exit_status, 0) << next.stderr_text;
  EXPECT_FALSE(shows_message(next, held_message("vosk", "001"))) << next.screens;
  bool posted = false;
  for (const auto& e : data.load().entries) posted = posted || (e.debit_account == 1100 && e.amount == 7.0);
  EXPECT_TRUE(posted) << "the next program posted its entry";
}

// The journal program hands its hold on to the programs it starts (a
// stand-in companion notes what it was given) and to no command (the help
// viewer). A variable of that form that names another open file of the
// lock file, which holds nothing, does not let a program past the company.
TEST(TwoProgramsOnOneCompany, TheHoldGoesToStartedProgramsAndNoVariableForgesIt) {
  DataDir data(vosk_test::basic_company());
  test_support::write_file(data.file("VORIDI.OVR"),
                           "#!/bin/sh\n"
                           "env > companion_environment.txt\n"
                           "for fd in /proc/$$/fd/*; do readlink \"$fd\"; done > companion_files.txt\n"
                           "exit 0\n");
  fs::permissions(data.file("VORIDI.OVR"), fs::perms::owner_all);
  ProgramInHelp holder(run_of("vosk", data.path(), "001", "\"7\" <Ctrl-End> \"0\""));
  const std::string lock_file = fs::canonical(data.file("COMPANY.LCK")).string();
  EXPECT_NE(test_support::read_file(data.file("companion_files.txt")).find(lock_file), std::string::npos);
  std::string handed_on;
  for (std::istringstream in(test_support::read_file(data.file("companion_environment.txt"))); std::getline(in, handed_on);)
    if (handed_on.rfind("TAVIRO_HOLD=", 0) == 0) break;
  ASSERT_EQ(handed_on.rfind("TAVIRO_HOLD=", 0), 0u) << "the companion was handed the hold";
  EXPECT_EQ(holder.help_environment().find("TAVIRO_HOLD="), std::string::npos) << "no command is";
  EXPECT_EQ(holder.help_open_files().find(lock_file), std::string::npos) << holder.help_open_files();

  // The holder's variable with its descriptor swapped for one opened here
  // on the lock file (without close-on-exec, so that the program gets it).
  const auto before = test_support::directory_files(data.path());
  const int fd = ::open(lock_file.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  struct stat st {};
  ASSERT_EQ(::fstat(fd, &st), 0);
  const std::string company_byte = handed_on.substr(handed_on.rfind(':'));
  ProgramRun run = run_of("vosk", data.path(), "001", vosk_test::posting_run(entries(2, "1100", "3200", "2")));
  run.environment["TAVIRO_HOLD"] =
      std::to_string(fd) + ":" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + company_byte;
  const ProgramResult second = test_support::run_program(run);
  ::close(fd);
  EXPECT_TRUE(shows_message(second, held_message("vosk", "001"))) << second.screens;
  EXPECT_EQ(test_support::changed_files(before, data.path()), "");
  EXPECT_EQ(holder.finish().exit_status, 0);
}

}  // namespace
