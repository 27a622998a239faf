// The account utilities end to end: the information boxes, zeroing the
// totals and setting the account count behind the operations password.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/voridi_run.h"
#include "records/text_slot.h"
#include "support/file_bytes.h"
#include "support/record_fields.h"

namespace {

using namespace voridi_tests;
using test_support::parse_snapshots;

// The password slot holds "Secret", so utilities z and s ask for it; typing "Secret" passes and
// anything else is refused.
test_support::CompanyFixture guarded(int accounts) {
  auto c = company_of(accounts);
  test_support::put_slot_text(c.company.operations_password, "Secret");
  return c;
}

// Item 11 (by its hotkey), then an entry of the pick list by its hotkey.
std::string utility(const std::string& hotkey) { return "\"U\" \"" + hotkey + "\" "; }

// Utility c and utility p are each snapshotted and closed with Enter, then a third snapshot is
// taken before "0" quits: the company box, the printer box, and the screen after both are gone.
TEST(VoridiUtilities, TheInformationBoxesShowTheCompanyAndThePrinterProfile) {
  VoridiDir d(company_of(1));
  const auto result = d.run(utility("c") + "<Screen> <Enter> " + utility("p") + "<Screen> <Enter> <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 3u);
  const std::string drive = shots[0].text(10, 11, 45);
  EXPECT_EQ(drive.substr(0, voridi_line(86).size()), voridi_line(86));
  EXPECT_EQ(drive.substr(25), " : C: 001 ");
  EXPECT_EQ(shots[0].text(12, 36, 54), " : Test Company Ltd");
  EXPECT_EQ(shots[1].text(10, 51, 57), " : lpt1");
  EXPECT_EQ(shots[1].text(12, 51, 56), " : 136");
  EXPECT_EQ(shots[1].text(13, 51, 55), " : 72");
  // Columns 51 to 57 of row 10 held the printer port in shots[1]; once Enter closes that box they
  // must match the first snapshot, taken before the printer box was drawn.
  EXPECT_EQ(shots[2].text(10, 51, 57), shots[0].text(10, 51, 57)) << "the screen is put back";
}

// Every account gets nonzero totals, links and counts, plus a previous-year balance, last debit
// date and one monthly figure; zeroing must clear the first seven and leave the last three. 300
// accounts give the counter a three-digit end value.
TEST(VoridiUtilities, ZeroingTakesTheTotalsAndLinksAndKeepsThePreviousYear) {
  auto company = guarded(300);
  for (auto& a : company.accounts) {
    a.debit_total = 10;
    a.credit_total = 4;
    a.debit_total_cur = 11;
    a.credit_total_cur = 5;
    a.first_entry = 1;
    a.last_entry = 9;
    a.movement_count = 3;
    a.previous_year_balance = 77;
    a.last_debit_date = 12345;
    a.monthly_movement[1] = 6.0f;
  }
  VoridiDir d(company);
  const auto result = d.run(utility("z") + "\"Secret\" <Enter> <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto after = d.load();
  ASSERT_EQ(after.accounts.size(), 300u);
  for (const auto& a : after.accounts) {
    EXPECT_EQ(a.debit_total, 0);
    EXPECT_EQ(a.credit_total, 0);
    EXPECT_EQ(a.debit_total_cur, 0);
    EXPECT_EQ(a.credit_total_cur, 0);
    EXPECT_EQ(a.first_entry, 0);
    EXPECT_EQ(a.last_entry, 0);
    EXPECT_EQ(a.movement_count, 0);
    EXPECT_EQ(a.previous_year_balance, 77);
    EXPECT_EQ(a.last_debit_date, 12345u);
    EXPECT_EQ(a.monthly_movement[1], 6.0f);
  }
  // Columns 92 to 95 of row 22 end on the number of records zeroed, right-aligned in four columns.
  EXPECT_EQ(last_screen(result).text(22, 92, 95), " 300") << "the counter";
}

// Three ways in without the password: the wrong case, the right password escaped, and an empty
// entry; each runs both z and s.
TEST(VoridiUtilities, AWrongPasswordOrEscChangesNothingAndThePasswordIsNeverShown) {
  for (const std::string& typed : {std::string("\"secret\" <Enter>"), std::string("\"Secret\" <Esc>"),
                                   std::string("<Enter>")}) {
    auto company = guarded(3);
    company.accounts[0].debit_total = 5;
    VoridiDir d(company);
    const auto before = test_support::read_file(d.file("MASDAT.001"));
    const auto result = d.run(utility("z") + "\"Secr\" <Screen> <Ctrl-X> " + typed + " " + utility("s") +
                              "\"Secr\" <Screen> <Ctrl-X> " + typed + " \"0\"");
    ASSERT_EQ(result.exit_status, 0) << typed;
    // The account file is compared byte for byte: neither utility may write anything when the
    // password is refused or escaped.
    EXPECT_EQ(test_support::read_file(d.file("MASDAT.001")), before) << typed;
    for (const auto& shot : parse_snapshots(result.screens)) {
      // The snapshot comes after "Secr" is typed, so the field shows one asterisk per character
      // and no row may hold the typed text.
      EXPECT_EQ(shot.text(22, 1, 4), "****");
      for (int y = 1; y <= 25; ++y) EXPECT_EQ(shot.text(y).find("Secr"), std::string::npos);
    }
  }
}

// A count is taken up to 2499 and up to the records the file holds: a
// larger one is asked again (with the bell every count gets), so that no
// header ever counts records the file does not have.
TEST(VoridiUtilities, TheCountTakesUpTo2499AndNoMoreThanTheFileHoldsAndIsWrittenIntoTheHeader) {
  // A non-default state word and a nonzero account_number in the header show which header fields
  // setting the count touches: the state word is kept, the first four bytes are cleared.
  auto company = guarded(3);
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  company.account_header.account_number = 77;
  VoridiDir d(company);
  // The size is kept to show that setting the count neither grows nor shrinks the account file.
  const auto records_before = test_support::read_file_bytes(d.file("MASDAT.001"));
  // 2500 and 4 are asked again; 2 is taken.
  const auto result = d.run(utility("s") + "\"Secret\" <Enter> \"2500\" <Enter> <Screen> \"4\" <Enter> <Screen> "
                            "\"2\" <Enter> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  // One snapshot after each refused count, 2500 over the limit and 4 beyond the three records
  // held; 2 is taken with no snapshot.
  ASSERT_EQ(shots.size(), 2u);
  for (const auto& shot : shots)
    EXPECT_EQ(shot.text(25, 1, static_cast<int>(voridi_line(38).size())), voridi_line(38)) << "asked again";
  // The refusal of 4 rang once between the two snapshots.
  EXPECT_EQ(shots[1].bells, shots[0].bells + 1) << "a refused count rings";
  const auto after = d.load();
  EXPECT_EQ(after.account_header.account_count, 2);
  EXPECT_EQ(after.account_header.account_number, 0) << "the first four bytes are cleared";
  EXPECT_EQ(after.account_header.state_word, records::AccountFileState::sorted_by_number_text);
  EXPECT_EQ(test_support::read_file_bytes(d.file("MASDAT.001")).size(), records_before.size());

  // Every record the file holds, up to 2499.
  for (const int held : {3, 2499}) {
    auto full = guarded(held);
    // The fixture's count starts at 1, so a stored count equal to held can only have come from the
    // utility.
    full.account_count = 1;
    VoridiDir d2(full);
    ASSERT_EQ(d2.run(utility("s") + "\"Secret\" <Enter> \"" + std::to_string(held) + "\" <Enter> \"0\"").exit_status, 0);
    EXPECT_EQ(d2.load().account_header.account_count, held);
  }
}

// After a count of 0, "2" opens the browser and it is empty; then "1" appends account 9000 "New".
// account_numbers lists only record 1, because the count is now 1.
TEST(VoridiUtilities, ACountOfZeroLeavesAnEmptyChartAndTheNextAppendWritesRecordOne) {
  VoridiDir d(guarded(3));
  const auto result = d.run(utility("s") + "\"Secret\" <Enter> \"0\" <Enter> \"2\" <Enter> <Screen> <Esc> "
                            "\"1\" \"9000\" <Enter> <Right> \"New\" <Enter> <Right> <Right> <Right> <Right> <Esc> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(last_screen(result).text(20, 1, 4), "    ") << "the browser shows nothing";
  const auto after = d.load();
  EXPECT_EQ(account_numbers(after), (std::vector<int>{9000}));
  // accounts[1] is record 2, written by the fixture as 1002; the append went to record 1 and left
  // it alone.
  EXPECT_EQ(after.accounts[1].account_number, 1002) << "the records beyond the count stay";
}

TEST(VoridiUtilities, ARaisedCountTakesTheRecordsIntoTheIndexAtOnce) {
  auto company = guarded(5);
  company.account_count = 3;
  VoridiDir d(company);
  // 1005 is record 5: found by the browser once the count is 5.
  const auto result = d.run(utility("s") + "\"Secret\" <Enter> \"5\" <Enter> \"2\" \"1005\" <Enter> <Screen> <Esc> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_FALSE(message_shown(result, voridi_line(31)));
  EXPECT_EQ(last_screen(result).text(20, 1, 4), "1005");
}

}  // namespace
