// The scout that walks the chains ahead of a report over a mapped journal:
// the report walks every chain as it would without it, through sound and
// damaged chains alike (loops, links out of the journal or past a chain's
// end, an entry that names neither side, a journal shorter than its
// header), and the scout keeps notes on the accounts to come within its
// bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "records/chain_scout.h"
#include "support/company_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace records;
using namespace test_support;

// Entries enough for the journal to be mapped.
constexpr int kEntries = 9000;
constexpr int kAccounts = 40;

std::int32_t number_of(int slot) { return 1000 + slot; }

// Accounts 1001 to 1040 (slots 1 to 40), entries between them in a fixed
// order, one account (1001) in every fourth entry; chains linked as posting
// links them.
CompanyFixture big_journal() {
  CompanyFixture company;
  for (int slot = 1; slot <= kAccounts; ++slot) company.add_account(number_of(slot), "Account");
  const PackedDate day = pack_date(5, 3, 2022);
  for (int e = 0; e < kEntries; ++e) {
    const int debit = e % 4 == 0 ? 1 : 1 + (e * 7) % kAccounts;
    int credit = 1 + (e * 13 + 5) % kAccounts;
    if (credit == debit) credit = credit % kAccounts + 1;
    company.add_entry(day, number_of(debit), number_of(credit), 10.0 + e, "Entry");
  }
  company.link_chains();
  return company;
}

struct Visit {
  std::int32_t entry;
  ChainSide side;
  bool operator==(const Visit&) const = default;
};

struct Walked {
  std::vector<Visit> visits;
  ChainWalkStatus status;
  ChainBreak fault;
  bool operator==(const Walked&) const = default;
};

ChainWalk cards_chain(const AccountRecord& account, std::int32_t start = 0) {
  ChainWalk walk = account_chain(account);
  walk.start = start;
  walk.rule = ChainEndRule{true, true, true};
  return walk;
}

// Every account's chain walked in slot order, each from the entry `start`
// gives it (0: the chain's start), with a scout ahead or without one; the
// scout's notes never grow past its bound and the chain being walked.
std::vector<Walked> walk_all(const CompanyFixture& company, bool scouted,
                             std::int32_t (*start)(const CompanyFixture&, int slot)) {
  TempDir dir;
  const CompanyFiles files = company.write(dir.path());
  console::RecordFile journal;
  EXPECT_TRUE(journal.open(files.journal, "rb"));
  const std::int32_t last_index = company.last_index.value_or(static_cast<int>(company.entries.size()));
  RecordCache cache(journal, kJournalRecordSize);
  cache.map_now();
  EXPECT_NE(cache.held_bytes(1), nullptr) << "the journal is mapped";
  const int end = static_cast<int>(company.accounts.size()) + 1;
  std::optional<ChainScout> scout;
  if (scouted) {
    scout.emplace(cache, last_index, 1, end, [&company](int k) -> std::optional<ChainWalk> {
      const AccountRecord& a = company.accounts[static_cast<std::size_t>(k - 1)];
      if (a.first_entry == 0) return std::nullopt;
      return cards_chain(a);
    });
  }
  std::vector<Walked> all;
  std::size_t most_noted = 0;
  for (int slot = 1; slot < end; ++slot) {
    const AccountRecord& account = company.accounts[static_cast<std::size_t>(slot - 1)];
    const std::int32_t from = start(company, slot);
    if (scout) scout->begin_walk(slot, from);
    Walked w;
    const ChainWalkResult result = walk_chain(cache, last_index, cards_chain(account, from),
                                              [&](std::int32_t entry, const JournalRecord&, ChainSide side) {
                                                w.visits.push_back({entry, side});
                                                if (!scout) return true;
                                                scout->reached(entry);
                                                most_noted = std::max(most_noted, scout->noted());
                                                EXPECT_LE(scout->noted(),
                                                          ChainScout::kKeptEntries + w.visits.size() + 1)
                                                    << "account slot " << slot;
                                                return true;
                                              });
    w.status = result.status;
    w.fault = result.fault;
    all.push_back(w);
  }
  if (scout) {
    EXPECT_GT(most_noted, 100u) << "the scout went ahead of the walks";
  }
  return all;
}

std::int32_t chain_start(const CompanyFixture&, int) { return 0; }

// A start in the middle of the chain, as the cards of a period walk it
// after the sums before the period.
std::int32_t middle_of_chain(const CompanyFixture& company, int slot) {
  const std::int32_t account = number_of(slot);
  std::vector<std::int32_t> entries;
  for (std::size_t i = 0; i < company.entries.size(); ++i)
    if (company.entries[i].debit_account == account || company.entries[i].credit_account == account)
      entries.push_back(static_cast<std::int32_t>(i + 1));
  return entries.empty() ? 0 : entries[entries.size() / 2];
}

TEST(ChainScout, TheWalksAreThoseWithoutItOnSoundAndDamagedChains) {
  struct Case {
    const char* what;
    void (*damage)(CompanyFixture&);
  };
  const Case cases[] = {
      {"sound", [](CompanyFixture&) {}},
      {"a loop back to an earlier entry",
       [](CompanyFixture& c) {
         JournalRecord& e = c.entries[4000];
         (e.debit_account == number_of(1) ? e.next_debit : e.next_credit) = 1;
       }},
      {"links out of the journal and past a chain's end",
       [](CompanyFixture& c) {
         c.entries[100].next_debit = kEntries + 50;
         c.entries[200].next_credit = -7;
         c.entries[300].next_debit = kEntries;
       }},
      {"an entry that names neither side, and a 0 link before the end",
       [](CompanyFixture& c) {
         c.entries[5000].debit_account = 7777;
         c.entries[5000].credit_account = 7778;
         c.entries[6001].next_credit = 0;
       }},
      {"a link into a journal shorter than its header says",
       [](CompanyFixture& c) {
         c.last_index = kEntries + 2000;
         JournalRecord& e = c.entries[700];
         const std::int32_t account = e.debit_account;
         e.next_debit = kEntries + 1500;
         c.account(account)->last_entry = kEntries + 1600;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CompanyFixture company = big_journal();
    c.damage(company);
    EXPECT_EQ(walk_all(company, true, chain_start), walk_all(company, false, chain_start));
    EXPECT_EQ(walk_all(company, true, middle_of_chain), walk_all(company, false, middle_of_chain));
  }
}

}  // namespace
