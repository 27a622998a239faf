// The printer editors inside the test process: device names, control
// strings typed as hexadecimal bytes (checked at their byte offsets in the
// file), and the profile tables with the choice of the active row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/console.h"
#include "records/text_slot.h"
#include "settings/printer_settings.h"
#include "settings/settings_harness.h"
#include "support/byte_fields.h"
#include "support/record_fields.h"
#include "ui/globals.h"

namespace {

using settings_test::keys_times;
using settings_test::same_record;
using settings_test::SettingsHarness;
using settings_test::text_line;
using test_support::Bytes;

// The eight bytes of slot k of code set s in a company record file.
Bytes slot_bytes(const Bytes& file, int s, int k) {
  // A slot is eight bytes and a code set holds twenty of them, so slot k of set s starts 8 * (20 *
  // s + k) bytes past offset 544; for set 1, slot 0 that is 544 + 160 = 704.
  const std::size_t at = 544 + 8 * (20 * s + k);
  // The copy holds exactly eight bytes and takes for granted that the file is at least at + 8
  // bytes long.
  return Bytes(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at) + 8);
}

// Ctrl-X with a bare Enter leaves the first device name empty, so it is asked for again. The next
// text fills it and "lpt9" fills the second device. Row 14 from column 4 then echoes the first
// name with one trailing blank.
TEST(PrinterDevices, BothNamesAreEditedAndAnEmptyNameIsAskedAgain) {
  SettingsHarness h("<Ctrl-X> <Enter> <Ctrl-X> \"/tmp/report.txt\" <Enter> <Ctrl-X> \"lpt9\" <Enter>",
                    settings_test::settings_company());
  ASSERT_TRUE(h.run(settings::edit_printer_devices));
  const auto file = h.file_record();
  EXPECT_EQ(records::slot_text(file.printer_device_1), "/tmp/report.txt");
  EXPECT_EQ(records::slot_text(file.printer_device_2), "lpt9");
  EXPECT_EQ(SettingsHarness::row_text(14, 4, 19), "/tmp/report.txt ");
}

// After the first name, Up from the second device returns to the first, and Up there leaves. The
// new name stays in ui::company_record, but the file still equals the starting record, so nothing
// was written.
TEST(PrinterDevices, UpGoesBackToTheFirstDeviceAndFromThereLeaves) {
  SettingsHarness h("<Ctrl-X> \"one\" <Enter> <Up> <Up>", settings_test::settings_company());
  ASSERT_TRUE(h.run(settings::edit_printer_devices));
  EXPECT_EQ(records::slot_text(ui::company_record.printer_device_1), "one");
  EXPECT_TRUE(same_record(h.file_record(), h.original()));
}

