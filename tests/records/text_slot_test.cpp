// Text slots are read within their size and written without touching the
// bytes after the NUL.
#include <gtest/gtest.h>

#include <cstring>

#include "records/text_slot.h"

namespace {

using namespace records;

TEST(TextSlot, ReadStopsAtTheNulOrTheSlotEnd) {
  struct Record {
    char slot[4];
    char next[4];
  } r;
  std::memcpy(r.slot, "AB\0D", 4);
  std::memcpy(r.next, "XYZ", 4);
  EXPECT_EQ(slot_text(r.slot), "AB");
  std::memcpy(r.slot, "ABCD", 4);  // no NUL in the slot
  EXPECT_EQ(slot_text(r.slot), "ABCD");
  EXPECT_EQ(slot_string(r.slot), "ABCD");
}

TEST(TextSlot, WriteKeepsTheTailAndRefusesWhatDoesNotFit) {
  char slot[8];
  std::memcpy(slot, "abcdefgh", 8);
  ASSERT_TRUE(set_slot_text(slot, "XY"));
  EXPECT_EQ(std::memcmp(slot, "XY\0defgh", 8), 0);

  ASSERT_TRUE(set_slot_text(slot, "1234567"));  // seven characters and the NUL
  EXPECT_EQ(std::memcmp(slot, "1234567\0", 8), 0);

  EXPECT_FALSE(set_slot_text(slot, "12345678"));
  EXPECT_EQ(std::memcmp(slot, "1234567\0", 8), 0);

  ASSERT_TRUE(set_slot_text(slot, std::string_view("Q\0RS", 4)));  // up to the NUL
  EXPECT_EQ(std::memcmp(slot, "Q\0" "34567\0", 8), 0);
  ASSERT_TRUE(set_slot_text(slot, ""));
  EXPECT_EQ(slot[0], '\0');
  EXPECT_EQ(slot[1], '\0');
  EXPECT_EQ(slot[2], '3');
}

}  // namespace
