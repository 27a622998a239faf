// The road of a posting session from the menu program: Taviro logs in to
// company 001, its item 1 starts Vosk with the company's arguments, and
// item 0 of Vosk returns to Taviro, which logs the start and the end; the
// company stays held by the menu program and worked on by the programs
// below it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_profile.h"
#include "app/shared_lines.h"
#include "journal/vosk_profile.h"
#include "journal/vosk_run.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "support/file_bytes.h"
#include "support/invariants.h"
#include "support/program_in_help.h"
#include "support/program_run.h"
#include "support/record_fields.h"
#include "support/shipped_texts.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Whether the menu program and what it needs are in this build.
bool menu_program_built() {
  return fs::exists(test_support::built_program("taviro")) && fs::exists(test_support::built_program("make_installation")) &&
         fs::exists(std::string(SUITE_SOURCE_DIR) + "/data/TAVIRO.ENG");
}

// An installation in a data directory with company 001 of the basic
// fixture (login password "pw"), the journal program as the menu's item 1.
struct MenuDataDir : vosk_test::DataDir {
  MenuDataDir() : vosk_test::DataDir(company_with_password()) {
    vosk_test::DataDir& data = *this;
    const std::string menu_texts = std::string(SUITE_SOURCE_DIR) + "/data/TAVIRO.ENG";
    test_support::ProgramRun install;
    install.program = "make_installation";
    install.arguments = {std::string(SUITE_SOURCE_DIR) + "/data/sources", data.path()};
    install.environment["TAVIRO_OPERATIONS_PASSWORD"] = "ops";
    EXPECT_EQ(test_support::run_program(install).exit_status, 0);
    // The template's display mode is chosen, so the menu program asks nothing.
    auto image = test_support::read_file_bytes(data.file("DITTA.DEF"));
    EXPECT_EQ(image.size(), sizeof(records::CompanyRecord));
    records::CompanyRecord tmpl{};
    std::memcpy(&tmpl, image.data(), sizeof tmpl);
    tmpl.display_mode = records::DisplayMode::colour;
    tmpl.colours = records::kDefaultColours;
    test_support::write_file_bytes(data.file("DITTA.DEF"), &tmpl, sizeof tmpl);
    fs::copy_file(menu_texts, data.file("TAVIRO.ENG"));
    fs::create_symlink(test_support::built_program("vosk"), data.file("vosk"));
  }
  static test_support::CompanyFixture company_with_password() {
    test_support::CompanyFixture company = vosk_test::basic_company();
    test_support::put_slot_text(company.company.login_password, "pw");
    return company;
  }
};

constexpr const char* kLogin = "<Enter> \"001\" <Enter> \"anna\" <Enter> \"pw\" <Enter> ";

TEST(TaviroAndVosk, MenuItemOneStartsVoskAndItsItemZeroReturns) {
  if (!menu_program_built())
    GTEST_SKIP() << "the menu program Taviro (with make_installation and data/TAVIRO.ENG) is not in this build";
  MenuDataDir data;

  // Login: drive, company, user, password; item 1; in Vosk a look at its
  // screen and item 0; back in the menu, 0 leaves.
  test_support::ProgramRun run;
  run.program = "taviro";
  run.directory = data.path();
  run.keys = std::string(kLogin) + "\"1\" <Enter> <Screen> \"0\" \"0\" <Enter>";
  const auto result = test_support::run_program(run);
  EXPECT_EQ(result.exit_status, 0) << result.stderr_text;
  const auto shots = test_support::parse_snapshots(result.screens);
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(shots[0].program, "vosk");
  EXPECT_EQ(shots[0].text(25, 1, static_cast<int>(vosk_test::text_line(13).size())), vosk_test::text_line(13));

  std::vector<char> flags;
  std::string started_item;
  for (const auto& line : lines_of(test_support::read_file(data.file("CRON.TAB")))) {
    if (line.empty()) continue;
    flags.push_back(line[0]);
    if (line[0] == 'S') started_item = line.substr(0, line.rfind(';'));
  }
  const std::string flag_text(flags.begin(), flags.end());
  EXPECT_NE(flag_text.find("SE"), std::string::npos) << "a start and an end logged: " << flag_text;
  EXPECT_EQ(started_item.substr(started_item.size() - 2), ";1") << started_item;
  EXPECT_NE(started_item.find(";C:;001;ENG;"), std::string::npos) << started_item;
}

// The menu program holds the company it is logged in to; the journal
// program it starts, and the trial balance that one starts in turn, work
// on it as ever. A program started from outside meanwhile is refused. The
// trial balance is kept running by its help viewer
// (support/program_in_help.h) while the outsider is started.
TEST(TaviroAndVosk, TheMenuTheJournalAndItsCompanionWorkOnTheCompanyTheMenuHolds) {
  if (!menu_program_built())
    GTEST_SKIP() << "the menu program Taviro (with make_installation and data/TAVIRO.ENG) is not in this build";
  MenuDataDir data;
  fs::create_symlink(test_support::built_program("tresk"), data.file("TRESK.OVR"));
  test_support::install_shipped_text(data.dir, "TRESK.ENG");
  const std::string entry = vosk_test::entry_keys(
      {.date = vosk_test::date_keys(1, 2, 2024), .debit = "1000", .credit = "3200", .text = "Sale", .amount = "12"});

  // Menu item 1 (the journal program), its item 9 (the trial balance), the
  // help there; then item 0 of the trial balance, one entry posted in the
  // journal program, item 0, and 0 in the menu.
  test_support::ProgramRun run;
  run.program = "taviro";
  run.directory = data.path();
  run.snapshot_on_pause = true;
  run.timeout_seconds = 120;
  run.keys = std::string(kLogin) + "\"1\" <Enter> \"9\" <Ctrl-End> <Screen> \"0\" " +
             vosk_test::posting_run(entry) + " \"0\" <Enter>";
  test_support::ProgramInHelp menu(run);

  const test_support::ProgramResult outsider = test_support::run_program(test_support::company_program_run(
      "vosk", data.path(), vosk_test::posting_run(vosk_test::entry_keys({.debit = "1100", .credit = "3200", .amount = "5"}))));
  const std::string held =
      vosk_test::text_line(program_profiles::vosk().lines.shared_line(app::company_held)) + " 001";
  EXPECT_TRUE(test_support::shows_message(outsider, held)) << outsider.screens;
  EXPECT_EQ(data.load().journal_header.last_index, 0) << "the outsider posted nothing";

  const test_support::ProgramResult result = menu.finish();
  EXPECT_EQ(result.exit_status, 0) << result.stderr_text;
  const auto shots = test_support::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].program, "tresk");
  const std::string tresk_prompt = test_support::shipped_text_line("TRESK.ENG", 13);
  EXPECT_EQ(shots[0].text(25, 1, static_cast<int>(tresk_prompt.size())), tresk_prompt);
  for (const auto& shot : test_support::parse_snapshots(result.screens))
    EXPECT_EQ(shot.text(25, 41, 40 + static_cast<int>(held.size())).find("001"), std::string::npos)
        << shot.program << " was refused: " << shot.text(25);
  const auto after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 1);
  EXPECT_EQ(after.entries[0].debit_account, 1000);
  EXPECT_DOUBLE_EQ(after.entries[0].amount, 12.0);
  EXPECT_EQ(test_support::invariant_report(after), "");
}

}  // namespace
