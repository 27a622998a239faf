// The closing program's start-up, frame and main loop, end to end: the
// main screen, the text file on the company's drive, the start-up failures
// and the items without a function.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "closing/darvik_run.h"
#include "support/file_bytes.h"

namespace {

using namespace darvik_tests;
using test_support::parse_snapshots;

int centred(const std::string& text) { return 48 - static_cast<int>(text.size()) / 2; }

TEST(DarvikStartup, MainScreenHasFrameSeparatorBuildLineCountAndBannerUntilTheFirstChoice) {
  const auto company = sample_company();
  DarvikDir d(company);
  const auto result = d.run("<Screen> \"5\" <Screen> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 3u);
  const auto& start = shots[0];
  EXPECT_EQ(start.text(3, 1, 16), darvik_line(0)) << "the title on header row 3";
  // The frame from (1, 4) to (96, 24) titled with line 0.
  EXPECT_EQ(start.text(4, 1, 1), "┌");
  EXPECT_EQ(start.text(4, 96, 96), "┐");
  EXPECT_EQ(start.text(4, centred(darvik_line(0)) - 1, centred(darvik_line(0)) + 16), " " + darvik_line(0) + " ");
  EXPECT_EQ(start.text(24, 1, 1), "└");
  EXPECT_EQ(start.attribute(1, 4), colour(company, 978));
  // Row 21: the tee line with line 44 centred and the count of accounts.
  EXPECT_EQ(start.text(21, 1, 2), "├═");
  EXPECT_EQ(start.text(21, 96, 96), "┤");
  const std::string separator = " " + darvik_line(44) + " ";
  EXPECT_EQ(start.text(21, centred(darvik_line(44)), centred(darvik_line(44)) + static_cast<int>(separator.size()) - 1),
            separator);
  EXPECT_EQ(start.text(21, 92, 95), "  10");
  EXPECT_EQ(start.attribute(93, 21), colour(company, 978));
  // Row 24: the build line centred.
  const std::string build = " 3-3-2022  version 005 ";
  EXPECT_EQ(start.text(24, 48 - 10, 48 - 10 + static_cast<int>(build.size()) - 1), build);
  EXPECT_EQ(start.text(6, 28, 28), "┌") << "the banner";
  EXPECT_EQ(start.attribute(30, 6), colour(company, 978));
  EXPECT_EQ(start.text(25, 1, 40), darvik_line(13) + std::string(40 - darvik_line(13).size(), ' '));

  // Item 5 has no function: line 19 while it is shown; the banner is gone.
  EXPECT_EQ(shots[1].reason, "pause");
  EXPECT_EQ(shots[1].text(25, 41, 40 + static_cast<int>(darvik_line(19).size())), darvik_line(19));
  EXPECT_EQ(shots[1].text(6, 28, 28), " ");
  EXPECT_EQ(shots[2].text(25, 1, static_cast<int>(darvik_line(13).size())), darvik_line(13)) << "back at the menu";
}

TEST(DarvikStartup, WithoutArgumentsEndsAtOnceDrawingNothing) {
  DarvikDir d(sample_company());
  const auto result = d.run_as({}, "");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.screens, "");
  EXPECT_EQ(result.events, "");
}

TEST(DarvikStartup, FailuresShowTheirTextAndEndWithTheirCode) {
  struct Case {
    const char* what;
    std::function<void(const DarvikDir&)> damage;
    std::string text;
    int exit_status;
  };
  const std::vector<Case> cases = {
      {"company record missing", [](const DarvikDir& d) { std::remove(d.file("DITTA.001").c_str()); },
       "File DITTA.001 !", 255},
      {"text file missing", [](const DarvikDir& d) { std::remove(d.file("DARVIK.ENG").c_str()); },
       "File DARVIK.ENG !", 255},
      {"accounts file missing", [](const DarvikDir& d) { std::remove(d.file("MASDAT.001").c_str()); },
       darvik_line(27) + " MASDAT.001: file missing", 255},
  };
  for (const Case& c : cases) {
    DarvikDir d(sample_company());
    c.damage(d);
    const auto result = d.run("\"0\"");
    EXPECT_EQ(result.exit_status, c.exit_status) << c.what;
    EXPECT_TRUE(message_shown(result, c.text)) << c.what;
  }
  // An accounts header that cannot be read whole: no message, exit code -1.
  DarvikDir d(sample_company());
  test_support::write_file_bytes(d.file("MASDAT.001"), test_support::Bytes(100, 0));
  const auto result = d.run("\"0\"");
  EXPECT_EQ(result.exit_status, 255);
  EXPECT_EQ(result.events, "");
}

// The text file is read from the company's drive, not from the current
// directory.
TEST(DarvikStartup, TheTextFileLiesOnTheCompanysDrive) {
  DarvikDir d;
  const std::string drive_a = d.file("floppy");
  std::filesystem::create_directory(drive_a);
  sample_company().write(drive_a);
  const std::map<std::string, std::string> env = {{"TAVIRO_DRIVE_A", drive_a}};
  auto result = d.run_as({"A:", "001", "ENG"}, "\"0\"", env);
  EXPECT_EQ(result.exit_status, 255);
  EXPECT_TRUE(message_shown(result, "File DARVIK.ENG !")) << "only the current directory holds it";

  std::filesystem::rename(d.file("DARVIK.ENG"), drive_a + "/DARVIK.ENG");
  result = d.run_as({"A:", "001", "ENG"}, "<Screen> \"0\"", env);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.events, "");
  EXPECT_EQ(last_screen(result).text(21, 92, 95), "  10");
}

TEST(DarvikStartup, AnEmptyChartCountsZeroAndOffersNoResultAccount) {
  test_support::CompanyFixture company;
  DarvikDir d(company);
  // The list finds no candidate and reads no key: the field starts empty;
  // a number that is not in the index is asked again, Esc leaves.
  const auto result = d.run("<Screen> \"1\" " + closing_keys("C", "002", "31", "12", "2023", "") +
                            "<Screen> \"4000\" <Enter> <Screen> <Esc> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].text(21, 92, 95), "   0");
  EXPECT_EQ(shots[1].text(11, 50, 55), "//////");
  EXPECT_EQ(shots[2].text(11, 50, 55), "4000//") << "asked again, from the number typed";
  EXPECT_EQ(result.events, "");
  EXPECT_FALSE(d.exists("DITTA.002"));
}

}  // namespace
