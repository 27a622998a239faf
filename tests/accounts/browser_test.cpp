// The account browser end to end: the band and its current row, moving
// through the file, deleting, editing with the form and the code keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "accounts/voridi_run.h"
#include "records/text_slot.h"

namespace {

using namespace voridi_tests;
using test_support::parse_snapshots;

// Item 2 (view) or 3 (edit), a start number (or none), keys, then leave.
std::string browse(int item, const std::string& start, const std::string& keys) {
  // An empty start sends only Enter, so the browser starts with no number typed.
  return "\"" + std::to_string(item) + "\" " + (start.empty() ? "" : "\"" + start + "\" ") + "<Enter> " + keys +
         " <Esc> \"0\"";
}

// Columns 1 to 4 of a band row hold its account number.
std::string row_number(const test_support::Snapshot& shot, int y) { return shot.text(y, 1, 4); }

// With 40 accounts rows 5 to 20 show 1001 to 1016 and row 20 is current; only the high four bits
// of the attributes are compared.
TEST(VoridiBrowser, AnEmptyStartShowsTheFirstSixteenWithSixteenCurrent) {
  const auto company = company_of(40);
  VoridiDir d(company);
  const auto result = d.run(browse(2, "", "<Screen>"), true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  const auto& band = shots[0];
  EXPECT_EQ(row_number(band, 5), "1001");
  EXPECT_EQ(row_number(band, 20), "1016");
  EXPECT_EQ(band.attribute(1, 20) & 0xF0, colour(company, 1006) & 0xF0) << "the current row";
  EXPECT_EQ(band.attribute(1, 19) & 0xF0, colour(company, 1010) & 0xF0);
  EXPECT_EQ(band.text(25, 2, 2 + static_cast<int>(voridi_line(105).size()) - 1), voridi_line(105));
  EXPECT_EQ(band.text(25, 30, 40).find(voridi_line(109)), std::string::npos) << "view mode: four key-bar lines";
}

// Snapshots after: start, PgDn, Down, Home, PgUp with Up, End with Up. In each checked one the
// current account sits on row 20 with up to fifteen earlier ones above, and rows without an
// account are blank.
TEST(VoridiBrowser, MovingStopsAtBothEnds) {
  VoridiDir d(company_of(20));
  const auto result = d.run(
      browse(2, "", "<Screen> <PgDn> <Screen> <Down> <Screen> <Home> <Screen> <PgUp> <Up> <Screen> <End> <Up> <Screen>"));
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 6u);
  EXPECT_EQ(row_number(shots[1], 20), "1020") << "PgDn from 16 stops at the last account";
  EXPECT_EQ(row_number(shots[1], 5), "1005");
  EXPECT_EQ(row_number(shots[2], 20), "1020") << "Down on the last changes nothing";
  EXPECT_EQ(row_number(shots[3], 20), "1015") << "Home: account 15";
  EXPECT_EQ(row_number(shots[3], 5), "    ") << "no record 0";
  EXPECT_EQ(row_number(shots[4], 20), "1001") << "PgUp stops at the first; Up there changes nothing";
  EXPECT_EQ(row_number(shots[5], 20), "1019");
  EXPECT_EQ(row_number(shots[5], 5), "1004");
}

TEST(VoridiBrowser, AStartNumberNotInTheChartIsAskedAgain) {
  VoridiDir d(company_of(20));
  const auto result = d.run(browse(2, "999", "\"1003\" <Enter> <Screen>"));
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, voridi_line(31)));
  EXPECT_EQ(row_number(last_screen(result), 20), "1003");
}

// Deleting 1007 of ten shifts 1008 to 1010 down one record, yet the file keeps ten records: the
// tenth still holds 1010 beyond the new count of 9.
TEST(VoridiBrowser, DeletingMovesTheLaterRecordsDownAndKeepsTheOldLastBeyondTheCount) {
  VoridiDir d(company_of(10));
  const auto result = d.run(browse(3, "1007", "<Del> <Screen>"));
  ASSERT_EQ(result.exit_status, 0);
  const auto after = d.load();
  EXPECT_EQ(account_numbers(after), (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006, 1008, 1009, 1010}));
  EXPECT_EQ(after.account_header.state_word, records::AccountFileState::accounts_added_or_removed);
  ASSERT_EQ(after.accounts.size(), 10u);
  EXPECT_EQ(after.accounts[9].account_number, 1010) << "record 10 still holds the old last account";
  EXPECT_EQ(last_screen(result).text(20, 1, 4), "1008");
  EXPECT_EQ(last_screen(result).text(22, 92, 95), "   9") << "the new count at (W - 4, H - 3)";
}

