// The journal orders worked on the entries' keys: the Shell sort's
// exchanges (which decide where entries with equal keys end), both
// directions, unsigned keys, and the stable date order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "rebuild/journal_order.h"
#include "records/packed_date.h"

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

// The keys of entries 1..n, each at its place.
fespo::KeyedEntries keyed_of(const std::vector<JournalRecord>& records, fespo::JournalKey key) {
  fespo::KeyedEntries keyed(records.size());
  for (std::size_t i = 1; i < records.size(); ++i) keyed[i] = {key(records[i]), static_cast<std::int32_t>(i)};
  return keyed;
}

// The labels of the entries in the order the sort left them.
std::string labels(const std::vector<JournalRecord>& records, const fespo::KeyedEntries& keyed) {
  std::string text;
  for (std::size_t i = 1; i < keyed.size(); ++i)
    text.push_back(records[static_cast<std::size_t>(keyed[i].place)].entry_text[0]);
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
    const std::vector<JournalRecord> records = journal_of(c.keys, c.documents);
    fespo::KeyedEntries keyed = keyed_of(records, c.documents ? fespo::document_key : fespo::date_key);
    long reported = 0;
    const long exchanges = fespo::shell_sort_keys(keyed, static_cast<int>(c.keys.size()), c.direction,
                                                  [&](long done) { reported = done; });
    EXPECT_EQ(labels(records, keyed), c.order) << c.what;
    EXPECT_EQ(exchanges, c.exchanges) << c.what;
    EXPECT_EQ(reported, c.exchanges) << c.what << ": every exchange is reported";
  }
}

// The Shell sort as it runs on the file, one record exchanged with another:
// where it leaves entries with equal keys is where the sort must leave them.
void shell_sort_on_the_file(std::vector<JournalRecord>& records, int n, SortDirection direction) {
  for (int gap = n / 2; gap != 0; gap /= 2) {
    const int h = gap % 2 != 0 ? gap : gap + 1;
    for (int i = 1; i + h <= n; ++i) {
      for (int j = i; j >= 1; j -= h) {
        JournalRecord& a = records[static_cast<std::size_t>(j)];
        JournalRecord& b = records[static_cast<std::size_t>(j + h)];
        if (direction == SortDirection::ascending ? a.entry_date <= b.entry_date : b.entry_date <= a.entry_date) break;
        std::swap(a, b);
      }
    }
  }
}

