// The start of the menu program: the template and menu text file it needs,
// the colour table and the display question.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "menu/menu_test_support.h"
#include "support/temp_dir.h"

namespace {

using menu_test::prepare_installation;
using menu_test::read_company_record;
using menu_test::run_taviro;
using test_support::parse_snapshots;
using test_support::TempDir;

TEST(TaviroStart, MissingTemplateOrMenuTextsEndTheProgram) {
  struct Case {
    const char* removed;
    const char* message;
    int exit_status;
  };
  // Both cases expect exit status 255.
  for (const Case& c : {Case{"DITTA.DEF", "Error file DITTA.DEF lost", 255},
                        Case{"TAVIRO.ENG", "CAN'T OPEN FILE : TAVIRO.ENG", 255}}) {
    TempDir dir;
    prepare_installation(dir.path());
    std::remove(dir.file(c.removed).c_str());
    const auto result = run_taviro(dir.path(), "<Esc>");
    EXPECT_EQ(result.exit_status, c.exit_status) << c.removed;
    // messages_shown joins the messages shown, each ending in a newline, so the case's message
    // must be the only one.
    EXPECT_EQ(menu_test::messages_shown(result), std::string(c.message) + "\n") << c.removed;
  }
}

// A template that is there but cannot be used is not lost: it is named
// with the reason (in the shipped English words, as the menu texts are not
// loaded yet), and the program ends.
TEST(TaviroStart, ATemplateThatIsThereButFailsIsNamedWithTheReason) {
  struct Case {
    const char* name;
    bool shortened;
    std::map<std::string, std::string> environment;
    const char* message;
  };
  // Both ways of failing expect the same message and exit status 255.
  const Case cases[] = {
      {"shorter than a record", true, {}, "Error file DITTA.DEF: read/write error"},
      {"its open fails", false, {{"TAVIRO_FAIL_IO", "open:1"}}, "Error file DITTA.DEF: read/write error"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    prepare_installation(dir.path());
    // Cut to 100 bytes, the file exists but holds less than one record.
    if (c.shortened) std::filesystem::resize_file(dir.file("DITTA.DEF"), 100);
    // The case's environment map is handed to the run; only the second case sets a variable.
    const auto result = run_taviro(dir.path(), "<Esc>", c.environment);
    EXPECT_EQ(result.exit_status, 255) << c.name;
    EXPECT_EQ(menu_test::messages_shown(result), std::string(c.message) + "\n") << c.name;
  }
}

TEST(TaviroStart, TheDisplayQuestionChoosesColourOrMonochromeOnce) {
  struct Case {
    const char* key;
    records::DisplayMode mode;
    records::ColourTable colours;
  };
  // "y" and "Y" choose colour; "n" and a bare <Enter> choose monochrome, each with its own colour
  // table.
  for (const Case& c : {Case{"\"y\"", records::DisplayMode::colour, records::kDefaultColours},
                        Case{"\"Y\"", records::DisplayMode::colour, records::kDefaultColours},
                        Case{"\"n\"", records::DisplayMode::monochrome, records::kMonochromeColours},
                        Case{"<Enter>", records::DisplayMode::monochrome, records::kMonochromeColours}}) {
    TempDir dir;
    // With false, as the assertion below checks, the template's first colour is 0, which leads to
    // the display question.
    prepare_installation(dir.path(), false);
    ASSERT_EQ(read_company_record(dir.file("DITTA.DEF")).colours[0], 0);
    auto result = run_taviro(dir.path(), std::string(c.key) + " <Esc>");
    EXPECT_EQ(result.exit_status, 0) << c.key;
    // "init color" for the template without colours, the question, and
    // "init color" again for the mode chosen.
    EXPECT_EQ(menu_test::messages_shown(result), "init color\ninit color\n") << c.key;
    const auto shots = parse_snapshots(result.screens);
    ASSERT_GE(shots.size(), 2u);
    // The second snapshot is the question screen, searched in row 11, columns 20 to 60.
    EXPECT_NE(shots[1].text(11, 20, 60).find("Colour screen (Y/N)?"), std::string::npos) << c.key;
    // Both the mode and its colour table are written back into the template.
    const auto record = read_company_record(dir.file("DITTA.DEF"));
    EXPECT_EQ(record.display_mode, c.mode) << c.key;
    EXPECT_EQ(record.colours, c.colours) << c.key;

    // Asked once per installation: the next start goes to the login.
    result = run_taviro(dir.path(), "<Esc>");
    // The second run shows no message at all: no "init color" and no question.
    EXPECT_EQ(menu_test::messages_shown(result), "") << c.key;
    EXPECT_EQ(read_company_record(dir.file("DITTA.DEF")).colours, c.colours) << c.key;
  }
}

TEST(TaviroStart, ATemplateWithoutColoursGetsThoseOfItsDisplayMode) {
  TempDir dir;
  prepare_installation(dir.path());
  auto record = read_company_record(dir.file("DITTA.DEF"));
  // Every colour is zeroed while the prepared display mode stays, so the start shows one "init
  // color", asks nothing, and saves the default table.
  record.colours.fill(0);
  menu_test::write_company_record(dir.file("DITTA.DEF"), record);
  const auto result = run_taviro(dir.path(), "<Esc>");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(menu_test::messages_shown(result), "init color\n");
  EXPECT_EQ(read_company_record(dir.file("DITTA.DEF")).colours, records::kDefaultColours);
}

TEST(TaviroStart, TheLoginScreenShowsItsBoxesAndTheInstallationTitle) {
  TempDir dir;
  prepare_installation(dir.path());
  // The fourth argument is true for this run only, and no environment is set.
  const auto result = run_taviro(dir.path(), "<Screen> <Esc>", {}, true);
  EXPECT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 2u);
  // The first pause is the banner's second.
  EXPECT_EQ(shots[0].reason, "pause");
  // text takes the row first and then a column range; attribute takes the column first and then
  // the row.
  const auto& s = shots[1];
  EXPECT_EQ(s.text(4, 1, 1), "┌");
  EXPECT_NE(s.text(4).find(" TAVIRO - Main menu "), std::string::npos);
  EXPECT_NE(s.text(24).find(" Installation: Bookkeeping suite 6"), std::string::npos);
  EXPECT_NE(s.text(6, 26, 70).find(" Taviro 007 of 28-7-2022 "), std::string::npos);
  EXPECT_NE(s.text(8, 30, 66).find(" Drive letter "), std::string::npos);
  EXPECT_NE(s.text(12, 30, 66).find(" User name "), std::string::npos);
  EXPECT_NE(s.text(16, 30, 66).find(" Password "), std::string::npos);
  EXPECT_EQ(s.text(9, 48, 50), "000") << "the placeholder's company number";
  // The colour numbered 991 sits at index 991 - 960 = 31 of the table, and 977 at index 17.
  EXPECT_EQ(s.attribute(48, 9), records::kDefaultColours[991 - 960]);
  EXPECT_EQ(s.attribute(30, 16), records::kDefaultColours[977 - 960]);
  // Row 25, the bottom line, holds the drive field's prompt.
  EXPECT_EQ(s.text(25, 1, 12), "Drive letter") << "the drive field's prompt";
}

}  // namespace
