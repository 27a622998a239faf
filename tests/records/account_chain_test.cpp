// Walking an account's chain of journal entries, forward and backward, over
// sound and damaged journals: every walk ends, and damage is reported.
#include <gtest/gtest.h>

#include <vector>

#include "records/account_chain.h"
#include "support/company_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace records;
using namespace test_support;

// Cash 1000 is in entries 1 (debit), 2 (credit), 3 (debit), 5 (debit,
// one-sided) and 6 (credit).
CompanyFixture small_journal() {
  CompanyFixture company;
  company.add_account(1000, "Cash");
  company.add_account(1020, "Bank");
  company.add_account(3200, "Sales");
  company.add_account(4000, "Rent");
  const PackedDate day = pack_date(5, 3, 2022);
  company.add_entry(day, 1000, 3200, 100.0, "Sale 1");
  company.add_entry(day, 1020, 1000, 50.0, "To bank");
  company.add_entry(day, 1000, 3200, 70.0, "Sale 2");
  company.add_entry(day, 4000, 1020, 30.0, "Rent");
  company.add_entry(day, 1000, 0, 20.0, "One-sided");
  company.add_entry(day, 3200, 1000, 10.0, "Refund");
  company.link_chains();
  return company;
}

// One visitor call as the test records it: the entry number and the side of that entry that named
// the account. The defaulted comparison lets whole visit lists be checked with one EXPECT_EQ.
struct Visit {
  std::int32_t entry;
  ChainSide side;
  bool operator==(const Visit&) const = default;
};

struct WalkRun {
  ChainWalkResult result;
  std::vector<Visit> visits;
};

// Writes the company and walks the account's chain in its journal.
WalkRun walk(const CompanyFixture& company, const ChainWalk& chain, int stop_after = 0) {
  // Each walk writes the fixture into a fresh temporary directory exactly as it stands, so damage
  // the test makes to entries, accounts or last_index after small_journal() reaches the files
  // without being relinked away.
  TempDir dir;
  const CompanyFiles files = company.write(dir.path());
  console::RecordFile journal;
  EXPECT_TRUE(journal.open(files.journal, "rb"));
  // Record 0 of the journal is its header; its last_index is passed to walk_chain as the bound on
  // which entry numbers may be followed.
  JournalFileHeader header{};
  EXPECT_TRUE(read_record(journal, header, 0));
  WalkRun run;
  // The visitor returns true to go on. With stop_after 0 it never stops the walk; with stop_after
  // 2 the second call sees a size of 2, which is not below 2, so it returns false there.
  run.result = walk_chain(journal, header.last_index, chain,
                          [&](std::int32_t entry, const JournalRecord&, ChainSide side) {
                            run.visits.push_back({entry, side});
                            return stop_after == 0 || static_cast<int>(run.visits.size()) < stop_after;
                          });
  return run;
}

// Dereferences the pointer from company.account, so account 1000 must be in the fixture.
ChainWalk cash_chain(CompanyFixture& company, ChainDirection direction = ChainDirection::forward) {
  return account_chain(*company.account(1000), direction);
}

constexpr ChainSide D = ChainSide::debit;
constexpr ChainSide C = ChainSide::credit;

// Checks the links that link_chains sets. An entry's next and prev links on the side naming the
// account point to the account's neighbouring entries, whichever side those entries name it on.
// Entry 1 debits cash and its next_debit is 2, although entry 2 names cash on its credit side.
TEST(AccountChain, FixtureChainsAreLinkedAsPostingLinksThem) {
  CompanyFixture company = small_journal();
  const AccountRecord& cash = *company.account(1000);
  EXPECT_EQ(cash.first_entry, 1);
  EXPECT_EQ(cash.last_entry, 6);
  EXPECT_EQ(company.entries[0].prev_debit, 0);
  EXPECT_EQ(company.entries[0].next_debit, 2);
  EXPECT_EQ(company.entries[1].prev_credit, 1);
  EXPECT_EQ(company.entries[1].next_credit, 3);
  EXPECT_EQ(company.entries[4].next_debit, 6);
  EXPECT_EQ(company.entries[4].next_credit, 0);  // the empty side stays unchained
  EXPECT_EQ(company.entries[5].prev_credit, 5);
  EXPECT_EQ(company.entries[5].next_credit, 0);
  // An account with one entry: first = last, both links 0.
  const AccountRecord& rent = *company.account(4000);
  EXPECT_EQ(rent.first_entry, 4);
  EXPECT_EQ(rent.last_entry, 4);
  EXPECT_EQ(company.entries[3].prev_debit, 0);
  EXPECT_EQ(company.entries[3].next_debit, 0);
}

