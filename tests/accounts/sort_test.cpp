// The sorts of the accounts file end to end: the three orders, the header's
// state word, the exchanges shown, duplicate numbers, and the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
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

// The numbers (among all calls of their kind) of a run's calls of `kind`
// on the accounts file, from a run traced without a failure.
std::vector<long> accounts_calls(const VoridiDir& d, const std::string& keys, const std::string& kind) {
  const auto result = d.run(keys, false, {{"TAVIRO_TRACE_IO", "1"}});
  std::vector<long> numbers;
  long n = 0;
  std::istringstream events(result.events);
  for (std::string line; std::getline(events, line);) {
    const auto at = line.find(" io " + kind + " ");
    if (at == std::string::npos) continue;
    ++n;
    if (line.size() >= 10 && line.compare(line.size() - 10, 10, "MASDAT.001") == 0) numbers.push_back(n);
  }
  return numbers;
}

// Every write and sync of the accounts file that the number sort makes
// failed in turn: the records go back to their places, the copy goes with
// the sort, the message says so with the file and the reason, and the
// index follows the records back.
TEST(VoridiSort, AFailedWriteOfTheNumberSortPutsTheRecordsBack) {
  auto company = company_with_accounts({3000, 1000, 4000, 2000});
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  const std::string keys = "\"7\" \"n\" <Screen> \"2\" \"3000\" <Enter> <Screen> <Esc> \"0\"";
  std::vector<std::string> failures;
  {
    VoridiDir traced(company);
    for (const char* kind : {"write", "sync"})
      for (long n : accounts_calls(traced, keys, kind)) failures.push_back(std::string(kind) + ":" + std::to_string(n));
  }
  ASSERT_GE(failures.size(), 5u);
  for (const std::string& failure : failures) {
    VoridiDir d(company);
    const auto before = test_support::read_file(d.file("MASDAT.001"));
    const auto result = d.run(keys, false, {{"TAVIRO_FAIL_IO", failure}});
    ASSERT_EQ(result.exit_status, 0) << failure;
    const std::string reason = failure.rfind("write", 0) == 0 ? "disk full" : "read/write error";
    std::string rows;
    for (const auto& shot : test_support::parse_snapshots(result.screens)) rows += "\n" + shot.text(25);
    EXPECT_TRUE(message_shown(result, voridi_line(145) + " MASDAT.001: " + reason)) << failure << rows;
    EXPECT_EQ(test_support::read_file(d.file("MASDAT.001")), before) << failure << ": records and state word as before";
    EXPECT_FALSE(std::filesystem::exists(d.file("MASTMP.001"))) << failure << ": the copy goes with the sort";
    EXPECT_FALSE(std::filesystem::exists(d.file("CHANGE.001"))) << failure;
    const auto shots = test_support::screen_snapshots(result);
    ASSERT_EQ(shots.size(), 2u) << failure;
    EXPECT_EQ(shots[0].text(23, 40, 96).find_first_not_of(' '), std::string::npos) << failure << ": no exchanges shown";
    EXPECT_EQ(shots[1].text(20, 1, 4), "3000") << failure << ": the index follows the records back";
    EXPECT_EQ(shots[1].text(20, 93, 96), "   1") << failure;
  }
}

// The sort stops after its first record moved, and the records cannot go
// back either (the write after it is the first of the put-back): the
// message says so and names the copy, which holds the chart as it was
// before the sort, byte for byte. The next start puts the chart back and
// says so; the copy goes with it.
TEST(VoridiSort, ASortWhoseRecordsCannotGoBackSaysSoAndTheNextStartPutsThemBack) {
  auto company = company_with_accounts({3000, 1000, 4000, 2000});
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  const std::vector<long> writes = accounts_calls(VoridiDir(company), "\"7\" \"n\" \"0\"", "write");
  VoridiDir d(company);
  ASSERT_GE(writes.size(), 3u);
  const long second_move = writes[1];
  const auto before = test_support::read_file(d.file("MASDAT.001"));
  const auto result = d.run("\"7\" \"n\" \"0\"", false,
                            {{"TAVIRO_FAIL_IO", "write:" + std::to_string(second_move) + ",write:" +
                                                    std::to_string(second_move + 1)}});
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, voridi_line(151) + " MASTMP.001"));
  EXPECT_FALSE(message_shown(result, voridi_line(145)));
  EXPECT_NE(test_support::read_file(d.file("MASDAT.001")), before);
  EXPECT_EQ(test_support::read_file(d.file("MASTMP.001")), before);

  const auto next = d.run("\"0\"");
  ASSERT_EQ(next.exit_status, 0);
  EXPECT_TRUE(message_shown(next, voridi_line(155) + " " + voridi_line(161)));
  EXPECT_EQ(test_support::read_file(d.file("MASDAT.001")), before);
  EXPECT_FALSE(std::filesystem::exists(d.file("MASTMP.001")));
  EXPECT_FALSE(std::filesystem::exists(d.file("CHANGE.001")));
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

// Every write of the accounts file that the name sort makes failed in
// turn, and a read of the records read back for the index: the sort says
// it stopped, and every record is back in its place.
TEST(VoridiSort, AFailedWriteOfTheNameSortPutsEveryRecordBack) {
  test_support::CompanyFixture company;
  for (const char* name : {"Delta", "Charlie", "Bravo", "Alpha"}) company.add_account(1000 + name[0], name);
  company.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  const std::string keys = "\"7\" \"m\" \"0\"";
  std::vector<std::string> failures;
  {
    VoridiDir traced(company);
    for (long n : accounts_calls(traced, keys, "write")) failures.push_back("write:" + std::to_string(n));
    const std::vector<long> reads = accounts_calls(traced, keys, "read");
    failures.push_back("read:" + std::to_string(reads.at(reads.size() - 2)));
  }
  ASSERT_GE(failures.size(), 4u);
  for (const std::string& failure : failures) {
    VoridiDir d(company);
    const auto before = test_support::read_file(d.file("MASDAT.001"));
    const auto result = d.run(keys, false, {{"TAVIRO_FAIL_IO", failure}});
    ASSERT_EQ(result.exit_status, 0) << failure;
    EXPECT_TRUE(message_shown(result, voridi_line(146))) << failure;
    EXPECT_EQ(test_support::read_file(d.file("MASDAT.001")), before) << failure;
  }
}

}  // namespace
