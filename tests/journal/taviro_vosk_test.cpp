// The road of a posting session from the menu program: Taviro logs in to
// company 001, its item 1 starts Vosk with the company's arguments, and
// item 0 of Vosk returns to Taviro, which logs the start and the end.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "journal/vosk_run.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/record_fields.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(TaviroAndVosk, MenuItemOneStartsVoskAndItsItemZeroReturns) {
  const std::string taviro = test_support::built_program("taviro");
  const std::string make_installation = test_support::built_program("make_installation");
  const std::string menu_texts = std::string(SUITE_SOURCE_DIR) + "/data/TAVIRO.ENG";
  if (!fs::exists(taviro) || !fs::exists(make_installation) || !fs::exists(menu_texts))
    GTEST_SKIP() << "the menu program Taviro (with make_installation and data/TAVIRO.ENG) is not in this build";

  test_support::CompanyFixture company = vosk_test::basic_company();
  test_support::put_slot_text(company.company.login_password, "pw");
  vosk_test::DataDir data(company);
  test_support::ProgramRun install;
  install.program = "make_installation";
  install.arguments = {std::string(SUITE_SOURCE_DIR) + "/data/sources", data.path()};
  install.environment["TAVIRO_OPERATIONS_PASSWORD"] = "ops";
  ASSERT_EQ(test_support::run_program(install).exit_status, 0);
  // The template's display mode is chosen, so the menu program asks nothing.
  auto image = test_support::read_file_bytes(data.file("DITTA.DEF"));
  ASSERT_EQ(image.size(), sizeof(records::CompanyRecord));
  records::CompanyRecord tmpl{};
  std::memcpy(&tmpl, image.data(), sizeof tmpl);
  tmpl.display_mode = records::DisplayMode::colour;
  tmpl.colours = records::kDefaultColours;
  test_support::write_file_bytes(data.file("DITTA.DEF"), &tmpl, sizeof tmpl);
  fs::copy_file(menu_texts, data.file("TAVIRO.ENG"));
  fs::create_symlink(test_support::built_program("vosk"), data.file("vosk"));

  // Login: drive, company, user, password; item 1; in Vosk a look at its
  // screen and item 0; back in the menu, 0 leaves.
  test_support::ProgramRun run;
  run.program = "taviro";
  run.directory = data.path();
  run.keys = "<Enter> \"001\" <Enter> \"anna\" <Enter> \"pw\" <Enter> \"1\" <Enter> <Screen> \"0\" \"0\" <Enter>";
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

}  // namespace