// Forward from first_entry 1, following each entry's link on the side that names cash, gives 1, 2,
// 3, 5, 6 and skips entry 4, which has no cash side. Steps counts the entries visited.
TEST(AccountChain, SoundChainIsWalkedBothWays) {
  CompanyFixture company = small_journal();
  WalkRun forward = walk(company, cash_chain(company));
  EXPECT_EQ(forward.result.status, ChainWalkStatus::complete);
  EXPECT_EQ(forward.result.steps, 5);
  EXPECT_EQ(forward.visits, (std::vector<Visit>{{1, D}, {2, C}, {3, D}, {5, D}, {6, C}}));

  WalkRun backward = walk(company, cash_chain(company, ChainDirection::backward));
  EXPECT_EQ(backward.result.status, ChainWalkStatus::complete);
  EXPECT_EQ(backward.visits, (std::vector<Visit>{{6, C}, {5, D}, {3, D}, {2, C}, {1, D}}));

  WalkRun rent = walk(company, account_chain(*company.account(4000)));
  EXPECT_EQ(rent.result.status, ChainWalkStatus::complete);
  EXPECT_EQ(rent.visits, (std::vector<Visit>{{4, D}}));

  // Account 5000 is added after link_chains, so it has no entries and its walk completes with zero
  // steps.
  CompanyFixture fresh = small_journal();
  fresh.add_account(5000, "Unused");
  WalkRun empty = walk(fresh, account_chain(*fresh.account(5000)));
  EXPECT_EQ(empty.result.status, ChainWalkStatus::complete);
  EXPECT_EQ(empty.result.steps, 0);
  EXPECT_TRUE(empty.visits.empty());
}

// Entry 3 keeps its cash links but now names 4000 and 3200, so it names cash on neither side.
// Forward goes 1, 2, 3; backward goes 6, 5, 3. Both report entry 3 as the break.
TEST(AccountChain, EntryNamingNeitherSideBreaksTheChain) {
  CompanyFixture company = small_journal();
  company.entries[2].debit_account = 4000;  // a correction moved entry 3 to another account
  WalkRun run = walk(company, cash_chain(company));
  EXPECT_TRUE(run.result.broken());
  EXPECT_EQ(run.result.fault, ChainBreak::names_neither_side);
  EXPECT_EQ(run.result.entry, 3);
  // The entry is seen (a ledger card shows it) before the walk reports the break.
  EXPECT_EQ(run.visits, (std::vector<Visit>{{1, D}, {2, C}, {3, ChainSide::none}}));

  WalkRun backward = walk(company, cash_chain(company, ChainDirection::backward));
  EXPECT_TRUE(backward.result.broken());
  EXPECT_EQ(backward.result.entry, 3);
}

// With last_index 6 the loop 1, 2, 3, 5, 1, 2 would never end. The walk stops after six visits
// with too_many_steps.
TEST(AccountChain, CyclicChainEndsBrokenAfterAtMostLastIndexSteps) {
  CompanyFixture company = small_journal();
  company.entries[4].next_debit = 1;  // entry 5 leads back to entry 1
  WalkRun run = walk(company, cash_chain(company));
  EXPECT_TRUE(run.result.broken());
  EXPECT_EQ(run.result.fault, ChainBreak::too_many_steps);
  EXPECT_EQ(run.result.steps, 6);
  EXPECT_EQ(run.visits.size(), 6u);

  // Entry 6's backward link names itself, so the backward walk repeats entry 6 until the step
  // bound ends it.
  CompanyFixture self_loop = small_journal();
  self_loop.entries[5].prev_credit = 6;  // entry 6 names itself going backward
  WalkRun backward = walk(self_loop, cash_chain(self_loop, ChainDirection::backward));
  EXPECT_TRUE(backward.result.broken());
  EXPECT_EQ(backward.result.fault, ChainBreak::too_many_steps);
}

