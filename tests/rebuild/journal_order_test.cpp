// The journal orders worked in memory: the Shell sort's exchanges (which
// decide where entries with equal keys end), both directions, unsigned
// keys, and the stable date order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "rebuild/journal_order.h"

namespace {

using fespo::SortDirection;
using records::JournalRecord;

// Entries 1..n with the given keys, labelled a, b, c, ... in the text.
std::vector<JournalRecord> journal_of(const std::vector<std::uint32_t>& keys, bool documents) {
  std::vector<JournalRecord> records(keys.size() + 1, JournalRecord{});
  for (std::size_t i = 0; i < keys.size(); ++i) {
    JournalRecord& e = records[i + 1];
    if (documents) {
      e.document_number = static_cast<std::int32_t>(keys[i]);
    } else {
      e.entry_date = keys[i];
    }
    e.entry_text[0] = static_cast<char>('a' + i);
  }
  return records;
}

std::string labels(const std::vector<JournalRecord>& records) {
  std::string text;
  for (std::size_t i = 1; i < records.size(); ++i) text.push_back(records[i].entry_text[0]);
  return text;
}

TEST(JournalOrder, ShellSortExchangesAsOnTheFileAndNeverMovesEqualNeighbours) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> keys;
    bool documents;
    SortDirection direction;
    const char* order;  // labels afterwards
    long exchanges;
  };
  const std::uint32_t minus_one = 0xFFFFFFFFu;  // document number -1
  const std::vector<Case> cases = {
      {"already in order", {1, 2, 2, 3, 5}, false, SortDirection::ascending, "abcde", 0},
      {"equal dates reordered by the long step", {2, 1, 1, 1}, false, SortDirection::ascending, "dbca", 1},
      {"reversed", {5, 4, 3, 2, 1}, false, SortDirection::ascending, "edcba", 4},
      {"descending, equal keys stay", {1, 3, 3, 2}, false, SortDirection::descending, "bcda", 3},
      {"descending, already in order", {9, 9, 4, 1}, false, SortDirection::descending, "abcd", 0},
      {"documents compare unsigned", {minus_one, 7, 0}, true, SortDirection::ascending, "cba", 3},
      {"one entry", {3}, false, SortDirection::descending, "a", 0},
      {"no entry", {}, true, SortDirection::ascending, "", 0},
  };
  for (const Case& c : cases) {
    std::vector<JournalRecord> records = journal_of(c.keys, c.documents);
    long reported = 0;
    const long exchanges =
        fespo::shell_sort_journal(records.data(), static_cast<int>(c.keys.size()),
                                  c.documents ? fespo::document_key : fespo::date_key, c.direction,
                                  [&](long done) { reported = done; });
    EXPECT_EQ(labels(records), c.order) << c.what;
    EXPECT_EQ(exchanges, c.exchanges) << c.what;
    EXPECT_EQ(reported, c.exchanges) << c.what << ": every exchange is reported";
  }
}

TEST(JournalOrder, ShellSortOfLargeJournalsKeepsEveryEntryAndOrdersThem) {
  std::mt19937 random(7);
  for (int n : {2, 3, 17, 1000, 4099}) {
    for (SortDirection direction : {SortDirection::ascending, SortDirection::descending}) {
      std::vector<JournalRecord> records(static_cast<std::size_t>(n) + 1, JournalRecord{});
      records[0].document_number = 4711;  // the header never moves
      for (int i = 1; i <= n; ++i) {
        records[static_cast<std::size_t>(i)].entry_date = random() % 40;  // many equal dates
        records[static_cast<std::size_t>(i)].document_number = i;         // who is who
      }
      const std::vector<JournalRecord> before = records;
      fespo::shell_sort_journal(records.data(), n, fespo::date_key, direction);
      EXPECT_EQ(records[0].document_number, 4711);
      std::vector<int> who;
      for (int i = 1; i <= n; ++i) {
        const JournalRecord& e = records[static_cast<std::size_t>(i)];
        who.push_back(e.document_number);
        EXPECT_EQ(e.entry_date, before[static_cast<std::size_t>(e.document_number)].entry_date);
        if (i > 1) {
          const auto previous = records[static_cast<std::size_t>(i) - 1].entry_date;
          if (direction == SortDirection::ascending) {
            EXPECT_LE(previous, e.entry_date) << n << " at " << i;
          } else {
            EXPECT_GE(previous, e.entry_date) << n << " at " << i;
          }
        }
      }
      std::sort(who.begin(), who.end());
      for (int i = 1; i <= n; ++i) ASSERT_EQ(who[static_cast<std::size_t>(i) - 1], i) << "lost or doubled";
    }
  }
}

TEST(JournalOrder, StableDateOrderKeepsEntriesOfOneDateInTheirOrder) {
  std::vector<JournalRecord> records = journal_of({2, 1, 1, 1, 0x80000000u, 1}, false);
  EXPECT_TRUE(fespo::stable_sort_journal_by_date(records.data(), 6));
  EXPECT_EQ(labels(records), "bcdfae") << "a date with bit 31 set is the latest";
  EXPECT_FALSE(fespo::stable_sort_journal_by_date(records.data(), 6)) << "nothing moves the second time";
  EXPECT_EQ(labels(records), "bcdfae");
  std::vector<JournalRecord> one = journal_of({5}, false);
  EXPECT_FALSE(fespo::stable_sort_journal_by_date(one.data(), 1));
}

}  // namespace