TEST(PrinterCodes, TypedTextsBecomeSlotBytes) {
  struct Case {
    const char* typed;
    Bytes bytes;
  };
  // Each expected row lists all eight bytes, so the zeros after the last typed pair are checked
  // too.
  const Case cases[] = {
      {"1b45", {0x1B, 0x45, 0, 0, 0, 0, 0, 0}},
      {"1b4", {0x1B, 0, 0, 0, 0, 0, 0, 0}},      // an odd last digit is dropped
      {"1B0f", {0x1B, 0x0F, 0, 0, 0, 0, 0, 0}},  // either case
      {"0102030405060708", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"7", {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    char slot[8];
    // Prefilling with 0x77 makes any byte that store_code_text leaves untouched show up as a
    // mismatch.
    std::memset(slot, 0x77, sizeof slot);
    ASSERT_TRUE(settings::store_code_text(slot, c.typed)) << c.typed;
    EXPECT_EQ(Bytes(slot, slot + 8), c.bytes) << c.typed;
  }
  // The refused texts are a non-hex digit, an embedded blank, a lone letter, and seventeen digits,
  // one more than eight bytes take. The slot starts as 1B 40 and its first byte must still be 0x1B
  // afterwards.
  for (const char* refused : {"1g", "1b 45", "x", "01020304050607080"}) {
    char slot[8] = {0x1B, 0x40};
    EXPECT_FALSE(settings::store_code_text(slot, refused)) << refused;
    EXPECT_EQ(slot[0], 0x1B) << refused << ": nothing stored";
  }
}

// code_slot_text writes each non-zero byte as two lower-case hex digits and skips zero bytes
// wherever they lie. So a gap between 1B and 45 reads the same as adjacent bytes, and 0xFF reads
// "ff".
TEST(PrinterCodes, SlotTextsShowTheBytesThatAreNotZero) {
  char slot[8] = {0x1B, 0x45, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(settings::code_slot_text(slot), "1b45");
  char full[8] = {1, 2, 3, 4, 5, 6, 7, static_cast<char>(0xFF)};
  EXPECT_EQ(settings::code_slot_text(full), "01020304050607ff");
  char gap[8] = {0x1B, 0, 0x45, 0, 0, 0, 0, 0};
  EXPECT_EQ(settings::code_slot_text(gap), "1b45");
}

TEST(PrinterCodes, TheOnStringOfPairZeroInSetOneIsWrittenAfterTheLastPair) {
  // Set 1; on string of pair 0 typed anew, the nineteen other strings kept.
  SettingsHarness h("\"1\" <Enter> <Ctrl-X> \"1b45\" <Enter> " + keys_times("<Enter>", 19),
                    settings_test::settings_company());
  ASSERT_TRUE(h.run(settings::edit_printer_codes));
  const Bytes file = h.file_bytes();
  // Set 1, slot 0 is at byte 704 of the file. The record reaches the file only because the
  // nineteen trailing Enters pass every remaining string.
  EXPECT_EQ(slot_bytes(file, 1, 0), (Bytes{0x1B, 0x45, 0, 0, 0, 0, 0, 0}));
  const auto record = h.file_record();
  // Set 0's 160 bytes (twenty slots of eight) must match the starting record, so editing set 1
  // left set 0 alone.
  EXPECT_EQ(std::memcmp(&record.printer_codes[0], &h.original().printer_codes[0], 160), 0);
  // Row 8 shows the pair number followed by the new on string, and row 18 shows the chosen set in
  // brackets.
  EXPECT_EQ(SettingsHarness::row_text(8, 41, 47), "0 1b45 ");
  EXPECT_EQ(SettingsHarness::row_text(18, 70, 72), "[1]");
}

TEST(PrinterCodes, AnEmptyTextKeepsTheStringAndSixteenDigitsFillTheSlot) {
  auto company = settings_test::settings_company();
  test_support::put_printer_code(company.company, 0, 2, "\x1b\x0f");
  // The first Enter takes set 0 and two more keep slots 0 and 1. Ctrl-X with Enter leaves slot 2
  // empty, which keeps it, and slot 3 gets sixteen digits. Sixteen Enters then pass slots 4 to 19,
  // and that writes the record.
  SettingsHarness h(
      "<Enter> <Enter> <Enter> <Ctrl-X> <Enter> <Ctrl-X> \"4142434445464748\" <Enter> " + keys_times("<Enter>", 16),
      company);
  ASSERT_TRUE(h.run(settings::edit_printer_codes));
  const Bytes file = h.file_bytes();
  EXPECT_EQ(slot_bytes(file, 0, 2), (Bytes{0x1B, 0x0F, 0, 0, 0, 0, 0, 0})) << "an empty text keeps the string";
  EXPECT_EQ(slot_bytes(file, 0, 3), (Bytes{0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48}));
}

TEST(PrinterCodes, UpLeadsBackThroughThePairsAndFromTheFirstStringLeaves) {
  // On string of pair 1, Up: the off string of pair 0 (its prompt is line
  // 37); Up again: the on string of pair 0 (line 36); Up: leave.
  SettingsHarness h("<Enter> <Enter> <Enter> <Up> <Screen>", settings_test::settings_company());
  // The script runs out while the editor waits at the off string of pair 0, so run returns false
  // and the bottom row shows that field's prompt.
  EXPECT_FALSE(h.run(settings::edit_printer_codes));
  EXPECT_EQ(SettingsHarness::row_text(25, 1, static_cast<int>(text_line(37).size())), text_line(37));
  // Three Ups from the on string of pair 1 pass back over both strings of pair 0 and out, leaving
  // the file as it was.
  SettingsHarness leave("<Enter> <Enter> <Enter> <Up> <Up> <Up>", settings_test::settings_company());
  ASSERT_TRUE(leave.run(settings::edit_printer_codes));
  EXPECT_TRUE(same_record(leave.file_record(), leave.original()));
}

TEST(PrinterCodes, ACodeSetAboveOneLeavesAndANonHexTextIsTypedAgain) {
  // Set 2 is above the highest set, so the editor returns at once and the record in memory is
  // unchanged.
  SettingsHarness h("\"2\" <Enter> <Screen>", settings_test::settings_company());
  ASSERT_TRUE(h.run(settings::edit_printer_codes));
  EXPECT_TRUE(same_record(ui::company_record, h.original()));

  // Esc in the set field is not looked at: set 0. "1bzz" rings the bell
  // and is typed again; "1b" is taken; Esc in the next string leaves.
  SettingsHarness typo("<Esc> <Ctrl-X> \"1bzz\" <Enter> <Ctrl-X> \"1b\" <Enter> <Esc>",
                       settings_test::settings_company());
  // The bell counter is read before the run, so exactly one bell, for "1bzz", must be added.
  const int bells = console::bell_count();
  ASSERT_TRUE(typo.run(settings::edit_printer_codes));
  EXPECT_EQ(console::bell_count(), bells + 1);
  // The accepted "1b" stays in memory as slot 0 of set 0. The file, checked next, is unwritten
  // because Esc left before the last string.
  EXPECT_EQ(Bytes(ui::company_record.printer_codes[0].slots[0], ui::company_record.printer_codes[0].slots[0] + 8),
            (Bytes{0x1B, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(same_record(typo.file_record(), typo.original()));
}

TEST(PrinterProfiles, ChoosingRowOneAndEndWritesOnlyTheActiveProfile) {
  // Down moves to row 1 and End stores it as the active profile. The file must equal the starting
  // record with only active_profile changed.
  SettingsHarness h("<Down> <End>", settings_test::settings_company());
  ASSERT_TRUE(h.run(settings::edit_printer_profiles));
  auto expected = h.original();
  expected.active_profile = 1;
  EXPECT_TRUE(same_record(h.file_record(), expected));
  // The cells at column 3 of rows 21 and 20 must carry two different colours of the table.
  EXPECT_EQ(SettingsHarness::attribute(3, 21), ui::colour(971));
  EXPECT_EQ(SettingsHarness::attribute(3, 20), ui::colour(972));
}

TEST(PrinterProfiles, RowKeysAreReadAsPlainCodes) {
  struct Case {
    const char* keys;
    int active;
  };
  // Typed letters act as the row keys, as the case comments say. Each case then checks the active
  // row in the written file.
  const Case cases[] = {
      {"<Down> \"H\" <End>", 0},   // H is Up's scan code
      {"\"P\" \"O\"", 1},          // P Down's, O End's
      {"\"P\" <Esc> <F1> <End>", 1},  // Esc and other keys are ignored
      {"<Down> <Up> <End>", 0},
  };
  for (const Case& c : cases) {
    SettingsHarness h(c.keys, settings_test::settings_company());
    ASSERT_TRUE(h.run(settings::edit_printer_profiles)) << c.keys;
    EXPECT_EQ(h.file_record().active_profile, c.active) << c.keys;
  }
}

TEST(PrinterProfiles, TheBytesOfTheChosenRowAreEditedAndStoredAsBytes) {
  // Row 1, then the eight bytes: 300 is stored as 44.
  // Enter on an empty byte field brings its value back; a second Enter
  // takes it.
  SettingsHarness h(
      "<Down> <Enter> \"300\" <Enter> \"80\" <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter>"
      " \"1\" <Enter> <Enter> <Enter> \"9\" <Enter>",
      settings_test::settings_company());
  ASSERT_TRUE(h.run(settings::edit_printer_profiles));
  const auto& before = h.original().printer_profiles[1];
  const auto file = h.file_record();
  const auto& row = file.printer_profiles[1];
  // 300 does not fit a byte and is kept as 300 - 256 = 44.
  EXPECT_EQ(row.left_margin, 44);
  EXPECT_EQ(row.line_width, 80);
  EXPECT_EQ(row.page_length, before.page_length);
  EXPECT_EQ(row.flags, before.flags);
  EXPECT_EQ(row.code_set, 1);
  EXPECT_EQ(row.unused[1], 9);
  EXPECT_EQ(file.active_profile, 1);
  // Row 0's eight bytes are compared whole, so editing row 1 must leave row 0 untouched.
  EXPECT_EQ(std::memcmp(&file.printer_profiles[0], &h.original().printer_profiles[0], 8), 0);
  EXPECT_EQ(SettingsHarness::row_text(21, 5, 11), "44  80 ");
  // Row 3 holds the redrawn header, whose values for the row must now show the new 44 and 80.
  EXPECT_NE(SettingsHarness::row_text(3).find("(44,80,"), std::string::npos) << "header drawn again";
}

TEST(PrinterProfiles, BackingOutOfTheFirstByteWritesNothingButKeepsTheRow) {
  // A 5 goes into the first byte, then Up returns to it from the second byte and Up again leaves.
  // The row choice and the margin stay in memory, yet the file is unchanged.
  SettingsHarness h("<Down> <Enter> \"5\" <Enter> <Up> <Up>", settings_test::settings_company());
  ASSERT_TRUE(h.run(settings::edit_printer_profiles));
  EXPECT_EQ(ui::company_record.active_profile, 1);
  EXPECT_EQ(ui::company_record.printer_profiles[1].left_margin, 5);
  EXPECT_TRUE(same_record(h.file_record(), h.original()));
}

TEST(SecondPrinterTable, EditsItsOwnRowsAndTheSameActiveProfile) {
  // After margin 12, seven Enter pairs keep the other seven bytes and the record is written.
  SettingsHarness h("<Down> <Enter> \"12\" <Enter> " + keys_times("<Enter> <Enter>", 7),
                    settings_test::settings_company());
  ASSERT_TRUE(h.run(settings::edit_second_printer_table));
  const auto file = h.file_record();
  EXPECT_EQ(file.second_profiles[1].left_margin, 12);
  // The second table shares active_profile with the first table.
  EXPECT_EQ(file.active_profile, 1);
  // The first table's first sixteen bytes, two rows of eight, must be unchanged.
  EXPECT_EQ(std::memcmp(&file.printer_profiles, &h.original().printer_profiles, 16), 0);
}

}  // namespace