TEST(AccountChain, LinksThatNameNoEntryBreakTheChain) {
  {
    CompanyFixture company = small_journal();
    // Entries 1, 2 and 3 are visited. The bad link itself, 99, is reported as the entry, not the
    // entry that holds it.
    company.entries[2].next_debit = 99;  // beyond last_index
    WalkRun run = walk(company, cash_chain(company));
    EXPECT_EQ(run.result.fault, ChainBreak::link_out_of_range);
    EXPECT_EQ(run.result.entry, 99);
    EXPECT_EQ(run.visits.size(), 3u);
  }
  {
    CompanyFixture company = small_journal();
    company.entries[2].next_debit = -4;
    EXPECT_EQ(walk(company, cash_chain(company)).result.fault, ChainBreak::link_out_of_range);
  }
  {
    CompanyFixture company = small_journal();
    // A first_entry above last_index 6 breaks before any entry is read, so the visitor is never
    // called.
    company.account(1000)->first_entry = 7;
    WalkRun run = walk(company, cash_chain(company));
    EXPECT_EQ(run.result.fault, ChainBreak::link_out_of_range);
    EXPECT_TRUE(run.visits.empty());
  }
  {
    // The header counts entries the file does not hold: the read fails.
    CompanyFixture company = small_journal();
    // Entry 8 is within the header's last_index of 10, so the range check passes. Reading it fails
    // because the file holds fewer records, and entry 8 is reported.
    company.last_index = 10;
    company.entries[2].next_debit = 8;
    WalkRun run = walk(company, cash_chain(company));
    EXPECT_EQ(run.result.fault, ChainBreak::read_failed);
    EXPECT_EQ(run.result.entry, 8);
  }
  {
    // Entries past last_index (such as the scratch record) are not followed.
    CompanyFixture company = small_journal();
    // Entry 3 links to 5, which is now above last_index 4, so the walk breaks there even though
    // entry 5 is written in the file.
    company.last_index = 4;
    WalkRun run = walk(company, cash_chain(company));
    EXPECT_EQ(run.result.fault, ChainBreak::link_out_of_range);
    EXPECT_EQ(run.result.entry, 5);
  }
}

// The table pins each end rule by its effect. Standard stops once last_entry has been visited or
// at a 0 link, but follows links past a last_entry it never meets. Links only ignores last_entry.
// Ledger and reminders both end at a link above last_entry. A 0 link before last_entry is a break
// for ledger but a normal end for reminders.
TEST(AccountChain, EndRules) {
  struct Case {
    const char* name;
    std::int32_t last_entry;     // the account's last_entry
    std::int32_t link_after_3;   // entry 3's next_debit (-1: as linked, 5)
    ChainEndRule rule;
    ChainWalkStatus status;
    std::vector<std::int32_t> entries;
  };
  const ChainEndRule standard{};
  const ChainEndRule ledger{true, true, true};
  const ChainEndRule reminders{true, true, false};
  const ChainEndRule links_only{false, false, false};
  const Case cases[] = {
      {"standard, sound", 6, -1, standard, ChainWalkStatus::complete, {1, 2, 3, 5, 6}},
      {"standard ends after last_entry", 3, -1, standard, ChainWalkStatus::complete, {1, 2, 3}},
      {"standard ends at a 0 link", 6, 0, standard, ChainWalkStatus::complete, {1, 2, 3}},
      {"links only walks past last_entry", 3, -1, links_only, ChainWalkStatus::complete, {1, 2, 3, 5, 6}},
      {"ledger: 0 link before last_entry", 6, 0, ledger, ChainWalkStatus::broken, {1, 2, 3}},
      {"ledger: link above last_entry ends", 4, -1, ledger, ChainWalkStatus::complete, {1, 2, 3}},
      {"standard follows a link above last_entry", 4, -1, standard, ChainWalkStatus::complete, {1, 2, 3, 5, 6}},
      {"reminders: 0 link ends", 6, 0, reminders, ChainWalkStatus::complete, {1, 2, 3}},
      {"reminders: link above last_entry ends", 4, -1, reminders, ChainWalkStatus::complete, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CompanyFixture company = small_journal();
    // last_entry and entry 3's link are edited after linking, and walk writes them as they are.
    company.account(1000)->last_entry = c.last_entry;
    if (c.link_after_3 >= 0) company.entries[2].next_debit = c.link_after_3;
    ChainWalk chain = cash_chain(company);
    chain.rule = c.rule;
    WalkRun run = walk(company, chain);
    EXPECT_EQ(run.result.status, c.status);
    std::vector<std::int32_t> seen;
    for (const Visit& v : run.visits) seen.push_back(v.entry);
    EXPECT_EQ(seen, c.entries);
  }
}

// Setting start makes the walk begin at entry 3 instead of the account's first_entry. When the
// visitor returns false on its second call, the status is stopped and the entry reported is the
// one it was visiting, 2.
TEST(AccountChain, StartEntryAndStoppingVisitor) {
  CompanyFixture company = small_journal();
  ChainWalk chain = cash_chain(company);
  chain.start = 3;
  WalkRun from3 = walk(company, chain);
  EXPECT_EQ(from3.result.status, ChainWalkStatus::complete);
  EXPECT_EQ(from3.visits, (std::vector<Visit>{{3, D}, {5, D}, {6, C}}));

  WalkRun stopped = walk(company, cash_chain(company), 2);
  EXPECT_EQ(stopped.result.status, ChainWalkStatus::stopped);
  EXPECT_EQ(stopped.result.entry, 2);
  EXPECT_EQ(stopped.visits.size(), 2u);
}

}  // namespace