TEST(VoridiBrowser, DeletingTheLastAccountMakesThePreviousOneCurrentAndTotalsRefuse) {
  auto company = company_of(3);
  company.accounts[1].debit_total = 1.0;
  VoridiDir d(company);
  // Delete 1003 (the last), then 1002 (which has totals: refused).
  const auto result = d.run(browse(3, "", "<Del> <Screen> <Del>"));
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, voridi_line(32)));
  EXPECT_EQ(account_numbers(d.load()), (std::vector<int>{1001, 1002}));
  EXPECT_EQ(last_screen(result).text(20, 1, 4), "1002");
}

// Once the count is 0, Del, Ins, F3 and Alt-F5 find no account; the header's count and
// account_number both read 0.
TEST(VoridiBrowser, DeletingTheOnlyAccountLeavesNothingForTheKeysToActOn) {
  VoridiDir d(company_of(1));
  const auto result = d.run(browse(3, "", "<Del> <Del> <Ins> <F3> <Alt-F5>"));
  ASSERT_EQ(result.exit_status, 0);
  const auto after = d.load();
  EXPECT_EQ(after.account_header.account_count, 0);
  EXPECT_EQ(after.account_header.account_number, 0);
  EXPECT_EQ(after.account_header.state_word, records::AccountFileState::accounts_added_or_removed);
}

TEST(VoridiBrowser, CodeKeysSetTheirCodes) {
  auto company = company_of(3);
  company.accounts[2].category_code = 4;
  VoridiDir d(company);
  // byte 947 is 0: F3 rewrites the record unchanged.
  const auto result = d.run(browse(3, "", "<F3> <Shift-F2> <Up> <Alt-F10> <Up> <Alt-F7>"));
  ASSERT_EQ(result.exit_status, 0);
  const auto after = d.load();
  EXPECT_EQ(after.accounts[2].default_vat_code, 0);
  EXPECT_EQ(after.accounts[2].second_code, 2);
  EXPECT_EQ(after.accounts[2].category_code, 4);
  EXPECT_EQ(after.accounts[1].category_code, 0) << "Alt+F10 sets 0";
  EXPECT_EQ(after.accounts[0].category_code, 7);

  // With the first VAT register class set to 0x40, F3 gives the only account VAT code 3.
  auto with_vat = company_of(1);
  with_vat.company.vat_register_classes[0] = 0x40;
  VoridiDir d2(with_vat);
  ASSERT_EQ(d2.run(browse(3, "", "<F3>")).exit_status, 0);
  EXPECT_EQ(d2.load().accounts[0].default_vat_code, 3);
}

TEST(VoridiBrowser, ViewModeChangesNothing) {
  VoridiDir d(company_of(3));
  // The whole file's bytes are compared, so any write in view mode fails the test.
  const auto before = test_support::read_file(d.file("MASDAT.001"));
  ASSERT_EQ(d.run(browse(2, "", "<Del> <Ins> <F3> <Alt-F5>")).exit_status, 0);
  EXPECT_EQ(test_support::read_file(d.file("MASDAT.001")), before);
}

// With a credit total the form asks five fields; category, currency and the total stay as they
// were.
TEST(VoridiBrowser, EditingAnAccountWithTotalsOffersOnlyNameCodesAndVat) {
  auto company = company_of(3);
  company.accounts[1].credit_total = 15.0;
  company.accounts[1].category_code = 6;
  company.accounts[1].currency_index = 2;
  VoridiDir d(company);
  // Name, third code, second code, VAT code 2, linked account; the form ends.
  const auto result = d.run(browse(3, "1002", "<Ins> \"Renamed\" <Enter> \"11\" <Enter> \"12\" <Enter> \"2\" <Enter> "
                                              "\"4000\" <Enter> <Screen>"));
  ASSERT_EQ(result.exit_status, 0);
  const auto after = d.load();
  const auto& a = after.accounts[1];
  EXPECT_EQ(a.account_number, 1002);
  EXPECT_EQ(records::slot_string(a.account_name), "Renamed");
  EXPECT_EQ(a.third_code, 11);
  EXPECT_EQ(a.second_code, 12);
  EXPECT_EQ(a.default_vat_code, 2);
  EXPECT_EQ(a.linked_account, 4000);
  EXPECT_EQ(a.category_code, 6);
  EXPECT_EQ(a.currency_index, 2);
  EXPECT_EQ(a.credit_total, 15.0);
}

