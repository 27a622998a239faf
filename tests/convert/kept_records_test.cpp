// The records a change writes over, kept on the disk: whatever writes go up
// the file, putting back and cutting the file to its old end gives back its
// bytes, and the copy leaves no file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "convert/kept_records.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

TEST(KeptRecords, PutBackGivesTheFileBackWhateverWasWrittenOverIt) {
  const std::string old_bytes = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!#";
  const long old_size = static_cast<long>(old_bytes.size());
  struct Case {
    const char* what;
    std::vector<std::pair<long, long>> writes;  // offset, size; going up the file
  };
  const std::vector<Case> cases = {
      {"one write inside", {{8, 16}}},
      {"writes one after the other, over the old end", {{0, 24}, {24, 24}, {48, 24}, {72, 24}}},
      {"gaps between the writes", {{4, 4}, {20, 8}, {50, 2}}},
      {"only past the old end", {{old_size, 10}, {old_size + 10, 5}}},
      {"a write over what an earlier one covered", {{10, 20}, {12, 4}, {30, 10}}},
  };
  for (const Case& c : cases) {
    test_support::TempDir dir;
    const std::string path = dir.file("VOSKNA.001");
    test_support::write_file(path, old_bytes);
    console::RecordFile file;
    ASSERT_TRUE(file.open(path, "rb+"));
    convert::KeptRecords kept;
    ASSERT_TRUE(kept.open(file)) << c.what;
    EXPECT_EQ(kept.old_size(), old_size);
    for (const auto& [offset, size] : c.writes) {
      ASSERT_TRUE(kept.keep(file, offset, size)) << c.what;
      ASSERT_TRUE(file.write_at(offset, std::string(static_cast<std::size_t>(size), '*').data(),
                                static_cast<std::size_t>(size)))
          << c.what;
    }
    ASSERT_TRUE(kept.put_back(file)) << c.what;
    long size = 0;
    ASSERT_TRUE(file.size(size)) << c.what;
    if (size > old_size) {
      ASSERT_TRUE(file.truncate(old_size));
    }
    ASSERT_TRUE(file.close());
    EXPECT_EQ(test_support::read_file(path), old_bytes) << c.what;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"VOSKNA.001"}) << c.what << ": the copy has no name";
  }
}

}  // namespace
