// The VAT-rate editor opened with Down from the account form's VAT-code
// field, end to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "accounts/voridi_run.h"
#include "records/text_slot.h"
#include "support/byte_fields.h"
#include "support/file_bytes.h"
#include "support/record_fields.h"

namespace {

using namespace voridi_tests;
using test_support::parse_snapshots;

// Item 1, an account typed up to its VAT-code field, Down: the editor.
std::string open_editor(const std::string& keys) {
  return "\"1\" \"4000\" <Enter> <Right> \"Sales\" <Enter> <Right> <Right> <Down> " + keys + " <Esc> \"0\"";
}

test_support::CompanyFixture with_vat_table() {
  auto c = company_of(1);
  for (int i = 0; i < 10; ++i) {
    c.vat_table.vat_rates[i] = i * 2.5;
    test_support::put_slot_text(c.vat_table.vat_names[i], "Rate " + std::to_string(i));
    c.vat_table.vat_account_a[i] = 100 + i;
    c.vat_table.vat_account_b[i] = 200 + i;
  }
  return c;
}

TEST(VoridiVatRates, TheBoxListsTheCodesAndEscWritesNothing) {
  VoridiDir d(with_vat_table());
  const auto before = test_support::read_file_bytes(d.file("TASSE.001"));
  const auto result = d.run(open_editor("<Screen> <Esc>"), true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shot = parse_snapshots(result.screens)[0];
  EXPECT_EQ(shot.text(9, 42, 74), " 2:   5.000000 Rate 2            ");
  EXPECT_EQ(shot.text(25, 1, static_cast<int>(voridi_line(142).size())), voridi_line(142));
  EXPECT_EQ(shot.text(25, 1, 40).find('&'), std::string::npos) << "no hot-label marker in the prompt";
  EXPECT_NE(shot.text(6, 40, 76).find(" " + voridi_line(85) + " "), std::string::npos) << "the title";
  EXPECT_EQ(test_support::read_file_bytes(d.file("TASSE.001")), before);
}

TEST(VoridiVatRates, UpOnTheFirstCodeSelectsTheLast) {
  const auto company = with_vat_table();
  VoridiDir d(company);
  const auto result = d.run(open_editor("<Up> <Screen> <Down> <Down> <Screen> <PgDn> <Screen> <PgUp> <Screen> <Esc>"), true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 4u);
  const int normal = colour(company, 970);
  const int inverse = ~normal & 0x7F;
  const int selected_row[] = {16, 8, 16, 7};
  for (int i = 0; i < 4; ++i)
    for (int y = 7; y <= 16; ++y)
      EXPECT_EQ(shots[static_cast<std::size_t>(i)].attribute(44, y), y == selected_row[i] ? inverse : normal)
          << i << " row " << y;
}

TEST(VoridiVatRates, ARateAcceptedBeforeEscInTheNameIsWritten) {
  VoridiDir d(with_vat_table());
  const auto result = d.run(open_editor("<Down> <Down> <Enter> \"8.1\" <Enter> <Esc>"));
  ASSERT_EQ(result.exit_status, 0);
  const auto bytes = test_support::read_file_bytes(d.file("TASSE.001"));
  ASSERT_EQ(bytes.size(), 480u);
  EXPECT_EQ(test_support::f64_at(bytes, 16), 8.1);
  EXPECT_EQ(test_support::text_at(bytes, 80 + 64, 32), "Rate 2");
  EXPECT_EQ(test_support::i32_at(bytes, 400 + 8), 102) << "the accounts of the VAT line are kept";
  EXPECT_EQ(test_support::i32_at(bytes, 440 + 8), 202);
}

// A rate keeps to the field's three whole digits and six decimals, typed
// or brought back with Enter: a digit beyond them rings and is not taken.
TEST(VoridiVatRates, ARateKeepsToItsMask) {
  struct Case {
    const char* name;
    std::string keys;  // in the rate field of code 2 (5.000000)
    double rate;
    int bells;
  };
  const Case cases[] = {
      {"ten whole digits", "\"1234567890\" <Enter>", 123, 7},
      {"seven decimals", "\"8.1234567\" <Enter>", 8.123456, 1},
      {"a seventh decimal after the recalled rate", "<Enter> \"5\" <Enter>", 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VoridiDir d(with_vat_table());
    const auto result = d.run(open_editor("<Down> <Down> <Enter> " + c.keys + " <Esc>"));
    ASSERT_EQ(result.exit_status, 0);
    const auto bytes = test_support::read_file_bytes(d.file("TASSE.001"));
    EXPECT_EQ(test_support::f64_at(bytes, 16), c.rate);
    int bells = 0;
    for (auto at = result.events.find("bell"); at != std::string::npos; at = result.events.find("bell", at + 1)) ++bells;
    EXPECT_EQ(bells, c.bells);
  }
}

// A rate on file too wide for the list's ten columns (an older version
// took one) fills them with '*' rather than show it cut.
TEST(VoridiVatRates, ARateTooWideForTheListFillsItsColumnsWithStars) {
  auto company = with_vat_table();
  company.vat_table.vat_rates[2] = 1234567890;
  VoridiDir d(company);
  const auto result = d.run(open_editor("<Screen> <Esc>"), true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shot = parse_snapshots(result.screens)[0];
  EXPECT_EQ(shot.text(9, 42, 74), " 2: ********** Rate 2            ");
  EXPECT_EQ(shot.text(10, 42, 74), " 3:   7.500000 Rate 3            ");
}

TEST(VoridiVatRates, NamesTakeEighteenCharactersAndTheRowMovesOn) {
  VoridiDir d(with_vat_table());
  const auto result =
      d.run(open_editor("<Enter> <Right> <Ctrl-X> \"ABCDEFGHIJKLMNOPQRSTUV\" <Enter> <Esc>"));
  ASSERT_EQ(result.exit_status, 0);
  const auto bytes = test_support::read_file_bytes(d.file("TASSE.001"));
  EXPECT_EQ(test_support::text_at(bytes, 80, 32), "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(test_support::f64_at(bytes, 0), 0.0);
  EXPECT_EQ(result.events.find("bell") != std::string::npos, true) << "the characters beyond 18 are refused";
}

TEST(VoridiVatRates, AMissingTableIsCreatedByTheFirstChange) {
  VoridiDir d(company_of(1));
  std::filesystem::remove(d.file("TASSE.001"));
  const auto result = d.run(open_editor("<Esc>"));
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_FALSE(std::filesystem::exists(d.file("TASSE.001")));
  const auto changed = d.run(open_editor("<Enter> \"7.7\" <Enter> <Ctrl-X> \"Standard\" <Enter> <Esc>"));
  ASSERT_EQ(changed.exit_status, 0);
  const auto bytes = test_support::read_file_bytes(d.file("TASSE.001"));
  ASSERT_EQ(bytes.size(), 480u);
  EXPECT_EQ(test_support::f64_at(bytes, 0), 7.7);
  EXPECT_EQ(test_support::text_at(bytes, 80, 32), "Standard");
  EXPECT_EQ(test_support::f64_at(bytes, 8), 0.0);
}

TEST(VoridiVatRates, AFailedWriteIsReported) {
  VoridiDir d(with_vat_table());
  std::filesystem::remove(d.file("TASSE.001"));
  std::filesystem::create_directory(d.file("TASSE.001"));
  const auto result = d.run(open_editor("<Enter> \"7.7\" <Enter> <Esc>"));
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_TRUE(message_shown(result, voridi_line(138)));
}

// The new table took the old one's name, but its directory could not be
// put on the disk: the table is written, and the message says it may not
// outlast a power cut rather than that it was not saved.
TEST(VoridiVatRates, ATableWrittenWithoutItsDirectoryOnTheDiskIsSaidSo) {
  VoridiDir d(with_vat_table());
  // The syncs of the replacement: the new table, then its directory.
  const auto result = d.run(open_editor("<Enter> \"7.7\" <Enter> <Esc>"), false, {{"TAVIRO_FAIL_IO", "sync:2"}});
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_NE(result.events.find("io-fail sync 2"), std::string::npos) << result.events;
  EXPECT_TRUE(message_shown(result, voridi_line(152) + " TASSE.001"));
  EXPECT_FALSE(message_shown(result, voridi_line(138)));
  EXPECT_EQ(test_support::f64_at(test_support::read_file_bytes(d.file("TASSE.001")), 0), 7.7) << "the new table";
}

}  // namespace
