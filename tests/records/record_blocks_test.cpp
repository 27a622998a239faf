// The block readers hand out every record exactly as read_record gives it:
// the same bytes, and a failed read (past the end, in a torn last record,
// at a negative index) at the same record with the same zeroed tail, in
// file order, backward and in any order; small files read in blocks and
// large ones mapped, at the first read or at once. The cache sees the
// records written through it, and after forget() those written past it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "records/record_blocks.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

using namespace records;
using namespace test_support;

constexpr int kSize = kJournalRecordSize;

// A file of `count` records whose bytes all differ, and extra_bytes more.
std::string records_file(const TempDir& dir, int count, int extra_bytes) {
  const Bytes image = random_bytes(static_cast<std::size_t>(count) * kSize + static_cast<std::size_t>(extra_bytes), 7);
  const std::string path = dir.file("journal.bin");
  write_file_bytes(path, image);
  return path;
}

struct Expected {
  console::IoResult result;
  std::vector<unsigned char> bytes;
};

Expected by_record(console::RecordFile& file, int index) {
  Expected e{{}, std::vector<unsigned char>(kSize, 0xAB)};
  e.result = read_record(file, e.bytes.data(), index, kSize);
  return e;
}

// The same record bytes and the same outcome: success, or the same failure
// (call, file, error, past the end or not).
template <typename Reader>
void expect_same(Reader& reader, console::RecordFile& file, int index) {
  std::vector<unsigned char> got(kSize, 0xCD);
  const console::IoResult result = reader.read(got.data(), index);
  const Expected want = by_record(file, index);
  EXPECT_EQ(result.ok(), want.result.ok()) << "record " << index;
  EXPECT_EQ(result.describe(), want.result.describe()) << "record " << index;
  EXPECT_TRUE(got == want.bytes) << "record " << index;
}

struct FileShape {
  const char* name;
  int records;
  int extra_bytes;  // a torn last record when not 0
};

const FileShape kShapes[] = {
    {"empty", 0, 0},
    {"less than a block", 7, 0},
    {"blocks and a torn record", 3 * kScanBlockRecords + 5, 50},
    {"large enough to be mapped", 9000, 0},
    {"mapped with a torn record", 9000, 100},
};

TEST(RecordBlocks, EveryReaderGivesWhatReadRecordGives) {
  for (const FileShape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    TempDir dir;
    const std::string path = records_file(dir, shape.records, shape.extra_bytes);
    console::RecordFile file;
    ASSERT_TRUE(file.open(path, "rb"));
    const int beyond = shape.records + 3;

    RecordScan forward(file, kSize);
    for (int i = 0; i <= beyond; ++i) expect_same(forward, file, i);
    RecordScan limited(file, kSize, shape.records / 2);
    for (int i = 0; i <= beyond; ++i) expect_same(limited, file, i);
    RecordScan backward(file, kSize, 0, ScanDirection::backward);
    for (int i = beyond; i >= -1; --i) expect_same(backward, file, i);

    std::vector<int> order;
    for (int i = -1; i <= beyond; ++i) order.push_back(i);
    std::shuffle(order.begin(), order.end(), std::mt19937(3));
    for (const bool at_once : {false, true}) {
      SCOPED_TRACE(at_once ? "mapped at once" : "as it comes");
      RecordCache cache(file, kSize);
      if (at_once) cache.map_now();
      for (int pass = 0; pass < 2; ++pass)
        for (int i : order) {
          expect_same(cache, file, i);
          // The bytes held in memory are the record's, where it lies
          // wholly in a mapped file; nothing else is held.
          const Expected want = by_record(file, i);
          const unsigned char* held = cache.held_bytes(i);
          if (shape.records >= 9000 && want.result.ok()) {
            ASSERT_NE(held, nullptr) << "record " << i;
            EXPECT_EQ(std::memcmp(held, want.bytes.data(), kSize), 0) << "record " << i;
          } else {
            EXPECT_EQ(held, nullptr) << "record " << i;
          }
        }
    }
  }
}

TEST(RecordBlocks, TheCacheKeepsWhatIsWrittenThroughIt) {
  for (const int records : {40, 9000})
    for (const bool at_once : {false, true}) {
      SCOPED_TRACE(std::to_string(records) + (at_once ? " mapped at once" : ""));
      TempDir dir;
      const std::string path = records_file(dir, records, 0);
      console::RecordFile file;
      ASSERT_TRUE(file.open(path, "rb+"));
      RecordCache cache(file, kSize);
      if (at_once) cache.map_now();
      std::vector<unsigned char> record(kSize);
      ASSERT_TRUE(cache.read(record.data(), 5));
      std::fill(record.begin(), record.end(), 0x5A);
      ASSERT_TRUE(cache.write(record.data(), 5));
      ASSERT_TRUE(cache.write(record.data(), records)) << "a record appended";
      for (int i : {4, 5, 6, records - 1, records, records + 1}) expect_same(cache, file, i);
      // Written past the cache, then forgotten: the file as it now stands.
      std::fill(record.begin(), record.end(), 0x3C);
      ASSERT_TRUE(write_record(file, record.data(), 6, kSize));
      cache.forget();
      for (int i : {5, 6, 7}) expect_same(cache, file, i);
    }
}

TEST(RecordBlocks, AScanStopsAtTheFirstRecordThatCannotBeRead) {
  // A journal whose header promises more entries than the file holds: the
  // loop of every report ends at the same record as before.
  TempDir dir;
  const std::string path = records_file(dir, 1000, 64);
  console::RecordFile file;
  ASSERT_TRUE(file.open(path, "rb"));
  RecordScan scan = journal_scan(file, 1200);
  std::vector<unsigned char> record(kSize);
  int n = 1;
  console::IoResult read;
  while (n <= 1200 && (read = scan.read(record.data(), n))) ++n;
  EXPECT_EQ(n, 1000);
  EXPECT_TRUE(read.past_end()) << read.describe();
  EXPECT_EQ(read.file(), "journal.bin");
  EXPECT_TRUE(std::all_of(record.begin() + 64, record.end(), [](unsigned char b) { return b == 0; }));
}

}  // namespace
