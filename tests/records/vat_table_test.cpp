// The VAT table file: read once, written whole through a temporary file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "records/text_slot.h"
#include "records/vat_table.h"
#include "support/file_bytes.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"

namespace {

using namespace records;
using namespace test_support;

VatTable sample_table() {
  VatTable t{};
  t.vat_rates[1] = 7.7;
  test_support::put_slot_text(t.vat_names[1], "Normal");
  t.vat_account_a[1] = 1170;
  t.vat_account_b[1] = 2200;
  return t;
}

TEST(VatTable, WrittenTableReadsBack) {
  TempDir dir;
  const std::string path = dir.file("TASSE.001");
  ASSERT_TRUE(write_vat_table(path, sample_table()));
  EXPECT_EQ(std::filesystem::file_size(path), 480u);
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));

  VatTable t{};
  ASSERT_EQ(read_vat_table(path, t).state, records::VatTableState::read);
  EXPECT_EQ(vat_rate_of(t, 1), 7.7);
  EXPECT_EQ(vat_name_of(t, 1), "Normal");
  EXPECT_EQ(vat_account_a_of(t, 1), 1170);
  EXPECT_EQ(vat_account_b_of(t, 1), 2200);
}

TEST(VatTable, MissingOrShortFileGivesAnAllZeroTable) {
  TempDir dir;
  const VatTable zero{};
  VatTable t = sample_table();
  EXPECT_EQ(read_vat_table(dir.file("TASSE.404"), t).state, records::VatTableState::missing);
  EXPECT_EQ(std::memcmp(&t, &zero, sizeof t), 0);

  const std::string path = dir.file("TASSE.001");
  write_file_bytes(path, random_bytes(300, 3));
  t = sample_table();
  EXPECT_EQ(read_vat_table(path, t).state, records::VatTableState::missing);
  EXPECT_EQ(std::memcmp(&t, &zero, sizeof t), 0);
}

TEST(VatTable, FailedWriteLeavesTheOldTableWhole) {
  TempDir dir;
  const std::string path = dir.file("TASSE.001");
  ASSERT_TRUE(write_vat_table(path, sample_table()));
  const Bytes before = read_file_bytes(path);

  // The temporary file cannot be made: the write fails and says so.
  std::filesystem::create_directory(path + ".new");
  VatTable changed = sample_table();
  changed.vat_rates[1] = 8.1;
  EXPECT_FALSE(write_vat_table(path, changed));
  EXPECT_EQ(read_file_bytes(path), before);

  EXPECT_FALSE(write_vat_table(dir.file("missing/TASSE.001"), changed));
}

TEST(VatTable, NameEditKeepsTheRestOfTheSlot) {
  TempDir dir;
  const std::string path = dir.file("TASSE.001");
  const Bytes image = random_bytes(480, 11);
  write_file_bytes(path, image);

  VatTable t{};
  ASSERT_EQ(read_vat_table(path, t).state, records::VatTableState::read);
  ASSERT_TRUE(set_slot_text(t.vat_names[2], "Eighteen chars nam"));
  ASSERT_TRUE(write_vat_table(path, t));

  const Bytes after = read_file_bytes(path);
  const std::size_t slot = 80 + 32 * 2;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i >= slot && i < slot + 19) continue;
    ASSERT_EQ(after[i], image[i]) << "byte " << i;
  }
  EXPECT_EQ(after[slot + 18], 0);
}

TEST(VatTable, CodesOutsideTheTableAreNoVat) {
  VatTable t{};
  for (int code = 0; code < 10; ++code) {
    t.vat_rates[code] = code + 1.0;
    t.vat_account_a[code] = 100 + code;
    t.vat_account_b[code] = 200 + code;
  }
  EXPECT_EQ(vat_rate_of(t, 9), 10.0);
  for (int code : {10, 14, 255, -1}) {
    EXPECT_FALSE(is_vat_code(code));
    EXPECT_EQ(vat_rate_of(t, code), 0.0) << code;
    EXPECT_EQ(vat_name_of(t, code), "") << code;
    EXPECT_EQ(vat_account_a_of(t, code), 0) << code;
    EXPECT_EQ(vat_account_b_of(t, code), 0) << code;
  }
}

// The VAT as a bookkeeper works it out: the exact product of the amount in
// cents and the rate's digits, rounded to the cent with half a cent away
// from zero, whichever way the binary doubles of amount and rate fall.
TEST(VatTable, TheVatOfAnAmountIsTheExactProductRoundedHalfACentAwayFromZero) {
  struct Case {
    double amount, rate, vat;
  };
  const Case cases[] = {
      // Half cents, which amount / 100 x rate in doubles rounds up or down.
      {0.05, 10.0, 0.01}, {0.15, 10.0, 0.02}, {1.05, 10.0, 0.11}, {2.45, 10.0, 0.25}, {0.60, 2.5, 0.02},
      {3.00, 0.5, 0.02}, {0.25, 22.0, 0.06}, {1.15, 7.7, 0.09},
      // No tie: the nearest cent.
      {108.10, 8.1, 8.76}, {108.10, 20.0, 21.62}, {19.99, 19.0, 3.80}, {1234.56, 7.7, 95.06}, {100.0, 0.0, 0.0},
      {0.01, 10.0, 0.0}, {0.04, 10.0, 0.0},
      // Six decimals of a rate count whole.
      {100'000.0, 7.654321, 7'654.32}, {1'000'000.0, 0.000001, 0.01},
      // Large amounts, beyond what a product of 64 bits holds.
      {12'345'678'901.25, 10.0, 1'234'567'890.13}, {70'368'744'177'663.99, 1.0, 703'687'441'776.64},
      {70'368'744'177'663.99, 100.0, 70'368'744'177'663.99}};
  for (const Case& c : cases) {
    EXPECT_EQ(vat_amount(c.amount, c.rate), c.vat) << c.amount << " at " << c.rate;
    EXPECT_EQ(vat_amount(-c.amount, c.rate), -c.vat) << -c.amount << " at " << c.rate;
  }
  EXPECT_FALSE(std::signbit(vat_amount(-0.01, 10.0))) << "no -0.00";
}

}  // namespace
