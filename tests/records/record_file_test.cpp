// Record transfer by index: one positioned read or write per call, -1 when
// no whole record moved, and never stale bytes after a failed read.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "records/record_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

using namespace records;
using namespace test_support;

constexpr int kSize = 16;

// A file of `count` records of kSize bytes; record i is filled with i + 1.
std::string records_file(const TempDir& dir, int count, int extra_bytes = 0) {
  Bytes image;
  for (int i = 0; i < count; ++i) image.insert(image.end(), kSize, static_cast<unsigned char>(i + 1));
  image.insert(image.end(), static_cast<std::size_t>(extra_bytes), 0xEE);
  const std::string path = dir.file("data.bin");
  write_file_bytes(path, image);
  return path;
}

TEST(RecordFile, ReadsAndWritesRecordsByIndex) {
  TempDir dir;
  const std::string path = records_file(dir, 3);
  console::RecordFile file;
  ASSERT_TRUE(file.open(path, "rb+"));

  std::array<unsigned char, kSize> buffer{};
  ASSERT_TRUE(read_record(file, buffer.data(), 2, kSize));
  EXPECT_EQ(buffer[0], 3);
  EXPECT_EQ(buffer[kSize - 1], 3);

  // A read at i followed at once by a write at i, with no positioning of
  // our own in between, lands on record i.
  ASSERT_TRUE(read_record(file, buffer.data(), 1, kSize));
  buffer.fill(0x42);
  ASSERT_TRUE(write_record(file, buffer.data(), 1, kSize));
  // Writing the record just past the end appends it.
  buffer.fill(0x43);
  ASSERT_TRUE(write_record(file, buffer.data(), 3, kSize));
  EXPECT_TRUE(file.close());

  const Bytes bytes = read_file_bytes(path);
  ASSERT_EQ(bytes.size(), 4u * kSize);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[kSize], 0x42);
  EXPECT_EQ(bytes[2 * kSize], 3);
  EXPECT_EQ(bytes[3 * kSize], 0x43);
}

TEST(RecordFile, FailedReadsNameTheFileAndLeaveNoStaleBytes) {
  TempDir dir;
  // Two whole records and half of a third.
  const std::string path = records_file(dir, 2, kSize / 2);
  console::RecordFile file;
  ASSERT_TRUE(file.open(path, "rb"));
  std::array<unsigned char, kSize> buffer{};

  // Past the end: nothing read, the whole buffer zeroed.
  buffer.fill(0x55);
  const console::IoResult past = read_record(file, buffer.data(), 5, kSize);
  EXPECT_FALSE(past);
  EXPECT_TRUE(past.past_end()) << "a short file, not a failing disk";
  EXPECT_EQ(past.file(), "data.bin");
  EXPECT_EQ(buffer, (std::array<unsigned char, kSize>{}));

  // A partial record: what was read is there, the rest is zeroed.
  buffer.fill(0x55);
  EXPECT_FALSE(read_record(file, buffer.data(), 2, kSize));
  for (int i = 0; i < kSize; ++i) EXPECT_EQ(buffer[i], i < kSize / 2 ? 0xEE : 0) << i;

  // Indexes and sizes that name no record.
  buffer.fill(0x55);
  EXPECT_FALSE(read_record(file, buffer.data(), -1, kSize));
  EXPECT_EQ(buffer, (std::array<unsigned char, kSize>{}));
  EXPECT_FALSE(read_record(file, buffer.data(), 0, 0));
  EXPECT_FALSE(read_record(file, buffer.data(), 0, -4));
}

TEST(RecordFile, FailedWritesNameTheFile) {
  TempDir dir;
  const std::string path = records_file(dir, 1);
  std::array<unsigned char, kSize> buffer{};

  console::RecordFile read_only;
  ASSERT_TRUE(read_only.open(path, "rb"));
  const console::IoResult refused = write_record(read_only, buffer.data(), 0, kSize);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.call(), console::IoCall::write);
  EXPECT_EQ(refused.file(), "data.bin");
  EXPECT_FALSE(refused.past_end());

  console::RecordFile closed;
  EXPECT_FALSE(write_record(closed, buffer.data(), 0, kSize));
  EXPECT_FALSE(read_record(closed, buffer.data(), 0, kSize));

  console::RecordFile file;
  ASSERT_TRUE(file.open(path, "rb+"));
  EXPECT_FALSE(write_record(file, buffer.data(), -1, kSize));
  EXPECT_TRUE(file.close());
  EXPECT_EQ(read_file_bytes(path), Bytes(kSize, 1));
}

// Two handles on one file, as a parent program and the child it started
// keep: each sees the other's writes at once.
TEST(RecordFile, TwoOpenHandlesSeeEachOthersWrites) {
  TempDir dir;
  const std::string path = records_file(dir, 2);
  console::RecordFile parent;
  console::RecordFile child;
  ASSERT_TRUE(parent.open(path, "rb+"));
  ASSERT_TRUE(child.open(path, "rb+"));

  std::array<unsigned char, kSize> buffer{};
  ASSERT_TRUE(read_record(parent, buffer.data(), 1, kSize));
  buffer.fill(0x77);
  ASSERT_TRUE(write_record(child, buffer.data(), 1, kSize));
  ASSERT_TRUE(read_record(parent, buffer.data(), 1, kSize));
  EXPECT_EQ(buffer[0], 0x77);
}

}  // namespace
