// The library's routines of the chart-of-accounts screens that several
// programs show: the frame routines in each program's variant, the index
// sort and swap_bytes, the trial balance's number sort and the balance
// sheet's information box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "app/account_frame.h"
#include "app/account_sorts.h"
#include "app/info_boxes.h"
#include "console/screen.h"
#include "program_profiles.h"
#include "records/account_index.h"
#include "records/account_record.h"
#include "records/record_file.h"
#include "statements/quorvent/quorvent_menus.h"
#include "support/company_fixture.h"
#include "support/temp_dir.h"
#include "trialbalance/class_sums.h"
#include "ui/globals.h"
#include "ui_test_support.h"

namespace {

using ui_test::row_attributes;
using ui_test::row_text;
using ui_test::test_colour;

// Each test starts on a screen of 'x' in attribute 0x07, so cells a routine blanks stand out from
// cells it left; use() switches the app routines to the named program's profile.
class SharedRoutines : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ui_test::fill_screen('x', 0x07);
  }
  // The profile of the program (its frame among its variants).
  void use(const char* program) { app::use_program_profile(*program_profiles::profile_named(program)); }
};

// Every cell of the rectangle blank in attr; the cells around it kept.
void expect_cleared(int left, int top, int right, int bottom, int attr) {
  // Walks all 25 rows of 96 columns: inside the rectangle a blank in attr, outside only the 'x' is
  // checked, not its attribute. ASSERT stops at the first wrong cell instead of reporting
  // thousands.
  for (int y = 1; y <= 25; ++y)
    for (int x = 1; x <= 96; ++x) {
      const auto cell = console::cell_at(x, y);
      if (x >= left && x <= right && y >= top && y <= bottom) {
        ASSERT_EQ(cell.ch, ' ') << x << "," << y;
        ASSERT_EQ(cell.attr, attr) << x << "," << y;
      } else {
        ASSERT_EQ(cell.ch, 'x') << x << "," << y;
      }
    }
}

// Each case gives the rectangle a band routine must blank, the colour index it paints with, and
// the one left as the current attribute; voridi's list band is rows 5 to 20, lumbra's rows 22 to
// 23 and it keeps 994, darvik's status band covers columns 2 to 94.
TEST_F(SharedRoutines, TheBandsOfEachProgram) {
  struct Case {
    const char* program;
    bool list_band;
    int left, top, right, bottom, paint, after;
  };
  const std::vector<Case> cases = {
      {"voridi", true, 1, 5, 96, 20, 978, 1010},
      {"voridi", false, 1, 22, 96, 23, 978, 1010},
      {"lumbra", true, 1, 22, 96, 23, 994, 994},
      {"darvik", false, 2, 5, 94, 20, 978, 1010},
  };
  for (const Case& c : cases) {
    // The screen is refilled for each case so that one case's blanked band cannot make the next
    // pass.
    ui_test::fill_screen('x', 0x07);
    use(c.program);
    if (c.list_band) {
      app::clear_list_band();
    } else {
      app::clear_status_band();
    }
    expect_cleared(c.left, c.top, c.right, c.bottom, test_colour(c.paint));
    EXPECT_EQ(console::attribute(), test_colour(c.after));
    EXPECT_EQ(console::console_info().window_bottom, 25) << "the full-screen window again";
  }
}

TEST_F(SharedRoutines, TheBottomLinesAreCentredInEachProgramsFormat) {
  // voridi centres message 44 as " Accounts " with a blank on each side and blanks the row to its
  // left; lumbra writes message 45 with no blanks around it.
  set_message(44, "Accounts");
  set_message(45, "VAT journal");
  use("voridi");
  app::draw_bottom_lines();
  EXPECT_EQ(row_text(21, 44, 53), " Accounts ");
  EXPECT_EQ(row_text(21, 1, 43), std::string(43, ' '));
  EXPECT_EQ(row_text(24, 37, 60), " 16-2-2022  version 009 ");
  EXPECT_EQ(row_attributes(21, 1, 1)[0], test_colour(978));

  ui_test::fill_screen('x', 0x07);
  use("lumbra");
  app::draw_bottom_lines();
  EXPECT_EQ(row_text(21, 43, 53), "VAT journal") << "no blank before or after";
  EXPECT_EQ(row_text(21, 42, 42), " ");
}

