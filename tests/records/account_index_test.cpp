// The account index built from the accounts file and searched by number.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "records/account_index.h"
#include "support/company_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

using namespace records;
using namespace test_support;

// Holds one built index and its results. read is the number of accounts indexed, and failed is
// true when build_account_index returns false.
struct IndexedChart {
  TempDir dir;
  CompanyFiles files;
  std::unique_ptr<AccountIndex> index = std::make_unique<AccountIndex>();
  int read = 0;
  bool failed = false;

  // Writes the fixture and builds the index from its header as a program does.
  void build(const CompanyFixture& company, bool keep_name_keys = true) {
    files = company.write(dir.path());
    console::RecordFile accounts;
    ASSERT_TRUE(accounts.open(files.accounts, "rb+"));
    AccountFileHeader header{};
    ASSERT_TRUE(read_record(accounts, header, 0));
    failed = !build_account_index(*index, accounts, header.account_count, keep_name_keys);
    // Cell 0 is the suspense account and is not filled from a record, so the accounts read are one
    // fewer than the slots. For example, three records give 4 slots and read 3.
    read = index->account_slot_count - 1;
  }
};

// Account 1000 + i is written as record i, so it should be found at slot i.
CompanyFixture chart_of(int count) {
  CompanyFixture company;
  for (int i = 1; i <= count; ++i) company.add_account(1000 + i, "Account");
  return company;
}

TEST(AccountIndex, EmptyChartFindsNothing) {
  IndexedChart chart;
  chart.build(CompanyFixture{});
  EXPECT_EQ(chart.read, 0);
  EXPECT_EQ(chart.index->account_slot_count, 1);
  for (std::int32_t number : {0, 1, 1000, 4100}) EXPECT_EQ(find_account_slot(*chart.index, number), -1);
}

// Slots follow record order: the fourth record, 3200, is at slot 4. A number between held ones,
// such as 1021, gives -1.
TEST(AccountIndex, FindsEachAccountAtItsRecordNumber) {
  CompanyFixture company;
  company.add_account(1, "Assets");
  company.add_account(1000, "Cash");
  company.add_account(1020, "Bank");
  company.add_account(3200, "Sa");  // a name shorter than the key
  IndexedChart chart;
  chart.build(company);

  EXPECT_EQ(chart.index->account_slot_count, 5);
  EXPECT_EQ(find_account_slot(*chart.index, 1), 1);
  EXPECT_EQ(find_account_slot(*chart.index, 1000), 2);
  EXPECT_EQ(find_account_slot(*chart.index, 1020), 3);
  EXPECT_EQ(find_account_slot(*chart.index, 3200), 4);
  EXPECT_EQ(find_account_slot(*chart.index, 1021), -1);
  // The suspense account 0 lives in cell 0, which is never searched.
  EXPECT_EQ(find_account_slot(*chart.index, 0), -1);

  EXPECT_STREQ(chart.index->cells[2].name_key, "Cash");
  // The name key is four characters, and a shorter name is padded with spaces.
  EXPECT_STREQ(chart.index->cells[4].name_key, "Sa  ");

  // The number as typed.
  EXPECT_EQ(find_account_slot_by_text(*chart.index, "1020"), 3);
  // Text lookup accepts a leading space, and an empty text finds nothing.
  EXPECT_EQ(find_account_slot_by_text(*chart.index, " 3200"), 4);
  EXPECT_EQ(find_account_slot_by_text(*chart.index, ""), -1);
  EXPECT_EQ(find_account_slot_by_text(*chart.index, "4294968296"), -1);  // 1000 + 2^32
}

// When two records hold the same number, the lower slot is returned.
TEST(AccountIndex, FirstOfTwoEqualNumbersIsFound) {
  CompanyFixture company;
  company.add_account(1000, "Cash");
  company.add_account(1000, "Cash again");
  IndexedChart chart;
  chart.build(company);
  EXPECT_EQ(find_account_slot(*chart.index, 1000), 1);
}

TEST(AccountIndex, ProgramsWithoutNameKeysFillNumbersOnly) {
  IndexedChart chart;
  chart.build(chart_of(2), false);
  EXPECT_EQ(find_account_slot(*chart.index, 1002), 2);
  EXPECT_STREQ(chart.index->cells[2].name_key, "");
}

// The header promises 10 records but only 3 are whole, so 3 are indexed without failing. Cutting
// 100 bytes tears record 3, which then drops out: 3 slots, and 1003 is not found.
TEST(AccountIndex, HeaderPromisingMoreRecordsIndexesTheWholeRecordsOnly) {
  CompanyFixture company = chart_of(3);
  company.account_count = 10;
  IndexedChart chart;
  chart.build(company);
  EXPECT_EQ(chart.read, 3);
  EXPECT_EQ(chart.index->account_slot_count, 4);
  EXPECT_EQ(find_account_slot(*chart.index, 1003), 3);

  // A torn last record is not indexed either.
  Bytes bytes = read_file_bytes(chart.files.accounts);
  bytes.resize(bytes.size() - 100);
  write_file_bytes(chart.files.accounts, bytes);
  console::RecordFile accounts;
  ASSERT_TRUE(accounts.open(chart.files.accounts, "rb"));
  EXPECT_TRUE(build_account_index(*chart.index, accounts, 10, true)) << "a short file is no failing disk";
  EXPECT_EQ(chart.index->account_slot_count, 3);
  EXPECT_EQ(find_account_slot(*chart.index, 1003), -1);
}

