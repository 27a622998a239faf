// A letter typed at the menu bar that chooses an item of the bar's other
// page turns to that page first, in the programs with their shipped texts:
// the chosen item stands on its page, and nothing runs past column 96.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/shipped_texts.h"
#include "support/temp_dir.h"

namespace {

using test_support::TempDir;

TEST(MenuBarPages, ALetterOfTheOtherPageDrawsThatPage) {
  struct Case {
    std::string program;
    std::string text_file;
    std::string letter;
    int item;  // the item the letter chooses, on the second page
  };
  const std::vector<Case> cases = {
      {"quorvent", "QUORVENT.ENG", "a", 8},
      {"dazezid", "DAZEZID.ENG", "o", 8},
  };
  for (const Case& c : cases) {
    TempDir dir;
    test_support::CompanyFixture company;
    company.add_account(1000, "Cash");
    company.write(dir.path());
    test_support::install_shipped_text(dir, c.text_file);
    // The snapshot is taken when the chosen item reads its first key.
    const auto result = test_support::run_program(
        test_support::company_program_run(c.program, dir.path(), "\"" + c.letter + "\" <Screen>"));
    EXPECT_EQ(result.exit_status, console::kExitScriptUsedUp) << c.program << result.stderr_text;
    const auto shots = test_support::screen_snapshots(result);
    ASSERT_EQ(shots.size(), 1u) << c.program;
    // Items 7 to 12 at columns 3, 16, ..., 68, the chosen one among them.
    for (int item = 7; item <= 12; ++item) {
      const std::string title = test_support::shipped_text_line(c.text_file, item);
      const int x = 3 + 13 * (item - 7);
      EXPECT_EQ(shots[0].text(2, x, x + static_cast<int>(title.size()) - 1), title) << c.program << " item " << item;
    }
    EXPECT_EQ(shots[0].text(2, 81, 96), std::string(16, ' ')) << c.program;
    const std::string chosen = test_support::shipped_text_line(c.text_file, c.item);
    EXPECT_EQ(shots[0].text(3, 1, 12).find(chosen.substr(1)), std::string::npos)
        << c.program << ": no part of the item wrapped onto row 3";
  }
}

}  // namespace