// Index cells start at 1 and account_slot_count is one more than the accounts. As text, "1000"
// sorts before "2"; the sort returns its exchanges, and equal keys such as {5, 5} still count one.
TEST(IndexSort, OrdersAndExchangeCounts) {
  struct Case {
    std::vector<std::int32_t> numbers;
    records::SortOrder order;
    std::vector<std::int32_t> sorted;
    int exchanges;
  };
  const std::vector<Case> cases = {
      {{2, 10, 1000, 20}, records::order_as_text, {10, 1000, 2, 20}, 2},
      {{2, 10, 1000, 20}, records::order_as_number, {2, 10, 20, 1000}, 1},
      {{5, 5}, records::order_as_number, {5, 5}, 1},  // equal keys are exchanged too
      {{7}, records::order_as_number, {7}, 0},
      {{}, records::order_as_text, {}, 0},
  };
  for (const Case& c : cases) {
    records::AccountIndex index;
    for (std::size_t i = 0; i < c.numbers.size(); ++i) index.cells[i + 1].account_number = c.numbers[i];
    index.account_slot_count = static_cast<int>(c.numbers.size()) + 1;
    EXPECT_EQ(records::shell_sort_account_index(index, c.order), c.exchanges);
    for (std::size_t i = 0; i < c.sorted.size(); ++i) EXPECT_EQ(index.cells[i + 1].account_number, c.sorted[i]);
  }
}

// With n = 3 the first three bytes change places and the fourth stays.
TEST(SwapBytes, ExchangesOnlyTheFirstNBytes) {
  std::array<unsigned char, 4> a{1, 2, 3, 4};
  std::array<unsigned char, 4> b{5, 6, 7, 8};
  records::swap_bytes(a.data(), b.data(), 3);
  EXPECT_EQ(a, (std::array<unsigned char, 4>{5, 6, 7, 4}));
  EXPECT_EQ(b, (std::array<unsigned char, 4>{1, 2, 3, 8}));
}

TEST_F(SharedRoutines, TheTrialBalancesNumberSortUsesItsBoxLinesAndStateWord) {
  use("tresk");
  set_message(40, "Exchanges");
  set_message(56, "Sorting");
  set_message(57, "Wait");
  test_support::TempDir dir;
  test_support::CompanyFixture company;
  for (int n : {2, 10, 1000, 20}) company.add_account(n, "A");
  const auto files = company.write(dir.path());
  char saved_dir[4096];
  ASSERT_NE(getcwd(saved_dir, sizeof saved_dir), nullptr);
  // The sort runs with the company's directory as the working directory and company number "001";
  // the old directory is restored before any ASSERT below could return early and leave later tests
  // there.
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  std::snprintf(ui::company_number.data(), ui::company_number.size(), "001");
  console::RecordFile accounts;
  ASSERT_TRUE(accounts.open(files.accounts, "rb+"));
  records::AccountIndex index;
  // Four accounts plus one, as in the index sort cases.
  index.account_slot_count = 5;
  EXPECT_TRUE(app::sort_accounts_by_number(accounts, index, records::order_as_text,
                                           records::AccountFileState::sorted_by_number_text,
                                           tresk::kNumberSort));
  ASSERT_EQ(chdir(saved_dir), 0);
  // Row 23 shows message 40 right-aligned in its field and then the exchange count, 2, the same as
  // the text-order case of the index sort.
  EXPECT_EQ(row_text(23, 45, 74), std::string(21, ' ') + "Exchanges");
  EXPECT_EQ(row_text(23, 75, 79), "    2");
  records::AccountFileHeader header{};
  ASSERT_TRUE(records::read_record(accounts, header, 0));
  // The header's state word records the order used, and record 1 on file now holds 10, first in
  // text order.
  EXPECT_EQ(header.state_word, records::AccountFileState::sorted_by_number_text);
  records::AccountRecord first{};
  ASSERT_TRUE(records::read_record(accounts, first, 1));
  EXPECT_EQ(first.account_number, 10);
}

// The directory line shows " : " and the first 20 characters of the working directory; the
// snapshot is taken while the box is up, and after Enter the 'x' cells under it are back.
TEST_F(SharedRoutines, TheBalanceSheetsCompanyBoxShowsTheCurrentDirectory) {
  use("quorvent");
  set_message(104, "Company");
  set_message(105, "Directory");
  std::snprintf(ui::company_record.address_lines[0], 32, "Firm");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The box is put back after the key; a snapshot shows it before.
  ui_test::SnapshotConsole console("<Screen> <Enter>");
  ui_test::fill_screen('x', 0x07);
  app::show_company_info(statements::kInfoBoxes);
  const auto shots = console.snapshots();
  ASSERT_EQ(shots.size(), 1u);
  const std::string expected = std::string(" : ") + std::string(cwd).substr(0, 20);
  EXPECT_EQ(shots[0].row(10, 36, 35 + static_cast<int>(expected.size())), expected);
  EXPECT_EQ(shots[0].row(10, 11, 19), "Directory");
  EXPECT_EQ(shots[0].row(11, 36, 42), " : Firm");
  EXPECT_EQ(row_text(10, 11, 19), "xxxxxxxxx") << "the screen is put back";
}

}  // namespace
