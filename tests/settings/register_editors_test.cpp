// The VAT registers with the print note, the class-to-section map and the
// currency table, inside the test process.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/console.h"
#include "console/screen.h"
#include "records/text_slot.h"
#include "settings/register_editors.h"
#include "settings/settings_harness.h"
#include "support/record_fields.h"
#include "ui/globals.h"

namespace {

using settings_test::keys_times;
using settings_test::same_record;
using settings_test::SettingsHarness;
using settings_test::text_line;

// Reads the prompt part of the bottom row, columns 1 to width, and drops trailing blanks so it
// compares equal to a bare text line.
std::string prompt_shown(int width = 39) {
  std::string text = SettingsHarness::row_text(25, 1, width);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A company with VAT settings: register 0 on, classes 2 and 5 in byte 947,
// a print note, class-map row 1 active.
test_support::CompanyFixture vat_company() {
  // The fixture starts from settings_company, so the record still has the fields whose bytes
  // reveal a whole-record write.
  auto company = settings_test::settings_company();
  auto& r = company.company;
  // vat_options 0x02 has only bit 1 set. Row 8 of the box shows it as [X], while row 7 shows bit 0
  // clear.
  r.vat_options = 0x02;
  // Each class byte holds two class digits, one per nibble: 0x25 gives 2 and 5, 0x47 gives 4 and
  // 7, 0x10 gives 1 and 0, and 0x09 gives 0 and 9. Rows 15 and 16 of the box show them in that
  // order.
  r.vat_register_classes[0] = 0x25;
  r.vat_register_classes[1] = 0x47;
  r.vat_register_classes[2] = 0x10;
  r.vat_register_classes[3] = 0x09;
  test_support::put_slot_text(r.print_note, "Note A");
  // class_map_row 1 must survive an edit of the print note, which the nineteen-character test
  // checks.
  r.class_map_row = 1;
  return company;
}

// Enter twice takes the value a start-empty field offers.
const std::string kKeep = "<Enter> <Enter>";

TEST(VatRegisters, TheBoxShowsBitsNoteAndClassDigits) {
  // With an empty script the editor stops at its first key read, so run returns false and the box
  // is read as first drawn.
  SettingsHarness h("", vat_company());
  EXPECT_FALSE(h.run(settings::edit_print_options));
  EXPECT_EQ(SettingsHarness::row_text(7, 22, 25 + static_cast<int>(text_line(121).size())), "[ ] " + text_line(121));
  EXPECT_EQ(SettingsHarness::row_text(8, 22, 24), "[X]");
  EXPECT_EQ(SettingsHarness::row_text(12, 20, 20), "\xC3") << "divider on row 12";
  EXPECT_EQ(SettingsHarness::row_text(14, 55, 55), "\xB4") << "divider on row 14";
  EXPECT_EQ(SettingsHarness::row_text(13, 28, 47), "Note A              ");
  EXPECT_EQ(SettingsHarness::row_text(15, 23, 51), "2nnnn   5nnnn   4nnnn   7nnnn");
  EXPECT_EQ(SettingsHarness::row_text(16, 23, 51), "1nnnn   0nnnn   0nnnn   9nnnn");
  // The title is centred on row 12 with one blank on either side, starting at column 37 minus half
  // its length.
  const std::string title = text_line(90);
  EXPECT_EQ(SettingsHarness::row_text(12, 37 - static_cast<int>(title.size()) / 2,
                                      38 - static_cast<int>(title.size()) / 2 + static_cast<int>(title.size())),
            " " + title + " ");
}

TEST(VatRegisters, EscInTheBitsDropsThemEnterKeepsThemInMemoryOnly) {
  // Up then Space toggles bit 4 (0x10). Esc in the bits field drops the change, so vat_options
  // stays 0x02.
  SettingsHarness esc("<Up> <Space> <Esc>", vat_company());  // bit 4
  ASSERT_TRUE(esc.run(settings::edit_print_options));
  EXPECT_EQ(ui::company_record.vat_options, 0x02);

  // Enter keeps the toggled bit in memory as 0x12. The following Esc in the print note leaves
  // without writing.
  SettingsHarness enter("<Up> <Space> <Enter> <Esc>", vat_company());
  ASSERT_TRUE(enter.run(settings::edit_print_options));
  EXPECT_EQ(ui::company_record.vat_options, 0x12);
  EXPECT_TRUE(same_record(enter.file_record(), enter.original())) << "Esc in the print note writes nothing";
}

TEST(VatRegisters, ANineteenCharacterNoteKeepsTheClassMapRow) {
  // Enter passes the bits and the note gets nineteen letters. Eight kKeep pairs then take the
  // eight class digits, four bytes of two nibbles, so the record is written and equals the one in
  // memory.
  SettingsHarness h("<Enter> \"ABCDEFGHIJKLMNOPQRS\" <Enter> " + keys_times(kKeep, 8), vat_company());
  ASSERT_TRUE(h.run(settings::edit_print_options));
  const auto file = h.file_record();
  EXPECT_EQ(records::slot_text(file.print_note), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(file.class_map_row, 1);
  EXPECT_TRUE(same_record(file, ui::company_record));
}

TEST(VatRegisters, ADigitReplacesItsNibbleOnly) {
  // Register 0's first digit 4 (byte 947 0x25 becomes 0x45), register 1's
  // last digit 3 (byte 950 0x09 becomes 0x03).
  SettingsHarness h("<Enter> " + kKeep + " \"4\" <Enter> " + keys_times(kKeep, 6) + " \"3\" <Enter>", vat_company());
  ASSERT_TRUE(h.run(settings::edit_print_options));
  const auto bytes = h.file_bytes();
  EXPECT_EQ(bytes[947], 0x45);
  // Bytes 948 and 949 are untouched. The low nibble 5 of byte 947 and the high nibble 0 of byte
  // 950 survive the new digits.
  EXPECT_EQ(bytes[948], 0x47);
  EXPECT_EQ(bytes[949], 0x10);
  EXPECT_EQ(bytes[950], 0x03);
  EXPECT_EQ(SettingsHarness::row_text(15, 23, 27), "4nnnn");
}

TEST(VatRegisters, PromptsOfTheFieldsAndTheWayBack) {
  struct Case {
    std::string keys;
    int prompt;
  };
  const Case cases[] = {
      {"", 104},
      {"<Enter>", 90},
      {"<Enter> " + kKeep, 33},                          // byte 947, high
      {"<Enter> " + kKeep + " " + kKeep + " " + kKeep, 89},  // byte 948, high
      {"<Enter> " + kKeep + " <Up>", 90},                // from the first digit back to the note
      {"<Enter> <Up>", 104},                             // from the note back to the bits
  };
  for (const Case& c : cases) {
    SettingsHarness h(c.keys, vat_company());
    // Every case stops the editor mid-edit, so run returns false and the waiting field's prompt is
    // compared.
    EXPECT_FALSE(h.run(settings::edit_print_options)) << c.keys;
    EXPECT_EQ(prompt_shown(), text_line(c.prompt)) << c.keys;
  }
}

TEST(VatRegisters, BackToTheBitsDrawsThemFromTheStoredByte) {
  // Bit 0 toggled and stored, back from the note: the box shows it set;
  // Esc then leaves the stored bits in memory, unwritten.
  SettingsHarness h("<Space> <Enter> <Up> <Screen> <Esc>", vat_company());
  ASSERT_TRUE(h.run(settings::edit_print_options));
  // Back from the note, row 7 shows bit 0 set, drawn from the stored byte 0x03.
  EXPECT_EQ(SettingsHarness::row_text(7, 22, 24), "[X]");
  EXPECT_EQ(ui::company_record.vat_options, 0x03);
  EXPECT_EQ(h.file_record().vat_options, 0x02);
}

TEST(ClassMap, ASectionAboveFiveRingsAndIsAskedAgain) {
  // Row 0; classes 0 to 2 kept, class 3 typed 6 (refused) then 4.
  SettingsHarness h(
      "<Up> <Enter> " + keys_times(kKeep, 3) + " \"6\" <Enter> <Screen> \"4\" <Enter> " + keys_times(kKeep, 6),
      settings_test::settings_company());
  const int bells = console::bell_count();
  // The lambda wraps the argument 5 because run calls its editor with no arguments.
  ASSERT_TRUE(h.run([] { return settings::edit_class_map(5); }));
  // The one bell is the refused 6; the 4 typed after it is taken.
  EXPECT_EQ(console::bell_count(), bells + 1);
  const auto file = h.file_record();
  EXPECT_EQ(file.class_section_map.rows[0][3], records::Section::section_4);
  auto expected = h.original();
  expected.class_section_map.rows[0][3] = records::Section::section_4;
  // Choosing row 0 also makes it the active class-map row, so the expected record has
  // class_map_row 0.
  expected.class_map_row = 0;
  EXPECT_TRUE(same_record(file, expected));
  // Row 20, columns 7 to 34, lists row 0's ten section digits three columns apart, with class 3
  // now showing 4.
  EXPECT_EQ(SettingsHarness::row_text(20, 7, 34), "0  1  1  4  2  2  2  2  2  0");
}

TEST(ClassMap, ThePromptNamesTheClass) {
  SettingsHarness h("<Enter> " + keys_times(kKeep, 3), settings_test::settings_company());
  EXPECT_FALSE(h.run([] { return settings::edit_class_map(5); }));
  EXPECT_EQ(prompt_shown(), text_line(67) + " no.3");
  EXPECT_EQ(console::cursor_x(), 16);
  EXPECT_EQ(console::cursor_y(), 20);
}

TEST(ClassMap, EndWritesOnlyTheNewActiveRow) {
  // Down then Esc moves to row 1 without editing any class, and End writes only class_map_row = 1.
  SettingsHarness h("<Down> <Esc> <End>", settings_test::settings_company());
  ASSERT_TRUE(h.run([] { return settings::edit_class_map(5); }));
  auto expected = h.original();
  expected.class_map_row = 1;
  EXPECT_TRUE(same_record(h.file_record(), expected));
  EXPECT_EQ(SettingsHarness::attribute(3, 21), ui::colour(971));
  EXPECT_EQ(SettingsHarness::attribute(3, 20), ui::colour(973));
}

TEST(ClassMap, BackingOutOfTheFirstClassWritesNothing) {
  SettingsHarness h("<Enter> \"3\" <Enter> <Left> <Up>", settings_test::settings_company());
  ASSERT_TRUE(h.run([] { return settings::edit_class_map(5); }));
  // The section typed for class 0 stays in memory, but backing out of the first class writes
  // nothing.
  EXPECT_EQ(ui::company_record.class_section_map.rows[0][0], records::Section::section_3);
  EXPECT_TRUE(same_record(h.file_record(), h.original()));
}

TEST(Currencies, UpLeadsBackToThePreviousCodeAndFromTheFirstLeaves) {
  SettingsHarness h(keys_times("<Enter>", 10) + " <Up>", settings_test::settings_company());
  EXPECT_FALSE(h.run([] { return settings::edit_currencies(7); }));
  EXPECT_EQ(console::cursor_y(), 7 + 4) << "the code of entry 4";
  EXPECT_EQ(prompt_shown(), text_line(34));

  SettingsHarness first("<Up>", settings_test::settings_company());
  ASSERT_TRUE(first.run([] { return settings::edit_currencies(7); }));
  EXPECT_TRUE(same_record(first.file_record(), first.original()));
  const std::string title = text_line(7);
  EXPECT_NE(SettingsHarness::row_text(6, 8, 34).find(" " + title + " "), std::string::npos) << "titled with item 7";
}

TEST(Currencies, TheRecordIsWrittenAfterTheLastRateOnly) {
  // Two Enters keep entry 0's code and rate, then entry 1 gets "CHF" and 1.25.
  const std::string entry_1 = "<Enter> <Enter> <Ctrl-X> \"CHF\" <Enter> <Ctrl-X> \"1.25\" <Enter> ";
  // Esc right after entry 1 keeps its values in memory only.
  SettingsHarness esc(entry_1 + "<Esc>", settings_test::settings_company());
  ASSERT_TRUE(esc.run([] { return settings::edit_currencies(7); }));
  EXPECT_EQ(records::currency_code(ui::company_record, 1), "CHF");
  EXPECT_TRUE(same_record(esc.file_record(), esc.original()));

  // Twenty more Enters reach the last rate, after which the file holds the new entry and entry 0
  // is still "EUR".
  SettingsHarness all(entry_1 + keys_times("<Enter>", 20), settings_test::settings_company());
  ASSERT_TRUE(all.run([] { return settings::edit_currencies(7); }));
  const auto file = all.file_record();
  EXPECT_EQ(records::currency_code(file, 1), "CHF");
  EXPECT_DOUBLE_EQ(records::currency_rate(file, 1), 1.25);
  EXPECT_EQ(records::currency_code(file, 0), "EUR");
  EXPECT_EQ(SettingsHarness::row_text(25, 1, 39), std::string(39, ' ').replace(0, text_line(35).size(), text_line(35)));
}

}  // namespace
