// Random entries and deletions typed into the form of the running journal
// program, a few at a time; after each run the files must satisfy the
// invariants against the company the runs started from.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "journal/vosk_run.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "support/invariants.h"

namespace {

using test_support::CompanyFixture;
using vosk_test::date_keys;
using vosk_test::kTakeOffer;
using vosk_test::text_line;
using vosk_test::typed;

// Twelve runs of eight random steps each: a deletion (one in four) or a full entry. After each
// run, the exit status, the invariants against the starting company, and the journal's last index
// against the counted entries must all hold.
TEST(RandomTypedEntries, EveryRunLeavesTheFilesConsistent) {
  CompanyFixture start = vosk_test::basic_company();
  start.add_account(1020, "Dollars").currency_index = 1;
  start.add_entry(records::pack_date(2, 1, 2024), 1000, 3200, 300, "Opening");
  vosk_test::post_fixture_entries(start);
  vosk_test::DataDir data(start);
  const auto baseline = test_support::baseline_of(start);

  // A fixed seed makes every test run type the same keys, so a failure can be reproduced.
  std::mt19937 random(777);
  // Gives a value from 0 to n-1 as the remainder of the generator's next output; n must be
  // positive.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::vector<std::string> accounts = {"1000", "1020", "1100", "2000", "3200"};
  const std::string yes = "\"" + text_line(38).substr(0, 1) + "\"";
  // One for the Opening entry added to the fixture.
  int entries = 1;
  for (int run = 1; run <= 12; ++run) {
    std::string keys = "\"1\"";
    for (int step = 0; step < 8; ++step) {
      if (pick(4) == 0) {
        // Counted as removing one entry, but never below zero, so a deletion on an empty journal
        // changes nothing.
        keys += " <Up> " + yes;
        if (entries > 0) --entries;
        continue;
      }
      // One entry in six has debit "0". Since no account is "0", the credit loop then accepts its
      // first pick.
      const bool one_sided = pick(6) == 0;
      const std::string debit = one_sided ? "0" : accounts[static_cast<std::size_t>(pick(5))];
      std::string credit;
      do credit = accounts[static_cast<std::size_t>(pick(5))];
      while (credit == debit);
      char amount[32];
      // From 1.00 to 5000.99: picks of 1234 and 5 give "1235.05".
      std::snprintf(amount, sizeof amount, "%d.%02d", 1 + pick(5000), pick(100));
      // Days run only to 28 so every month has them. A document number and a text naming the run
      // complete the entry before Enter and the amount.
      keys += " " + date_keys(1 + pick(28), 1 + pick(12), 2024) + " " + typed(debit) + " " + typed(credit) + " " +
              typed(std::to_string(pick(999999))) + " " + typed("Run " + std::to_string(run)) + " <Enter> " +
              typed(amount);
      // A dollar side asks for both side amounts: the offers are taken.
      if (debit == "1020" || credit == "1020") keys += " " + kTakeOffer + " " + kTakeOffer;
      ++entries;
    }
    // Esc leaves the form and "0" ends the program.
    keys += " <Esc> \"0\"";
    const auto result = vosk_test::run_vosk(data.path(), keys);
    // The keys are printed so a failing run can be typed again by hand.
    ASSERT_EQ(result.result.exit_status, 0) << "run " << run << "\n" << keys;
    const CompanyFixture now = data.load();
    ASSERT_EQ(test_support::invariant_report(now, baseline), "") << "after run " << run << "\n" << keys;
    ASSERT_EQ(now.journal_header.last_index, entries) << "after run " << run;
  }
}

}  // namespace
