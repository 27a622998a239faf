// The VAT journal on screen (menu item 1), end to end: pages of 16 rows (5
// entries of three rows in the detailed layout) with the running sums and
// a pause, the group totals, the questions and their ways out, the notice
// of a register that is switched off, and which groups are made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lumbra_run.h"
#include "records/packed_date.h"
#include "support/file_bytes.h"

namespace {

using test_support::CompanyFixture;
using test_support::Snapshot;
using test_support::TempDir;
using vat_tests::lumbra_line;
using vat_tests::run_keys;

// Register 0 takes the purchases (debit 4100), register 1 nothing of them.
CompanyFixture purchases(int count, int vat_code = 1) {
  CompanyFixture company = vat_tests::vat_company();
  vat_tests::set_register_classes(company.company, 1, {3, 8, 9, 2});
  for (int i = 1; i <= count; ++i) {
    vat_tests::add_vat_entry(company, records::pack_date(i, 1, 2024), 4100, 1000, 10.0 * i, vat_code, 22,
                             "Purchase " + std::to_string(i))
        .document_number = 123450 + i;
  }
  company.link_chains();
  return company;
}

std::string row_label(const Snapshot& s, int y, int line) {
  return s.text(y, 1, static_cast<int>(lumbra_line(line).size()));
}

TEST(VatJournalScreen, SimpleLayoutShowsSixteenEntriesAPageWithRunningSumsThenTheTotal) {
  TempDir dir;
  CompanyFixture company = purchases(18);
  company.entries[2].highlight_flag = 1;
  company.entries[2].entry_mark = records::entry_settled;
  vat_tests::install(dir, company);
  const auto result =
      vat_tests::run_lumbra(dir, run_keys(1, "N", "0", "N") + "<Screen> <Enter> <Screen> <Enter> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = vat_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 2u);

  const Snapshot& first = shots[0];
  EXPECT_EQ(first.text(5), "010124 4100    1000    1234 1 Purchase 1" + std::string(31, ' ') +
                               "EUR           10.00     1")
      << "the first four digits of the document and the VAT code";
  EXPECT_EQ(first.text(20, 1, 6), "160124");
  EXPECT_EQ(first.text(21, 92, 96), "   18") << "row 21 is left as it was";
  EXPECT_EQ(row_label(first, 22, 78), lumbra_line(78));
  EXPECT_EQ(first.text(22, 48, 62), "1    22.000000%");
  EXPECT_EQ(first.text(22, 76, 90), "        1360.00");
  EXPECT_EQ(row_label(first, 23, 68), lumbra_line(68));
  EXPECT_EQ(first.text(23, 48, 57), lumbra_line(58));
  EXPECT_EQ(first.text(23, 76, 90), "         299.20");
  EXPECT_EQ(row_label(first, 25, 17), lumbra_line(17));
  // Field colours: date, debit, credit, document, code, the highlighted
  // text, currency, amount, the settled entry's number.
  const std::vector<std::pair<int, int>> colours = {{1, 1023}, {8, 1011}, {16, 1010}, {24, 1015}, {29, 1011},
                                                    {31, 1022}, {72, 1022}, {80, 1023}, {96, 1011}};
  for (const auto& [x, k] : colours) EXPECT_EQ(first.attribute(x, 7), vat_tests::colour(company, k)) << x;
  EXPECT_EQ(first.attribute(31, 5), vat_tests::colour(company, 1010)) << "a plain text";
  EXPECT_EQ(first.attribute(96, 5), vat_tests::colour(company, 1023)) << "an entry not settled";

  const Snapshot& last = shots[1];
  EXPECT_EQ(last.text(5, 1, 6), "170124");
  EXPECT_EQ(last.text(6, 1, 6), "180124");
  EXPECT_EQ(last.text(7), std::string(96, ' '));
  EXPECT_EQ(row_label(last, 22, 76), lumbra_line(76));
  EXPECT_EQ(last.text(22, 76, 90), "        1710.00");
  EXPECT_EQ(last.text(23, 76, 90), "         376.20");
}

TEST(VatJournalScreen, DetailedLayoutShowsFiveEntriesAPageWithLinksAndSideAmounts) {
  TempDir dir;
  CompanyFixture company = purchases(6);
  company.entries[0].debit_currency = 1;
  company.entries[0].debit_side_amount = 11;
  vat_tests::install(dir, company);
  const auto result = vat_tests::run_lumbra(dir, run_keys(1, "y", "0", "N") + "<Screen> <Enter> <Screen> <Enter> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = vat_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 2u);
  const Snapshot& s = shots[0];
  EXPECT_EQ(s.text(5, 1, 6), "010124");
  const std::string gap(50, ' ');
  EXPECT_EQ(s.text(6), "       0      0      " + gap + "USD " + std::string(10, ' ') + "11.00" + std::string(6, ' '));
  EXPECT_EQ(s.text(7), "       2      2      " + gap + "EUR " + std::string(10, ' ') + "10.00" + std::string(6, ' '));
  EXPECT_EQ(s.text(8, 1, 6), "020124");
  EXPECT_EQ(s.text(9, 1, 21), "       1      1      ");
  EXPECT_EQ(s.text(17, 1, 6), "050124");
  EXPECT_EQ(s.text(19, 1, 21), "       6      6      ");
  EXPECT_EQ(s.text(20), std::string(96, ' '));
  EXPECT_EQ(row_label(s, 22, 78), lumbra_line(78));
  EXPECT_EQ(s.text(22, 76, 90), "         150.00");
  EXPECT_EQ(shots[1].text(5, 1, 6), "060124");
  EXPECT_EQ(row_label(shots[1], 22, 76), lumbra_line(76));
}

TEST(VatJournalScreen, EscAtAPauseOrThePeriodEndsTheRunAndAPeriodAboveSixIsAskedAgain) {
  TempDir dir;
  vat_tests::install(dir, purchases(18));
  struct Case {
    const char* what;
    std::string keys;
    int sums_line;  // the label left on row 22, -1 for none
  };
  const std::vector<Case> cases = {
      {"Esc at the first page", run_keys(1, "N", "0", "N") + "<Esc>", 78},
      {"Esc at the group total", run_keys(1, "N", "0", "N") + "<Enter> <Esc>", 76},
      {"Esc at the period", "\"1\" \"N\" <Esc>", -1},
      {"Up at the period", "\"1\" \"N\" <Up>", -1},
      {"Left at the period", "\"1\" \"N\" <Left>", -1},
      {"7 asked again, then 1", "\"1\" \"N\" \"7\" <Enter> \"1\" <Enter> \"N\" <Esc>", 78},
  };
  for (const Case& c : cases) {
    const auto result = vat_tests::run_lumbra(dir, c.keys + " <Screen> \"0\"");
    EXPECT_EQ(result.exit_status, 0) << c.what;
    const auto shots = vat_tests::screen_snapshots(result);
    ASSERT_EQ(shots.size(), 1u) << c.what;
    const Snapshot& s = shots[0];
    if (c.sums_line < 0) {
      EXPECT_EQ(s.text(22, 1, 30), std::string(30, ' ')) << c.what;
    } else {
      EXPECT_EQ(row_label(s, 22, c.sums_line), lumbra_line(c.sums_line)) << c.what;
    }
    EXPECT_EQ(row_label(s, 25, 13), lumbra_line(13)) << c.what << ": back at the menu bar";
  }
  // A period above 6 brings the prompt and an empty field again.
  const auto again = vat_tests::run_lumbra(dir, "\"1\" \"N\" \"7\" <Enter> <Screen> <Esc> \"0\"");
  const auto shots = vat_tests::screen_snapshots(again);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(row_label(shots[0], 25, 56), lumbra_line(56));
  EXPECT_EQ(shots[0].text(22, 35, 35), "/");
}

TEST(VatJournalScreen, ARegisterSwitchedOffIsNoticedAndListsNothing) {
  TempDir dir;
  CompanyFixture company = purchases(2);
  vat_tests::set_register_classes(company.company, 1, {1});  // would take the purchases
  company.company.vat_options = 0x02;                         // register 1 off
  vat_tests::install(dir, company);
  const auto result =
      vat_tests::run_lumbra(dir, "\"1\" <Screen> \"N\" <Screen> <Enter> \"N\" <Screen> <Enter> <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = vat_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_EQ(shots[0].text(10, 20, 20), "┌");
  EXPECT_EQ(shots[0].text(14, 60, 60), "┘");
  EXPECT_EQ(shots[0].text(13, 25, 24 + static_cast<int>(lumbra_line(43).size())), lumbra_line(43));
  EXPECT_EQ(shots[0].text(12, 25, 45), std::string(21, ' ')) << "register 0 is on";
  EXPECT_EQ(shots[1].text(10, 20, 20), " ") << "cleared after the layout answer";
  // Register 0 lists both entries; register 1 makes its group without entries
  // and without a pause, so the run ends there.
  EXPECT_EQ(shots[2].text(6, 1, 6), "020124");
  EXPECT_EQ(row_label(shots[2], 22, 76), lumbra_line(76));
  EXPECT_EQ(row_label(shots[3], 22, 77), lumbra_line(77));
  EXPECT_EQ(shots[3].text(22, 76, 90), "           0.00");
  EXPECT_EQ(shots[3].text(5), std::string(96, ' '));
  EXPECT_EQ(row_label(shots[3], 25, 13), lumbra_line(13));
}

TEST(VatJournalScreen, WithoutVatCodesOnlyCodeZeroGroupsAreMadeWhenAskedFor) {
  TempDir dir;
  CompanyFixture company = purchases(3, 0);
  vat_tests::install(dir, company);
  // Code 0 left out: no group at all, straight back to the menu bar.
  auto result = vat_tests::run_lumbra(dir, run_keys(1, "N", "0", "N") + "<Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  auto shots = vat_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(row_label(shots[0], 25, 13), lumbra_line(13));
  EXPECT_EQ(shots[0].text(22, 40, 96), std::string(57, ' ')) << "no code, no sums";

  // Code 0 included: register 0 lists them with the whole document number;
  // register 1 takes none of them.
  result = vat_tests::run_lumbra(dir, run_keys(1, "N", "0", "Y") + "<Screen> <Enter> <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  shots = vat_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].text(5, 1, 30), "010124 4100    1000    123451 ");
  EXPECT_EQ(shots[0].text(22, 48, 62), "0     0.000000%");
  EXPECT_EQ(shots[0].text(23, 48, 62), lumbra_line(57).substr(0, 15)) << "line 57 names code 0";
  EXPECT_EQ(row_label(shots[1], 25, 13), lumbra_line(13));
}

// A header counting records that the journal file does not hold is a
// damaged file: reported at start, so that no empty record past the end
// is ever listed.
TEST(VatJournalScreen, RecordsPastTheEndOfTheJournalAreNotListed) {
  TempDir dir;
  CompanyFixture company = purchases(2);
  vat_tests::set_register_classes(company.company, 1, {3, 8, 9, 0});
  company.last_index = 40;
  vat_tests::install(dir, company);
  const auto result = vat_tests::run_lumbra(dir, run_keys(1, "N", "0", "Y") + "<Screen> <Enter> <Screen> \"0\"");
  EXPECT_EQ(result.exit_status, 255);
  EXPECT_TRUE(vat_tests::screen_snapshots(result).empty()) << "nothing was listed";
  EXPECT_NE(result.screens.find(lumbra_line(81)), std::string::npos) << lumbra_line(81);
}

}  // namespace
