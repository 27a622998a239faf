// The result-account list end to end: the accounts it admits, its rows and
// colours, the keys that move through the index, the choice it hands to
// the account field, and the reloaded index after a closing.
#include <gtest/gtest.h>

#include "closing/darvik_run.h"

namespace {

using namespace darvik_tests;
using test_support::parse_snapshots;

const std::string kToList = "\"1\" \"C\" <Enter> \"002\" <Enter> \"31\" <Enter> \"12\" <Enter> \"2023\" <Enter> ";

// Cells 1 to 14: 1000, 2, 2009, 2001, 20, 2005, 1001, 2003, 2002, 2008,
// 2004, 2006, 2007, 3000. SD 5000 > SC 4000: a profit, so the list admits
// the nine posting accounts of class 2.
test_support::CompanyFixture list_company() {
  test_support::CompanyFixture company;
  company.add_account(1000, "Bank").debit_total = 5000;
  company.add_account(2, "Liabilities");
  for (int number : {2009, 2001}) company.add_account(number, "Creditor " + std::to_string(number)).credit_total = 500;
  company.add_account(20, "Creditors");
  company.add_account(2005, "Creditor 2005").credit_total = 500;
  company.add_account(1001, "Cash");
  for (int number : {2003, 2002, 2008, 2004, 2006, 2007})
    company.add_account(number, "Creditor " + std::to_string(number)).credit_total = 500 - (number == 2007 ? 500 : 0);
  company.add_account(3000, "Sales").credit_total = 1000;
  return company;
}

// The field of the result account after the list.
std::string field_after(const test_support::ProgramResult& result) { return last_screen(result).text(11, 50, 55); }

TEST(ResultAccountList, ShowsTheAdmittedAccountsWithTheSeventhCurrent) {
  const auto company = list_company();
  DarvikDir d(company);
  const auto result = d.run(kToList + "<Screen> <Esc> <Esc> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  const auto list = parse_snapshots(result.screens).at(0);
  const int rows[] = {2009, 2001, 2005, 2003, 2002, 2008, 2004};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(list.text(15 + i, 4, 10), std::to_string(rows[i]) + "   ") << "row " << 15 + i;
  // Number, category, name, currency, balance, cell: 73 columns.
  EXPECT_EQ(list.text(21, 4, 76),
            "2004   0  Creditor 2004                          EUR         -500.00   11");
  EXPECT_EQ(list.attribute(5, 21) >> 4, colour(company, 1003) >> 4) << "the current row";
  EXPECT_EQ(list.attribute(5, 15) >> 4, colour(company, 1022) >> 4);
  EXPECT_EQ(list.attribute(4, 21) & 0x0F, colour(company, 1023) & 0x0F) << "the number's foreground";
  // The box and its title; the key bar on row 25.
  EXPECT_EQ(list.text(14, 3, 3), "┌");
  const std::string title = " " + darvik_line(56) + " ";
  const int title_x = 3 + 37 - static_cast<int>(darvik_line(56).size()) / 2 - 1;
  EXPECT_EQ(list.text(14, title_x, title_x + static_cast<int>(title.size()) - 1), title);
  EXPECT_EQ(list.text(25, 2, 2 + static_cast<int>(darvik_line(60).size())), darvik_line(60) + "=");
  EXPECT_EQ(list.attribute(2, 25), colour(company, 1007));
  EXPECT_EQ(list.attribute(2 + static_cast<int>(darvik_line(60).size()) + 1, 25), colour(company, 1002));
}

TEST(ResultAccountList, KeysMoveThroughEveryCellOfTheIndex) {
  struct Case {
    std::string keys;
    std::string field;
  };
  const std::vector<Case> cases = {
      {"<Enter>", "2004//"},
      {"<Down> <Enter>", "2006//"},
      {"<Down> <Down> <Down> <Down> <Down> <Enter>", "3000//"},  // stops at the last cell
      {"<Down> <Up> <Enter>", "2004//"},
      {"<PgUp> <Enter>", "2001//"},                  // cell 11 - 7
      {"<PgUp> <PgUp> <Enter>", "1000//"},           // stops at cell 1
      {"<PgDn> <Enter>", "3000//"},
      {"<Home> <Enter>", "1001//"},                  // cell 7: any account of 1000 or more
      {"<End> <Enter>", "3000//"},
      {"<Up> <Up> <Up> <Up> <Up> <Up> <Enter>", "//////"},  // cell 5, the group 20: nothing
      {"<Esc>", "//////"},
      {"\"x\" <F1> <Enter>", "2004//"},               // other keys do nothing
  };
  for (const auto& c : cases) {
    DarvikDir d(list_company());
    const auto result = d.run(kToList + c.keys + " <Screen> <Esc> \"0\"");
    ASSERT_EQ(result.exit_status, 0) << c.keys;
    EXPECT_EQ(field_after(result), c.field) << c.keys;
  }
}

TEST(ResultAccountList, RowsFollowTheCurrentCell) {
  DarvikDir d(list_company());
  const auto result = d.run(kToList + "<Down> <Screen> <Up> <Up> <Screen> <End> <Screen> <Esc> <Esc> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 3u);
  auto number_on = [](const test_support::Snapshot& s, int row) { return s.text(row, 4, 7); };
  // Down: the list moves up one row, cell 12 comes in at the bottom.
  EXPECT_EQ(number_on(shots[0], 15), "2001");
  EXPECT_EQ(number_on(shots[0], 20), "2004");
  EXPECT_EQ(number_on(shots[0], 21), "2006");
  EXPECT_NE(shots[0].attribute(5, 20) >> 4, shots[0].attribute(5, 21) >> 4) << "only the bottom row is current";
  // Up twice (to cell 10): the cell six above the current one comes in on
  // the top row.
  EXPECT_EQ(number_on(shots[1], 15), "2001");
  EXPECT_EQ(number_on(shots[1], 21), "2008");
  // End: the last seven cells.
  const char* last_seven[] = {"2003", "2002", "2008", "2004", "2006", "2007", "3000"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(number_on(shots[2], 15 + i), last_seven[i]);
}

TEST(ResultAccountList, WithFewerThanSevenAdmittedNoKeyIsRead) {
  // Two class-2 accounts in the sample company: nothing is chosen.
  {
    const auto company = sample_company();
    DarvikDir d(company);
    const auto result = d.run(kToList + "<Screen> <Esc> \"0\"", true);
    ASSERT_EQ(result.exit_status, 0);
    const auto field = last_screen(result);
    EXPECT_EQ(field.text(11, 50, 55), "//////");
    EXPECT_EQ(field.text(25, 41, 80), std::string(40, ' ')) << "the key bar is gone";
    EXPECT_EQ(field.attribute(50, 25), 0);
  }
  // One: it is chosen.
  {
    auto company = sample_company();
    std::erase_if(company.accounts, [](const auto& a) { return a.account_number == 2000; });
    DarvikDir d(company);
    const auto result = d.run(kToList + "<Screen> <Esc> \"0\"");
    ASSERT_EQ(result.exit_status, 0);
    EXPECT_EQ(field_after(result), "2100//");
  }
}

TEST(ResultAccountList, AfterAClosingTheIndexHoldsTheAccountsInFileOrderAgain) {
  DarvikDir d(list_company());
  const auto result =
      d.run(kToList + "<Enter> <Enter> <Screen> \"1\" \"C\" <Enter> \"003\" <Enter> \"31\" <Enter> \"12\" <Enter> "
                      "\"2023\" <Enter> <Screen> <Enter> <Enter> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].text(21, 92, 95), "  14");
  EXPECT_EQ(shots[1].text(21, 4, 7), "2004");
  EXPECT_EQ(shots[1].text(21, 73, 76), "  11") << "cell 11 as in the file, not its place in text order";
  EXPECT_EQ(d.bytes("MASDAT.002"), d.bytes("MASDAT.003"));
}

}  // namespace