TEST(VoridiBrowser, EditingKeepsItsOwnNumberAndEscLeavesTheRecordAsItWas) {
  auto company = company_of(3);
  company.accounts[1].currency_index = 1;
  VoridiDir d(company);
  const auto before = test_support::read_file(d.file("MASDAT.001"));
  // Esc partway through the form leaves the file byte for byte as it was.
  ASSERT_EQ(d.run(browse(3, "1002", "<Ins> <Enter> <Enter> <Enter> \"Changed\" <Esc>")).exit_status, 0);
  EXPECT_EQ(test_support::read_file(d.file("MASDAT.001")), before);

  // The own number passes the duplicate check; a number in use does not;
  // opening amounts are asked for an account without totals.
  const auto result = d.run(browse(3, "1002", "<Ins> \"1003\" <Enter> \"1009\" <Enter> \"3\" <Enter> <Enter> "
                                              "<Enter> <Right> <Right> <Right> <Right> "
                                              "\"100.5\" <Enter> \"20\" <Enter>"));
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, voridi_line(30)));
  const auto after = d.load();
  // After 1003 is refused as in use, 1002 is renumbered 1009 in place, at record 1.
  EXPECT_EQ(account_numbers(after), (std::vector<int>{1001, 1009, 1003}));
  EXPECT_EQ(after.accounts[1].category_code, 3);
  EXPECT_EQ(after.accounts[1].debit_total, 100.5);
  EXPECT_EQ(after.accounts[1].credit_total, 20.0);
  EXPECT_EQ(after.accounts[1].currency_index, 1) << "Right accepts the currency the account had";
}

// Enter through every field of the form (each field starts empty, the
// first Enter recalls what it offers, the second takes it) keeps the
// account as it was: the form offers the account's own settings.
TEST(VoridiBrowser, EnterThroughTheFormKeepsEverySetting) {
  struct Case {
    const char* what;
    double credit_total;
    // The number of fields the form asks for this account.
    int fields;  // the fields the form asks
  };
  const std::vector<Case> cases = {
      {"an account without totals", 0.0, 10},  // number to opening credit
      {"an account with totals", 15.0, 5},      // name, codes, VAT code, linked account
  };
  for (const Case& c : cases) {
    auto company = company_of(3);
    auto& a = company.accounts[1];
    a.category_code = 7;
    a.third_code = 11;
    a.second_code = 12;
    a.default_vat_code = 3;
    a.linked_account = 4000;
    a.currency_index = 2;
    a.credit_total = c.credit_total;
    const records::AccountRecord before = a;
    VoridiDir d(company);
    std::string enters;
    // Two Enters per field: the first recalls the offer, the second takes it.
    for (int i = 0; i < c.fields; ++i) enters += "<Enter> <Enter> ";
    ASSERT_EQ(d.run(browse(3, "1002", "<Ins> " + enters)).exit_status, 0) << c.what;
    const records::AccountRecord after = d.load().accounts[1];
    EXPECT_EQ(after.category_code, 7) << c.what;
    EXPECT_EQ(after.third_code, 11) << c.what;
    EXPECT_EQ(after.second_code, 12) << c.what;
    EXPECT_EQ(after.default_vat_code, 3) << c.what;
    EXPECT_EQ(after.linked_account, 4000) << c.what;
    EXPECT_EQ(after.currency_index, 2) << c.what;
    // memcmp covers the whole record, including bytes the named checks skip; before is the record
    // as set up before the run.
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0) << c.what << ": the record changed";
  }
}

}  // namespace

namespace {

// The browser asks for its first account on the band's last row, where an
// earlier browse leaves its current account, and the list asks in the
// status band, where an earlier list leaves its totals: no piece of either
// stays beside the next prompt.
TEST(VoridiBrowser, NoRowOfAnEarlierBrowseOrListStaysBesideTheNextPrompts) {
  VoridiDir d(company_of(20));
  const std::string list = "\"4\" \"N\" \"N\" \"N\" <Enter> <Enter> \" \" ";
  // Snapshots: after a browse left with Esc, at the browser's prompt, after a list, and at the
  // list's question.
  const auto result = d.run("\"2\" <Enter> <Esc> <Screen> \"2\" <Screen> <Esc> " + list + "<Screen> \"4\" \"N\" "
                            "<Screen> <Esc> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = test_support::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 4u);
  ASSERT_EQ(row_number(shots[0], 20), "1016") << "the browse leaves its current account on row 20";
  // Row 21 is the separator with the count.
  for (int y : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23})
    EXPECT_EQ(shots[1].text(y, y == 20 ? 9 : 1, 96), std::string(y == 20 ? 88 : 96, ' ')) << "browser's prompt, row " << y;
  ASSERT_NE(shots[2].text(22), std::string(96, ' ')) << "the list leaves its totals on row 22";
  for (int y : {22, 23})
    EXPECT_EQ(shots[3].text(y, y == 23 ? 2 : 1, 96), std::string(y == 23 ? 95 : 96, ' ')) << "list's question, row " << y;
}

}  // namespace
