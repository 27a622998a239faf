// The editors of the company data inside the test process: address lines,
// the two option bytes, the language and the open-item classes. What each
// key leads to, what lands in the record in memory and what in the file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "records/text_slot.h"
#include "settings/company_data_editors.h"
#include "settings/settings_harness.h"
#include "ui/globals.h"

namespace {

using settings_test::same_record;
using settings_test::SettingsHarness;
using settings_test::record_not_written_message;
using settings_test::text_line;

// Drives the company data editors inside the test process: address lines, entry and letter option
// bits, language code and open-item class digits, plus settings::int_power. memory() gives
// ui::company_record, where each editor keeps what it accepted. h.file_record() and h.file_bytes()
// show what reached the company file, with the entry options at byte 954, the letter options at
// 944 and the class digits at 384 to 391. An editor writes the whole record only when its last
// field is taken. Esc leaves accepted changes in memory, and the next editor that writes carries
// them into the file.
const records::CompanyRecord& memory() { return ui::company_record; }

std::string address(const records::CompanyRecord& r, int n) { return std::string(records::slot_text(r.address_lines[n - 1])); }

TEST(AddressLines, EmptyTextKeepsALineAndTheFifthLineWritesTheWholeRecord) {
  SettingsHarness h("<Ctrl-X> \"New one\" <Enter> <Ctrl-X> <Enter> <Enter> <Enter> <Bksp> <Bksp> \"IV\" <Enter>");
  ASSERT_TRUE(h.run([] { return settings::edit_address_lines(1); }));
  EXPECT_EQ(address(memory(), 1), "New one");
  EXPECT_EQ(address(memory(), 2), "Firm Ltd") << "an emptied line keeps its text";
  EXPECT_EQ(address(memory(), 5), "Line fiIV");
  EXPECT_TRUE(same_record(h.file_record(), memory())) << "written whole, reserved bytes as they were";
  // A reserved byte checked by value shows the write copies the record as held and does not blank
  // unknown bytes.
  EXPECT_EQ(h.file_record().reserved_392[3], 0x5A);
  EXPECT_EQ(SettingsHarness::row_text(11, 3, 13), " Line fiIV ");
  EXPECT_NE(SettingsHarness::row_text(1).find("001 Firm Ltd, Town"), std::string::npos) << "header drawn again";
}

TEST(AddressLines, EscOnLineFourWritesNothingButKeepsLinesOneToThreeForTheNextWrite) {
  // A1 to A3 are taken into memory one line at a time; A4 is left with Esc and so never taken.
  SettingsHarness h("<Ctrl-X> \"A1\" <Enter> <Ctrl-X> \"A2\" <Enter> <Ctrl-X> \"A3\" <Enter> <Ctrl-X> \"A4\" <Esc>"
                    " <Enter>");  // the entry options: Enter writes the record
  ASSERT_TRUE(h.run([] { return settings::edit_address_lines(1); }));
  EXPECT_EQ(address(memory(), 3), "A3");
  EXPECT_EQ(address(memory(), 4), "Town") << "the line left with Esc is not taken";
  EXPECT_TRUE(same_record(h.file_record(), h.original()));
  // The general options editor's Enter writes the whole record, including the address lines still
  // waiting in memory.
  ASSERT_TRUE(h.run(settings::edit_general_options));
  EXPECT_EQ(address(h.file_record(), 1), "A1");
  EXPECT_EQ(address(h.file_record(), 3), "A3");
}

TEST(AddressLines, UpGoesBackALineAndFromTheFirstLineLeaves) {
  // Up on line 2 returns to line 1, where Up leaves; nothing is written.
  SettingsHarness h("<Enter> <Up> <Screen> <Up>");
  ASSERT_TRUE(h.run([] { return settings::edit_address_lines(1); }));
  EXPECT_TRUE(same_record(h.file_record(), h.original()));
  EXPECT_TRUE(h.messages().empty());

  SettingsHarness left("<Home> <Left>");
  ASSERT_TRUE(left.run([] { return settings::edit_address_lines(1); }));
  EXPECT_TRUE(same_record(left.file_record(), left.original()));
}

TEST(AddressLines, AFailedWriteIsReported) {
  SettingsHarness h("<Enter> <Enter> <Enter> <Enter> <Enter>");
  h.make_writes_fail();
  ASSERT_TRUE(h.run([] { return settings::edit_address_lines(1); }));
  ASSERT_EQ(h.messages().size(), 1u);
  EXPECT_EQ(h.messages()[0], record_not_written_message());
}

TEST(OptionBits, ToggledBitsAreStoredByEnterAndDroppedByEsc) {
  // Space toggles bit 0; two Downs reach bit 2; one more reaches bit 3. From a clear byte this
  // gives 0x01 | 0x04 | 0x08 = 0x0D.
  const std::string three = "<Space> <Down> <Down> <Space> <Down> <Space> ";
  {
    SettingsHarness h(three + "<Esc>");
    ASSERT_TRUE(h.run(settings::edit_general_options));
    EXPECT_EQ(memory().entry_options, h.original().entry_options);
    EXPECT_TRUE(same_record(h.file_record(), h.original()));
  }
  {
    SettingsHarness h(three + "<Enter>");
    ASSERT_TRUE(h.run(settings::edit_general_options));
    EXPECT_EQ(memory().entry_options, 0x01 | 0x04 | 0x08);
    EXPECT_EQ(h.file_bytes()[954], 0x0D);
    EXPECT_EQ(SettingsHarness::row_text(7, 22, 28 + static_cast<int>(text_line(131).size())),
              "[X]  1 " + text_line(131));
    EXPECT_EQ(SettingsHarness::row_text(14, 22, 28), "[ ] 80 ");
    EXPECT_EQ(SettingsHarness::row_text(6, 20, 20), "\xDA") << "box from (20, 6)";
  }
}

TEST(OptionBits, UpFromBitZeroOfTheLetterOptionsMovesToBitSeven) {
  // The cursor starts on bit 0, and Up wraps to bit 7; two Downs pass bit 0 to bit 1. The result
  // is 0x80 | 0x02 = 0x82, with bit 7 shown on row 17, eight rows below the box top at row 9.
  SettingsHarness h("<Up> <Space> <Down> <Down> <Space> <Enter>");  // bit 7, then bit 1
  ASSERT_TRUE(h.run(settings::edit_extra_options));
  EXPECT_EQ(memory().letter_options, 0x80 | 0x02);
  EXPECT_EQ(h.file_bytes()[944], 0x82);
  EXPECT_EQ(SettingsHarness::row_text(17, 22, 24), "[X]");
  EXPECT_EQ(SettingsHarness::row_text(9, 20, 20), "\xDA") << "box from (20, 9)";
}

TEST(OptionBits, OtherKeysDoNothing) {
  // Letters, function keys, Left and Tab change no bit; only Enter ends the editor.
  SettingsHarness h("\"a\" <F1> <Left> <Tab> <Enter>");
  ASSERT_TRUE(h.run(settings::edit_extra_options));
  EXPECT_EQ(memory().letter_options, h.original().letter_options);
}

TEST(IntPower, IsOneBelowExponentOne) {
  struct Case {
    int base, exponent, result;
  };
  // Exponents of 0 and below give 1; above that the base is multiplied exponent times, so 10^3 is
  // 1000.
  for (const Case& c : {Case{2, 0, 1}, Case{2, -3, 1}, Case{2, 1, 2}, Case{2, 7, 128}, Case{10, 3, 1000}})
    EXPECT_EQ(settings::int_power(c.base, c.exponent), c.result) << c.base << "^" << c.exponent;
}

TEST(Language, ACodeWithItsCheckFileIsTakenAndWritten) {
  SettingsHarness h("\"FRA\" <Enter>", settings_test::settings_company());
  // A code is taken only when a file SETUP.<code> exists in the company directory.
  test_support::write_file(h.dir().file("SETUP.FRA"), "French texts are installed.\n");
  ASSERT_TRUE(h.run([] { return settings::edit_language(4); }));
  EXPECT_EQ(records::slot_text(memory().language_code), "FRA");
  EXPECT_EQ(records::slot_text(h.file_record().language_code), "FRA");
  EXPECT_TRUE(h.messages().empty());
  // The title is centred on column 58 of row 20.
  EXPECT_EQ(SettingsHarness::row_text(20, 40 + 18 - 1 - static_cast<int>(text_line(4).size()) / 2,
                                      40 + 18 + static_cast<int>(text_line(4).size()) / 2),
            " " + text_line(4) + " ")
      << "titled with the menu item that opened it";
}

TEST(Language, ACodeWithoutItsCheckFileIsRefusedAndAskedAgain) {
  // GER has no check file; then Esc.
  SettingsHarness h("\"GER\" <Enter> <Screen> <Esc>", settings_test::settings_company());
  ASSERT_TRUE(h.run([] { return settings::edit_language(4); }));
  ASSERT_EQ(h.messages().size(), 1u);
  EXPECT_EQ(h.messages()[0], text_line(92) + " GER");
  EXPECT_EQ(records::slot_text(memory().language_code), "ENG");
  EXPECT_TRUE(same_record(h.file_record(), h.original()));
}

TEST(Language, TheRefusedCodeIsTheNextPresetAndEnterRecallsIt) {
  // After GER is refused, Enter on the empty field recalls GER, which has
  // still no check file and is refused again; then a typed ENG is taken.
  SettingsHarness h("\"GER\" <Enter> <Enter> <Enter> \"ENG\" <Enter>", settings_test::settings_company());
  // The second message is the same refusal of GER, recalled by Enter on the empty field; the first
  // Enter after it only recalls the code into the field.
  ASSERT_TRUE(h.run([] { return settings::edit_language(1); }));
  ASSERT_EQ(h.messages().size(), 2u);
  EXPECT_EQ(h.messages()[1], text_line(92) + " GER");
  EXPECT_EQ(records::slot_text(h.file_record().language_code), "ENG");
}

TEST(Language, OnlyLettersAndDigitsNameALanguage) {
  // A file "SETUP./x" cannot make "/x" a language; nor can an empty code
  // take a file "SETUP.".
  SettingsHarness h("\".\" <Enter> <Ctrl-X> \" \" <Enter> <Esc>", settings_test::settings_company());
  // Files named "SETUP." and "SETUP.." exist, yet both "." and " " are refused, one message each.
  test_support::write_file(h.dir().file("SETUP."), "");
  test_support::write_file(h.dir().file("SETUP.."), "");
  ASSERT_TRUE(h.run([] { return settings::edit_language(4); }));
  EXPECT_EQ(h.messages().size(), 2u);
  EXPECT_EQ(records::slot_text(memory().language_code), "ENG");
  EXPECT_FALSE(settings::language_is_installed(""));
  EXPECT_TRUE(settings::language_is_installed("ENG"));
  EXPECT_TRUE(settings::language_is_installed("eng")) << "file names are found without regard to case";
}

TEST(OpenItemClasses, DigitsAreStoredAndTheEighthWritesTheRecord) {
  // Debit 4, credit 0 (an empty position), then six digits 1 to 6.
  SettingsHarness h(
      "\"4\" <Enter> \"0\" <Enter> \"1\" <Enter> \"2\" <Enter> \"3\" <Enter> \"4\" <Enter> \"5\" <Enter>"
      " \"6\" <Enter>",
      settings_test::settings_company());
  ASSERT_TRUE(h.run([] { return settings::edit_digit_settings(8); }));
  const auto bytes = h.file_bytes();
  const unsigned char expected[8] = {4, 0, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(0, std::memcmp(bytes.data() + 384, expected, 8));
  EXPECT_EQ(SettingsHarness::row_text(21, 5, 26), "4  0  1  2  3  4  5  6");
}

TEST(OpenItemClasses, PromptNamesTheSideAndBackingOutWritesNothing) {
  // The prompt names the position, here "no.1" for the field after the first digit; the script
  // then runs out, so run reports false.
  SettingsHarness h("\"7\" <Enter> <Screen>", settings_test::settings_company());
  EXPECT_FALSE(h.run([] { return settings::edit_digit_settings(8); }));
  EXPECT_EQ(SettingsHarness::row_text(25, 1, static_cast<int>(text_line(77).size()) + 5), text_line(77) + " no.1");

  // Enter on the empty field recalls the digit; Up goes back one digit and
  // from the first one leaves.
  SettingsHarness back("\"7\" <Enter> <Up> <Up>", settings_test::settings_company());
  ASSERT_TRUE(back.run([] { return settings::edit_digit_settings(8); }));
  EXPECT_EQ(memory().open_item_classes.pairs[0][0], 7) << "accepted, so kept in memory";
  EXPECT_EQ(back.file_bytes()[384], 0) << "not written";
}

}  // namespace