// Of 5000 records only the first 4999 are indexed, giving slot 4999 for 5999 and none for 6000.
TEST(AccountIndex, AtMost4999AccountsAreIndexed) {
  CompanyFixture company = chart_of(5000);
  company.account_count = 6000;
  IndexedChart chart;
  chart.build(company);
  EXPECT_EQ(chart.read, 4999);
  EXPECT_EQ(chart.index->account_slot_count, 5000);
  EXPECT_EQ(find_account_slot(*chart.index, 1000 + 4999), 4999);
  EXPECT_EQ(find_account_slot(*chart.index, 1000 + 5000), -1);
}

// A negative account count is treated as no records: only cell 0 remains.
TEST(AccountIndex, NegativeCountIndexesNothing) {
  CompanyFixture company = chart_of(2);
  company.account_count = -3;
  IndexedChart chart;
  chart.build(company);
  EXPECT_EQ(chart.read, 0);
  EXPECT_EQ(chart.index->account_slot_count, 1);
  EXPECT_EQ(find_account_slot(*chart.index, 1001), -1);
}

TEST(AccountIndex, HookSeesEveryRecordRead) {
  IndexedChart chart;
  chart.files = chart_of(3).write(chart.dir.path());
  console::RecordFile accounts;
  ASSERT_TRUE(accounts.open(chart.files.accounts, "rb"));
  std::vector<std::pair<int, std::int32_t>> seen;
  // The hook is called once per record, in record order, with the slot that record fills.
  EXPECT_TRUE(build_account_index(*chart.index, accounts, 3, false, [&](int slot, const AccountRecord& record) {
    seen.emplace_back(slot, record.account_number);
  }));
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::int32_t>>{{1, 1001}, {2, 1002}, {3, 1003}}));
}

// The table a pass builds once must find what the linear search finds:
// the first slot of a number, -1 for a number not held, whatever the
// numbers (clustered, equal, far apart, negative, the extremes of the
// field).
TEST(AccountSlots, FindsWhatTheLinearSearchFinds) {
  AccountIndex index;
  std::vector<std::int32_t> numbers;
  // The list mixes a dense run, 1500 numbers sharing their low 16 bits, repeated numbers and both
  // int32 extremes, then is padded with multiples of -977 up to kMaxIndexedAccounts.
  for (std::int32_t n = 1000; n < 1000 + 3000; ++n) numbers.push_back(n);          // a run
  for (std::int32_t n = 0; n < 1500; ++n) numbers.push_back(n * 65536 + 7);        // same low bits
  for (std::int32_t n : {1500, 1000, INT32_MIN, INT32_MAX, -1, 1500, 0}) numbers.push_back(n);  // equal, extremes
  while (numbers.size() < kMaxIndexedAccounts) numbers.push_back(static_cast<std::int32_t>(numbers.size()) * -977);
  // Numbers go to cells 1 and up; cell 0 stays out of the search, so the slot count is one more
  // than the list.
  index.account_slot_count = static_cast<int>(numbers.size()) + 1;
  for (std::size_t i = 0; i < numbers.size(); ++i) index.cells[i + 1].account_number = numbers[i];
  const AccountSlots slots(index);

  std::vector<std::int32_t> asked = numbers;
  // Also asks numbers next to held ones, such as 999 and 4000 beside the run, 8 beside 7 and -2
  // beside -1, plus values one inside each extreme.
  for (std::int32_t n : {999, 4000, 8, 65543, INT32_MIN + 1, INT32_MAX - 1, -2}) asked.push_back(n);
  for (const std::int32_t n : asked) {
    EXPECT_EQ(slots.find(n), find_account_slot(index, n)) << n;
  }

  // An index holding only cell 0 has nothing to find.
  AccountIndex small;
  small.account_slot_count = 1;
  EXPECT_EQ(AccountSlots(small).find(1000), -1);
}

// One digit marks a class header, two or three digits a group header, and four or more a posting
// account. The class is the leading digit, and a negative number has class -1.
TEST(AccountLevel, LevelAndClassByTheDigits) {
  struct Case {
    std::int32_t number;
    AccountLevel level;
    long class_digit;
  };
  const Case cases[] = {
      {0, AccountLevel::class_header, 0},      {1, AccountLevel::class_header, 1},
      {9, AccountLevel::class_header, 9},      {10, AccountLevel::group_header, 1},
      {420, AccountLevel::group_header, 4},    {4100, AccountLevel::posting_account, 4},
      {999999, AccountLevel::posting_account, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(account_level(c.number), c.level) << c.number;
    EXPECT_EQ(account_class_digit(c.number), c.class_digit) << c.number;
  }
  EXPECT_EQ(account_class_digit(-4100), -1);
}

}  // namespace
