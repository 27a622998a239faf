// The sorts of the accounts file end to end: the three orders, the header's
// state word, the exchanges shown, duplicate numbers, and the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "accounts/voridi_run.h"
#include "records/text_slot.h"
#include "support/file_bytes.h"

namespace {

using namespace voridi_tests;

std::vector<std::string> names(const test_support::CompanyFixture& c) {
  std::vector<std::string> result;
  for (const auto& a : c.accounts) result.push_back(records::slot_string(a.account_name));
  return result;
}

TEST(VoridiSort, NumbersAsTextAndAsNumbersMoveWholeRecords) {
  struct Case {
    const char* hotkey;
    std::vector<int> expected;
    int exchanges_line;
  };
  for (const Case& c : std::vector<Case>{{"t", {10, 1000, 2, 20}, 70}, {"n", {2, 10, 20, 1000}, 71}}) {
    auto company = company_with_accounts({2, 10, 1000, 20});
    company.accounts[2].debit_total = 12.5;
    company.account_header.state_word = records::AccountFileState::accounts_added_or_removed;
    VoridiDir d(company);
    const auto result = d.run(std::string("\"7\" \"") + c.hotkey + "\" <Screen> \"0\"");
    ASSERT_EQ(result.exit_status, 0);
    const auto after = d.load();
    EXPECT_EQ(account_numbers(after), c.expected) << c.hotkey;
    for (const auto& a : after.accounts) {
      EXPECT_EQ(records::slot_string(a.account_name), "Account " + std::to_string(a.account_number));
      EXPECT_EQ(a.debit_total, a.account_number == 1000 ? 12.5 : 0.0);
    }
    EXPECT_EQ(after.account_header.state_word, records::AccountFileState::sorted_by_accounts_program);
    EXPECT_EQ(after.account_header.account_count, 4);
    const std::string label = voridi_line(c.exchanges_line);
    EXPECT_EQ(last_screen(result).text(23, 40 + 32 - static_cast<int>(label.size()), 71), label);
    EXPECT_FALSE(std::filesystem::exists(d.file("MASTMP.001"))) << "the temporary copy is deleted";
  }
}

TEST(VoridiSort, ByNameExchangesRecordsAndTheIndexFollows) {
  test_support::CompanyFixture company;
  company.add_account(1000, "Cherry");
  company.add_account(2000, "Apple");
  company.add_account(3000, "Banana");
  company.add_account(4000, "Apple");
  VoridiDir d(company);
  // After the sort, 3000 is found at its new place by the browser.
  const auto result = d.run("\"7\" \"m\" <Screen> \"2\" \"3000\" <Enter> <Screen> <Esc> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto after = d.load();
  EXPECT_EQ(names(after), (std::vector<std::string>{"Apple", "Apple", "Banana", "Cherry"}));
  EXPECT_EQ(after.accounts[2].account_number, 3000);
  EXPECT_EQ(after.account_header.state_word, records::AccountFileState::sorted_by_accounts_program);
  const auto shots = test_support::parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 2u);
  EXPECT_NE(shots[0].text(23, 48, 96).find(voridi_line(40)), std::string::npos);
  EXPECT_EQ(shots[1].text(20, 1, 4), "3000");
  EXPECT_EQ(shots[1].text(20, 93, 96), "   3");
}

TEST(VoridiSort, OneAccountStillGetsTheStateWordAndNoExchanges) {
  VoridiDir d(company_of(1));
  const auto result = d.run("\"7\" \"n\" <Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(d.load().account_header.state_word, records::AccountFileState::sorted_by_accounts_program);
  EXPECT_EQ(last_screen(result).text(23, 72, 78), "      0");
}

TEST(VoridiSort, EscInThePickListChangesNothing) {
  VoridiDir d(company_with_accounts({3, 1, 2}));
  const auto before = test_support::read_file(d.file("MASDAT.001"));
  ASSERT_EQ(d.run("\"7\" <Esc> \"0\"").exit_status, 0);
  EXPECT_EQ(test_support::read_file(d.file("MASDAT.001")), before);
}

TEST(VoridiSort, TwoRecordsOfOneNumberBothKeepAPlace) {
  test_support::CompanyFixture company;
  company.add_account(3000, "Second three thousand");
  company.add_account(1000, "One thousand");
  company.add_account(3000, "First three thousand");
  VoridiDir d(company);
  ASSERT_EQ(d.run("\"7\" \"n\" \"0\"").exit_status, 0);
  const auto after = d.load();
  EXPECT_EQ(account_numbers(after), (std::vector<int>{1000, 3000, 3000}));
  auto kept = names(after);
  std::sort(kept.begin() + 1, kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"One thousand", "First three thousand", "Second three thousand"}));
}

