// The program's rebuild, which holds both files in memory and writes each
// changed record once, against the same rebuild done one record at a time
// on the files: on generated companies, sound and damaged in many ways,
// both must leave every byte of both files the same, and a second rebuild
// changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "rebuild/fespo_run.h"
#include "rebuild/generated_company.h"
#include "rebuild/reference_rebuild.h"
#include "support/file_bytes.h"

namespace {

using test_support::CompanyFixture;
using test_support::TempDir;

// One kind of damage: a label, the share of one-sided entries asked of the generator, and a change
// made to the fixture before it is written. A label containing "torn" also appends a torn tail to
// the journal file in the test below.
struct Damage {
  const char* what;
  int one_sided_percent;
  std::function<void(CompanyFixture&, std::mt19937&)> apply;
};

// Both bounds are inclusive, so pick(random, 0, 2) yields 0, 1 or 2.
int pick(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// Needs at least one entry. With none, the upper bound would be -1, below the lower bound of 0.
records::JournalRecord& any_entry(CompanyFixture& c, std::mt19937& random) {
  return c.entries[static_cast<std::size_t>(pick(random, 0, static_cast<int>(c.entries.size()) - 1))];
}

// Clearing all three amounts makes the rebuild drop the entry. An entry is kept while any one of
// them is nonzero.
void zero_amounts(records::JournalRecord& e) { e.amount = e.debit_side_amount = e.credit_side_amount = 0; }

// Built once on first use. Each test run walks the same table in the same order.
const std::vector<Damage>& damages() {
  static const std::vector<Damage> table = {
      {"as posted by the journal program", 5, [](CompanyFixture&, std::mt19937&) {}},
      {"links, totals, counts and month figures scrambled", 5,
       [](CompanyFixture& c, std::mt19937& random) {
         for (auto& e : c.entries) {
           // Links range from -3 up to 5000, which includes negatives and indexes well past the
           // 2500 entries. Both rebuilds must clear links rather than follow them.
           e.prev_debit = pick(random, -3, 5000);
           e.next_credit = pick(random, 0, 5000);
         }
         for (auto& a : c.accounts) {
           // Values such as 3/7 are not whole cents. The rebuild has to replace them outright, not
           // add to them.
           a.debit_total = pick(random, 0, 1000) / 7.0;
           a.movement_count = static_cast<std::int16_t>(pick(random, -5, 30000));
           a.monthly_movement[3] = 1.5f;
           a.first_entry = pick(random, 0, 99);
           a.spare_numbers[0] = 4;
         }
         c.account_header.suspense_totals.debit_total = 17;
         c.account_header.first_entry = 3;
         c.journal_header.archive_state = records::ArchiveState::accounts_corrected;
         c.journal_header.reserved_111 = 7;
       }},
      {"entries without amounts among the others, some with both sides empty", 5,
       [](CompanyFixture& c, std::mt19937& random) {
         // Picks may repeat, so up to 60 distinct entries lose their amounts.
         for (int i = 0; i < 60; ++i) zero_amounts(any_entry(c, random));
         for (int i = 0; i < 5; ++i) {
           auto& e = any_entry(c, random);
           zero_amounts(e);
           // With both accounts 0 the entry would fail the equal-accounts check. It passes only
           // because entries without amounts are skipped before that check.
           e.debit_account = e.credit_account = 0;
         }
         // The last entry stays in the journal because its side amounts are still nonzero.
         c.entries.back().amount = 0;  // kept through its side amounts
         c.entries.back().entry_currency = 3;
       }},
      {"entries without amounts at the end only", 5,
       [](CompanyFixture& c, std::mt19937&) {
         // Zeroes the last four entries. The journal then ends with records that lie past the new
         // end after compaction.
         for (std::size_t i = c.entries.size() - 4; i < c.entries.size(); ++i) zero_amounts(c.entries[i]);
         // A stale link in a record that ends up past the new end. It must stay exactly as
         // written.
         c.entries[c.entries.size() - 2].next_debit = 5;
       }},
      {"entries without amounts inside and at the end", 5,
       [](CompanyFixture& c, std::mt19937&) {
         // Zeroes entries 100, 350, 600 and so on through the journal.
         for (std::size_t i = 100; i < c.entries.size(); i += 250) zero_amounts(c.entries[i]);
         for (std::size_t i = c.entries.size() - 3; i < c.entries.size(); ++i) zero_amounts(c.entries[i]);
       }},
      {"a single entry without amounts in the last place", 5,
       [](CompanyFixture& c, std::mt19937&) { zero_amounts(c.entries.back()); }},
      // (A header counting more accounts than the file holds is a damaged
      // file that the program refuses at start: the damaged headers test.)
      {"two accounts with one number", 5,
       [](CompanyFixture& c, std::mt19937&) {
         // A second record carrying the number of account 2, with different totals.
         c.accounts.push_back(c.accounts[2]);  // entries go to the first of the two
         c.accounts.back().debit_total = 5;
       }},
      {"a scratch record after the last entry and a torn tail", 5,
       [](CompanyFixture& c, std::mt19937& random) {
         // The header now counts three fewer entries than the file holds. The last records are
         // scratch that neither rebuild may touch.
         c.last_index = static_cast<int>(c.entries.size()) - 3;
         any_entry(c, random).next_debit = 1;
         zero_amounts(c.entries[c.entries.size() - 5]);
       }},
      {"dates without a valid month and suspect side amounts", 30,
       [](CompanyFixture& c, std::mt19937& random) {
         // A date of 0 has month 0, so no month figure is posted for it.
         for (int i = 0; i < 20; ++i) any_entry(c, random).entry_date = 0;
         // Sets the four month bits to 15, which is not a valid month.
         for (int i = 0; i < 20; ++i) any_entry(c, random).entry_date |= 15u << 6;
         for (int i = 0; i < 20; ++i) {
           auto& e = any_entry(c, random);
           e.entry_currency = 3;  // not the accounts' currency: posted without a warning
           // The side amount no longer matches the amount.
           e.debit_side_amount = e.amount * 1.25;
           e.credit_side_amount = 0;
         }
       }},
      {"mostly one-sided entries", 60, [](CompanyFixture&, std::mt19937&) {}},
  };
  return table;
}

// Writes the company, adds a torn tail when asked, and copies it for the
// reference.
TEST(RebuildAgainstReference, LeavesTheBytesOfTheRecordAtATimeRebuild) {
  // Each damage is run with two seeds. The same seed drives both the generator and the damage, so
  // every run can be repeated.
  for (const Damage& damage : damages()) {
    for (unsigned seed : {1u, 2u}) {
      company_generator::GeneratorOptions options;
      options.accounts = 60;
      options.entries = 2500;
      options.seed = seed;
      options.one_sided_percent = damage.one_sided_percent;
      CompanyFixture company = rebuild_tests::generated_fixture(options);
      std::mt19937 random(seed);
      damage.apply(company, random);

      TempDir program_dir, reference_dir;
      company.write(program_dir.path());
      // Appends 50 bytes of 0xA5 to the journal file, leaving a partial record after the last full
      // one.
      if (std::string(damage.what).find("torn") != std::string::npos) {
        auto bytes = test_support::read_file_bytes(program_dir.path() + "/VOSKNA.001");
        bytes.insert(bytes.end(), 50, 0xA5);
        test_support::write_file_bytes(program_dir.path() + "/VOSKNA.001", bytes);
      }
      // Copied before either rebuild runs, so both rebuilds start from identical bytes.
      rebuild_tests::copy_company(program_dir.path(), reference_dir.path());
      ASSERT_EQ(rebuild_tests::reference_rebuild(reference_dir.path()), rebuild_tests::ReferenceResult::rebuilt)
          << damage.what;

      rebuild_tests::install_fespo_texts(program_dir);
      // Menu item 1 runs the rebuild, then "0" leaves the program.
      auto result = rebuild_tests::run_fespo(program_dir, "\"1\" \"0\"");
      ASSERT_EQ(result.exit_status, 0) << damage.what;
      const auto rebuilt = rebuild_tests::read_company_bytes(program_dir.path());
      EXPECT_TRUE(rebuilt.accounts == rebuild_tests::read_company_bytes(reference_dir.path()).accounts)
          << damage.what << ", seed " << seed << ": accounts file";
      EXPECT_TRUE(rebuilt.journal == rebuild_tests::read_company_bytes(reference_dir.path()).journal)
          << damage.what << ", seed " << seed << ": journal file";
      // No warning box or message may appear. A box would have taken the "0" key.
      EXPECT_EQ(result.events.find("bell"), std::string::npos) << damage.what << ": no box, no message";

      // A second rebuild over the rebuilt files must leave every byte in place.
      result = rebuild_tests::run_fespo(program_dir, "\"1\" \"0\"");
      ASSERT_EQ(result.exit_status, 0);
      EXPECT_TRUE(rebuild_tests::read_company_bytes(program_dir.path()) == rebuilt)
          << damage.what << ": a second rebuild changes nothing";
    }
  }
}

}  // namespace