TEST(JournalOrder, ShellSortOfLargeJournalsKeepsEveryEntryAndOrdersThem) {
  std::mt19937 random(7);
  for (int n : {2, 3, 17, 1000, 4099}) {
    for (SortDirection direction : {SortDirection::ascending, SortDirection::descending}) {
      std::vector<JournalRecord> records(static_cast<std::size_t>(n) + 1, JournalRecord{});
      for (int i = 1; i <= n; ++i) {
        records[static_cast<std::size_t>(i)].entry_date = random() % 40;  // many equal dates
        records[static_cast<std::size_t>(i)].document_number = i;         // who is who
      }
      std::vector<JournalRecord> on_the_file = records;
      shell_sort_on_the_file(on_the_file, n, direction);
      fespo::KeyedEntries keyed = keyed_of(records, fespo::date_key);
      keyed[0] = {4711, 4711};  // the header's slot is never touched
      fespo::shell_sort_keys(keyed, n, direction);
      EXPECT_EQ(keyed[0].place, 4711);
      // The records in the order the sort left them.
      std::vector<JournalRecord> sorted(records.size());
      for (std::size_t i = 1; i < keyed.size(); ++i) sorted[i] = records[static_cast<std::size_t>(keyed[i].place)];
      for (int i = 1; i <= n; ++i)
        ASSERT_EQ(sorted[static_cast<std::size_t>(i)].document_number,
                  on_the_file[static_cast<std::size_t>(i)].document_number)
            << n << ": entry " << i << " is not where the sort on the file leaves it";
      std::vector<int> who;
      for (int i = 1; i <= n; ++i) {
        const JournalRecord& e = sorted[static_cast<std::size_t>(i)];
        who.push_back(e.document_number);
        if (i > 1) {
          const auto previous = sorted[static_cast<std::size_t>(i) - 1].entry_date;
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

// A journal far from its order: the handler hears of the exchanges up to
// its limit only, and the sort ends as without a handler.
TEST(JournalOrder, ShellSortReportsExchangesUpToItsLimit) {
  std::mt19937 random(11);
  std::vector<std::uint32_t> keys(500);
  for (auto& k : keys) k = random() % 30;
  const std::vector<JournalRecord> records = journal_of(keys, false);
  fespo::KeyedEntries unreported = keyed_of(records, fespo::date_key);
  const long exchanges = fespo::shell_sort_keys(unreported, 500, SortDirection::ascending);
  ASSERT_GT(exchanges, 500);
  fespo::KeyedEntries reported = keyed_of(records, fespo::date_key);
  std::vector<long> heard;
  const auto hear = [&](long done) { heard.push_back(done); };
  EXPECT_EQ(fespo::shell_sort_keys(reported, 500, SortDirection::ascending, hear, 500), exchanges);
  ASSERT_EQ(heard.size(), 500u);
  for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i], static_cast<long>(i) + 1);
  EXPECT_EQ(labels(records, reported), labels(records, unreported));
}

// The stable order of a large journal whose dates share some bytes and
// differ in others is the one a stable sort on the dates gives.
TEST(JournalOrder, StableDateOrderOfALargeJournalIsTheStableSortsOrder) {
  std::mt19937 random(3);
  const int n = 20000;
  std::vector<std::uint32_t> keys(n);
  for (auto& k : keys) k = records::pack_date(random() % 28 + 1, random() % 12 + 1, 1990 + random() % 60);
  keys[7] = 0xFFFFFF00u;  // every byte of a key counts
  std::vector<JournalRecord> records(static_cast<std::size_t>(n) + 1, JournalRecord{});
  for (int i = 1; i <= n; ++i) records[static_cast<std::size_t>(i)].entry_date = keys[static_cast<std::size_t>(i) - 1];
  fespo::KeyedEntries keyed = keyed_of(records, fespo::date_key);
  keyed[0] = {4711, 4711};
  fespo::KeyedEntries expected = keyed;
  std::stable_sort(expected.begin() + 1, expected.end(),
                   [](const fespo::KeyedEntry& a, const fespo::KeyedEntry& b) { return a.key < b.key; });
  EXPECT_TRUE(fespo::stable_sort_keys(keyed, n));
  EXPECT_EQ(keyed[0].place, 4711);
  for (int i = 1; i <= n; ++i)
    ASSERT_EQ(keyed[static_cast<std::size_t>(i)].place, expected[static_cast<std::size_t>(i)].place) << "at " << i;
}

TEST(JournalOrder, StableDateOrderKeepsEntriesOfOneDateInTheirOrder) {
  const std::vector<JournalRecord> records = journal_of({2, 1, 1, 1, 0x80000000u, 1}, false);
  fespo::KeyedEntries keyed = keyed_of(records, fespo::date_key);
  EXPECT_TRUE(fespo::stable_sort_keys(keyed, 6));
  EXPECT_EQ(labels(records, keyed), "bcdfae") << "a date with bit 31 set is the latest";
  EXPECT_FALSE(fespo::stable_sort_keys(keyed, 6)) << "nothing moves the second time";
  EXPECT_EQ(labels(records, keyed), "bcdfae");
  const std::vector<JournalRecord> one = journal_of({5}, false);
  fespo::KeyedEntries one_keyed = keyed_of(one, fespo::date_key);
  EXPECT_FALSE(fespo::stable_sort_keys(one_keyed, 1));
}

}  // namespace