TEST(VoridiSort, ATemporaryCopyThatCannotBeMadeLeavesTheFileUntouched) {
  VoridiDir d(company_with_accounts({3, 1, 2}));
  std::filesystem::create_directory(d.file("MASTMP.001"));
  const auto before = test_support::read_file(d.file("MASDAT.001"));
  const auto result = d.run("\"7\" \"n\" \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, voridi_line(62)));
  EXPECT_EQ(test_support::read_file(d.file("MASDAT.001")), before);
}

// Writes counted from the sort's start: the copy of records 0 to 4 is
// writes 1 to 5, the records go back in writes 6 to 9, the state word is
// write 10. Sync 3 puts the sorted file on the disk after its state word:
// when it fails, the state word goes back with the records.
TEST(VoridiSort, AFailedWriteOfTheNumberSortPutsTheRecordsBackAndKeepsTheCopy) {
  for (const char* failure : {"write:6", "write:8", "write:9", "write:10", "sync:3"}) {
    auto company = company_with_accounts({3000, 1000, 4000, 2000});
    company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
    VoridiDir d(company);
    const auto before = test_support::read_file(d.file("MASDAT.001"));
    const auto result = d.run("\"7\" \"n\" <Screen> \"2\" \"3000\" <Enter> <Screen> <Esc> \"0\"", false,
                              {{"TAVIRO_FAIL_IO", failure}});
    ASSERT_EQ(result.exit_status, 0) << failure;
    EXPECT_TRUE(message_shown(result, voridi_line(145))) << failure;
    EXPECT_EQ(test_support::read_file(d.file("MASDAT.001")), before) << failure << ": records and state word as before";
    EXPECT_TRUE(std::filesystem::exists(d.file("MASTMP.001"))) << failure << ": the copy is kept";
    const auto shots = test_support::screen_snapshots(result);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].text(23, 40, 96).find_first_not_of(' '), std::string::npos) << failure << ": no exchanges shown";
    EXPECT_EQ(shots[1].text(20, 1, 4), "3000") << failure << ": the index follows the records back";
    EXPECT_EQ(shots[1].text(20, 93, 96), "   1") << failure;
  }
}

// The sort stops after its first record moved (write 7 is the second
// move), and the records cannot go back either (write 8 is the first of
// the put-back): the chart is left half-sorted, the message says so, and
// the copy holds the chart as it was before the sort, byte for byte.
TEST(VoridiSort, ASortWhoseRecordsCannotGoBackSaysSoAndKeepsTheChartInItsCopy) {
  auto company = company_with_accounts({3000, 1000, 4000, 2000});
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  VoridiDir d(company);
  const auto before = test_support::read_file(d.file("MASDAT.001"));
  const auto result = d.run("\"7\" \"n\" \"0\"", false, {{"TAVIRO_FAIL_IO", "write:7,write:8"}});
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, voridi_line(151) + " MASTMP.001"));
  EXPECT_FALSE(message_shown(result, voridi_line(145)));
  EXPECT_NE(test_support::read_file(d.file("MASDAT.001")), before);
  EXPECT_EQ(test_support::read_file(d.file("MASTMP.001")), before);
}

// A copy that a stopped sort kept (here in lower case, as another system
// may have renamed it) is the chart the user may still need: neither
// number sort writes over it or sorts the chart; the name sort does not
// use it.
TEST(VoridiSort, ACopyLeftByAStoppedSortIsNeitherWrittenOverNorSortedPast) {
  for (const char* copy_name : {"MASTMP.001", "mastmp.001"}) {
    for (const char* hotkey : {"t", "n"}) {
      VoridiDir d(company_with_accounts({3000, 1000, 2000}));
      test_support::write_file(d.file(copy_name), "the chart of a sort that stopped");
      const auto before = test_support::read_file(d.file("MASDAT.001"));
      const auto result = d.run(std::string("\"7\" \"") + hotkey + "\" \"0\"");
      ASSERT_EQ(result.exit_status, 0) << copy_name << hotkey;
      EXPECT_TRUE(message_shown(result, voridi_line(150) + " " + copy_name)) << copy_name << hotkey;
      EXPECT_EQ(test_support::read_file(d.file("MASDAT.001")), before) << copy_name << hotkey;
      EXPECT_EQ(test_support::read_file(d.file(copy_name)), "the chart of a sort that stopped") << copy_name << hotkey;
    }
  }
}

// Read 18 is the second record read back for the index once the records
// have moved: the sort says it stopped rather than leave the index behind
// the file in silence.
TEST(VoridiSort, AFailedWriteOfTheNameSortLosesNoRecord) {
  struct Case {
    const char* failure;
    records::AccountFileState state;  // moved records no longer claim an order
  };
  for (const Case& c : {Case{"write:1", records::AccountFileState::sorted_by_number_text},
                        Case{"write:2", records::AccountFileState::sorted_by_number_text},
                        Case{"write:4", records::AccountFileState::accounts_added_or_removed},
                        Case{"read:18", records::AccountFileState::accounts_added_or_removed}}) {
    test_support::CompanyFixture company;
    for (const char* name : {"Delta", "Charlie", "Bravo", "Alpha"}) company.add_account(1000 + name[0], name);
    company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
    VoridiDir d(company);
    const auto result = d.run("\"7\" \"m\" \"0\"", false, {{"TAVIRO_FAIL_IO", c.failure}});
    ASSERT_EQ(result.exit_status, 0) << c.failure;
    EXPECT_TRUE(message_shown(result, voridi_line(146))) << c.failure;
    const auto after = d.load();
    auto kept = names(after);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Delta"})) << c.failure;
    for (const auto& a : after.accounts)
      EXPECT_EQ(a.account_number, 1000 + records::slot_string(a.account_name)[0]) << c.failure;
    EXPECT_EQ(after.account_header.state_word, c.state) << c.failure;
  }
}

}  // namespace
