// Menu item 12 of the journal program: the utilities list, the journal
// size behind the operations password, the printed function-key texts,
// the banner box and the console values read at start.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console/screen.h"
#include "journal/engine_harness.h"
#include "journal/screen_area.h"
#include "journal/utilities.h"
#include "journal/vosk_run.h"
#include "journal/vosk_state.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/file_bytes.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"
#include "ui/banner.h"
#include "ui/globals.h"

namespace {

using journal::vosk;
using records::pack_date;
using test_support::CompanyFixture;
using vosk_test::DataDir;
using vosk_test::EngineHarness;
using vosk_test::EntryKeys;
using vosk_test::run_vosk;
using vosk_test::ScriptUsedUp;
using vosk_test::text_line;

// Maps colour number k to the default colour table, whose first slot is colour 960; colour(979)
// reads slot 19. A k below 960 gives a negative difference that converts to a huge index.
int colour(int k) { return records::kDefaultColours[static_cast<std::size_t>(k - 960)]; }

// Menu item 12 ("U"tilities) and its first entry, the journal size.
const std::string kJournalSize = "\"U\" <Enter>";

// Twelve entries booked, and an operations password.
CompanyFixture twelve_entries() {
  // Account 4000 is added for the posting test below, which credits it after the journal is cut to
  // ten entries.
  CompanyFixture c = vosk_test::basic_company();
  c.add_account(4000, "Other income");
  // Odd i debits 1000 Cash and even i debits 1100 Bank, all credited to 3200 Sales, with amount
  // 10*i, so entry 12 carries 120.
  for (int i = 1; i <= 12; ++i)
    c.add_entry(pack_date(i, 3, 2024), i % 2 ? 1000 : 1100, 3200, 10.0 * i, "Entry " + std::to_string(i));
  // Totals are booked before the fixture is written, so the files look as if the twelve entries
  // had been posted by the program.
  vosk_test::post_fixture_entries(c);
  // The tests type exactly "Secret 7"; the wrong-password test shows that case, prefixes and
  // longer texts are refused.
  test_support::put_slot_text(c.company.operations_password, "Secret 7");
  return c;
}

// Searches every row of every snapshot and stops at the first hit.
bool any_shot_shows(const vosk_test::VoskResult& run, const std::string& text) {
  for (const auto& shot : run.shots)
    for (const auto& row : shot.rows)
      if (row.find(text) != std::string::npos) return true;
  return false;
}

// Counts the snapshots taken at pauses, which run_vosk records only with snapshot_on_pause set.
int pauses(const vosk_test::VoskResult& run) {
  int n = 0;
  for (const auto& shot : run.shots) n += shot.reason == "pause";
  return n;
}

TEST(JournalSize, TheTypedSizeIsWrittenWhenTheJournalHoldsThatManyEntries) {
  struct Case {
    const char* size_keys;
    int last_index;
    // The number is a line of VOSK.ENG, compared through text_line.
    int message;  // shown, or -1
  };
  const Case cases[] = {
      {"\"10\" <Enter>", 10, -1},
      {"\"12\" <Enter>", 12, -1},
      {"\"0\" <Enter>", 0, -1},
      {"<Enter>", 0, -1},  // empty: no entries (the password is not offered again)
      {"\"13\" <Enter>", 12, 186},
      {"\"99\" <Enter>", 12, 186},
      {"<Esc>", 12, -1},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh directory, so no case sees what an earlier one wrote.
    DataDir data(twelve_entries());
    // The <Screen> token after the password is screen(0); the final "0" leaves the main menu so
    // the program exits.
    const std::string keys = kJournalSize + " \"Secret 7\" <Screen> <Enter> " + c.size_keys + " \"0\"";
    auto run = run_vosk(data.path(), keys, {.snapshot_on_pause = true});
    ASSERT_EQ(run.result.exit_status, 0) << c.size_keys << run.result.stderr_text;
    const CompanyFixture after = data.load();
    EXPECT_EQ(after.journal_header.last_index, c.last_index) << c.size_keys;
    // Only the header's last index changes; even size 0 leaves all twelve records in the file.
    EXPECT_EQ(after.entries.size(), 12u) << c.size_keys << ": no record is removed";
    // After the password, row 25 from column 1 must hold message 41.
    EXPECT_EQ(run.screen(0).text(25, 1, static_cast<int>(text_line(41).size())), text_line(41));
    EXPECT_FALSE(any_shot_shows(run, "Secret")) << c.size_keys << ": the password is never shown";
    if (c.message >= 0) {
      // shots[0] is the <Screen> snapshot, so the single pause is shots[1].
      ASSERT_EQ(pauses(run), 1) << c.size_keys;
      // The message starts at column 41 of row 25 and ends at column 40 plus its length.
      EXPECT_EQ(run.shots[1].text(25, 41, 40 + static_cast<int>(text_line(c.message).size())),
                text_line(c.message));
    } else {
      EXPECT_EQ(pauses(run), 0) << c.size_keys;
    }
  }
}

TEST(JournalSize, AWrongPasswordChangesNothingAndShowsNothing) {
  // A case change, a prefix, a longer text and an empty password.
  for (const char* password : {"secret 7", "Secret", "Secret 77", ""}) {
    DataDir data(twelve_entries());
    // The journal file's bytes before the run are compared with those after it.
    const auto before = test_support::read_file_bytes(data.file("VOSKNA.001"));
    // After a wrong password the list is gone and the menu is back.
    const std::string keys = kJournalSize + " \"" + password + "\" <Enter> <Screen> \"0\"";
    auto run = run_vosk(data.path(), keys, {.snapshot_on_pause = true});
    ASSERT_EQ(run.result.exit_status, 0) << password;
    EXPECT_EQ(test_support::read_file_bytes(data.file("VOSKNA.001")), before) << password;
    EXPECT_EQ(pauses(run), 0) << password;
    // Message 43 on row 25 would be the size prompt; it must not appear.
    EXPECT_EQ(run.screen(0).text(25, 1, static_cast<int>(text_line(43).size())) == text_line(43), false)
        << password << ": no size is asked";
  }
}

TEST(JournalSize, EscOnThePasswordChangesNothing) {
  DataDir data(twelve_entries());
  const auto before = test_support::read_file_bytes(data.file("VOSKNA.001"));
  // Esc comes after a partial password.
  auto run = run_vosk(data.path(), kJournalSize + " \"Sec\" <Esc> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(test_support::read_file_bytes(data.file("VOSKNA.001")), before);
}

TEST(JournalSize, TheNextPostingAfterSizeTenIsNumberElevenOverTheOldEntry) {
  const CompanyFixture company = twelve_entries();
  DataDir data(company);
  // Debits 2000 and credits 4000 on 20 March, amount 55.
  const std::string entry = vosk_test::entry_keys(
      EntryKeys{.date = vosk_test::date_keys(20, 3, 2024), .debit = "2000", .credit = "4000", .text = "After the cut",
                .amount = "55"});
  auto run =
      run_vosk(data.path(), kJournalSize + " \"Secret 7\" <Enter> \"10\" <Enter> " + vosk_test::posting_run(entry));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();
  // With the journal cut to ten, the new posting gets index 11.
  EXPECT_EQ(after.journal_header.last_index, 11);
  ASSERT_EQ(after.entries.size(), 12u);
  // entries is zero-based, so entries[10] is record 11, written over the old eleventh entry.
  EXPECT_EQ(records::slot_string(after.entries[10].entry_text), "After the cut");
  EXPECT_EQ(after.entries[10].amount, 55);
  // Accounts without entries: nothing links the new entry to the old ones.
  EXPECT_EQ(std::memcmp(&after.entries[11], &company.entries[11], sizeof after.entries[11]), 0)
      << "entry 12 stays in the file beyond the journal's end";
  // Entry 10, inside the kept journal, is untouched as well.
  EXPECT_EQ(std::memcmp(&after.entries[9], &company.entries[9], sizeof after.entries[9]), 0);
}

// Printing the function-key texts.

// Labels of several lengths, one longer than its column.
std::string function_key_file() {
  // Replaces the first line "F1\n" with a short label and the first lowercase "f1\n" line with a
  // label longer than its column; the uppercase F1 lines never match "f1\n".
  std::string text = vosk_test::default_function_keys();
  text.replace(0, 3, "Invoice paid\n");
  text.replace(text.find("f1\n"), 3, "Credit note to a customer abc\n");
  return text;
}

CompanyFixture printing_company() {
  CompanyFixture c = vosk_test::basic_company();
  // Profile 0 gets a rule character and a start-of-job code, so the printout carries both.
  test_support::put_printer_code(c.company, 0, records::code_rule_character, "=");
  test_support::put_printer_code(c.company, 0, records::code_start_of_job, "<job>");
  return c;
}

// Golden files are read from the source tree, not the temporary directory.
std::string golden(const std::string& name) {
  return test_support::read_file(std::string(SUITE_SOURCE_DIR) + "/tests/journal/golden/" + name);
}

// Menu item 12, entry 4 ("P"rint), the answer, and item 0.
std::string print_keys(const std::string& answer) { return "\"U\" \"p\" " + answer + " \"0\""; }

TEST(FunctionKeyPrint, TheFortyTextsArePrintedAsTheGoldenFile) {
  struct Case {
    const char* name;
    bool second_device;
  };
  // Bit 1 of profile 0's flags switches printing to the second device.
  for (const Case c : {Case{"first device", false}, Case{"second device", true}}) {
    CompanyFixture company = printing_company();
    if (c.second_device) company.company.printer_profiles[0].flags |= 1;
    DataDir data(company);
    test_support::write_file(data.file("fkey.def"), function_key_file());
    auto run = run_vosk(data.path(), print_keys("\"y\""));
    ASSERT_EQ(run.result.exit_status, 0) << c.name;
    // Printer output lands in files named lpt1 or lpt2 in the data directory.
    const std::string used = c.second_device ? "lpt2" : "lpt1";
    const std::string unused = c.second_device ? "lpt1" : "lpt2";
    EXPECT_EQ(test_support::read_file(data.file(used)), golden("function_key_labels.txt")) << c.name;
    // The other device's file must never be created.
    EXPECT_FALSE(std::filesystem::exists(data.file(unused))) << c.name;
  }
}

TEST(FunctionKeyPrint, TheNoLetterAndEscPrintNothing) {
  for (const char* answer : {"\"n\"", "\"N\"", "<Esc>"}) {
    DataDir data(printing_company());
    auto run = run_vosk(data.path(), print_keys(answer));
    ASSERT_EQ(run.result.exit_status, 0) << answer;
    // With no "y", no lpt1 file may appear.
    EXPECT_FALSE(std::filesystem::exists(data.file("lpt1"))) << answer;
  }
}

TEST(FunctionKeyPrint, APrinterThatCannotBeOpenedIsReported) {
  CompanyFixture company = printing_company();
  // A device path that cannot be opened must produce message 70 at a pause.
  test_support::put_slot_text(company.company.printer_device_1, "no/such/printer");
  DataDir data(company);
  auto run = run_vosk(data.path(), print_keys("\"y\""), {.snapshot_on_pause = true});
  ASSERT_EQ(run.result.exit_status, 0);
  ASSERT_EQ(pauses(run), 1);
  // No <Screen> token is typed, so the pause is shots[0].
  EXPECT_EQ(run.shots[0].text(25, 41, 40 + static_cast<int>(text_line(70).size())), text_line(70));
}

// The list itself, run inside the test process.

TEST(UtilitiesList, OpensOnTheEntryChosenLastAndOnTheFirstAfterEsc) {
  struct Case {
    const char* keys;  // for the list opened before
    int chosen_last;
    int highlighted_row;
  };
  // Rows 8 to 13 hold entries 0 to 5, so the highlighted row is 8 plus chosen_last.
  const Case cases[] = {
      {"\"c\"", 5, 13},         // console information
      {"\"c\" <Esc>", 0, 8},
      {"<Down> <Enter>", 1, 9},  // entry 2
      {"<Up> <Enter>", 5, 13},   // from entry 1 up to the last
      {"<Left>", 0, 8},
  };
  for (const auto& c : cases) {
    EngineHarness engine(vosk_test::basic_company(), c.keys);
    // utility_choice is a global that persists between calls; the test depends on its starting
    // value.
    journal::utility_choice = 0;
    // Every list but the last one ends by the keys; the last one runs out.
    try {
      // The harness throws ScriptUsedUp when the keys run out, which ends the last list mid-run
      // with its highlight still drawn.
      for (;;) journal::journal_utilities_menu();
    } catch (const ScriptUsedUp&) {
    }
    EXPECT_EQ(journal::utility_choice, c.chosen_last) << c.keys;
    // The highlight is the complement of colour 979, masked to seven bits.
    const int inverse = ~colour(979) & 0x7F;
    EXPECT_EQ(EngineHarness::attribute(41, c.highlighted_row), inverse) << c.keys;
    // Only one of the six rows may carry the highlight.
    for (int row = 8; row <= 13; ++row) {
      if (row == c.highlighted_row) continue;
      EXPECT_NE(EngineHarness::attribute(41, row), inverse) << c.keys << " " << row;
    }
  }
}

TEST(UtilitiesList, EntriesTwoAndThreeAndEscCloseTheListWithoutAnyEffect) {
  // Entries 2 and 3, Esc and Right all close the list.
  for (const char* keys : {"<Down> <Enter>", "<Down> <Down> <Enter>", "<Esc>", "<Right>"}) {
    const CompanyFixture company = vosk_test::basic_company();
    EngineHarness engine(company, keys);
    journal::utility_choice = 0;
    // The whole 96 by 25 screen is saved and must come back unchanged.
    const auto before = vosk_test::screen_area(1, 1, 96, 25);
    journal::journal_utilities_menu();
    EXPECT_TRUE(vosk_test::same_area(vosk_test::screen_area(1, 1, 96, 25), before)) << keys;
    EXPECT_TRUE(engine.messages().empty()) << keys;
    const CompanyFixture after = engine.load();
    // The company record and the journal header stay byte for byte as written.
    EXPECT_EQ(std::memcmp(&after.company, &company.company, sizeof company.company), 0) << keys;
    EXPECT_EQ(std::memcmp(&after.journal_header, &company.journal_header, sizeof company.journal_header), 0) << keys;
  }
}

TEST(UtilitiesList, TheBannerBoxIsDrawnAndStays) {
  // The banner box must end up drawn whether or not it was shown before the list opened.
  for (int shown_before : {0, 1}) {
    EngineHarness engine(vosk_test::basic_company(), "\"a\"");
    journal::utility_choice = 0;
    // banner_shown is global; it is reset so each case starts from its own state.
    ui::banner_shown = 0;
    if (shown_before) ui::show_banner(1, 0x07);
    journal::journal_utilities_menu();
    EXPECT_EQ(ui::banner_shown, 1);
    EXPECT_EQ(console::cell_at(28, 6).ch, 0xDA) << "the banner's corner";
    EXPECT_EQ(console::cell_at(29, 9).attr, colour(978)) << "drawn again in colour 978";
    EXPECT_EQ(console::cell_at(72, 14).ch, ' ') << "the list's box outside the banner is gone";
    // "a" chooses entry 4 and leaves utility_choice there.
    EXPECT_EQ(journal::utility_choice, 4);
    // Hides the banner again so later cases and tests start without it.
    ui::show_banner(0, 0);
  }
}

TEST(UtilitiesList, TheConsoleValuesReadAtStartAreListedAndStay) {
  EngineHarness engine(vosk_test::basic_company(), "\"c\"");
  journal::utility_choice = 0;
  // The eleven values fill ConsoleInfo in the order of the expected rows below.
  vosk.console_information = console::ConsoleInfo{1, 2, 96, 25, 7, 23, 3, 25, 96, 4, 15};
  // The list's area is saved to check that it is restored after the values are shown.
  const auto list_area = vosk_test::screen_area(40, 7, 75, 22);
  journal::journal_utilities_menu();
  const char* expected[] = {
      "window0 left       1", "window top        2", "window right     96", "window bottom    25",
      "attribute         7", "normal attribute 23", "current mode      3", "screen height    25",
      "screen width     96", "current x         4", "current y        15",
  };
  // The eleven values occupy rows 6 to 16 from column 1.
  for (int i = 0; i < 11; ++i)
    EXPECT_EQ(EngineHarness::row_text(6 + i, 1, static_cast<int>(std::strlen(expected[i]))), expected[i]) << i;
  EXPECT_TRUE(vosk_test::same_area(vosk_test::screen_area(40, 7, 75, 22), list_area)) << "the list's area is put back";
}

TEST(UtilitiesList, TheRunningProgramListsTheValuesItReadAtStart) {
  DataDir data(vosk_test::basic_company());
  auto run = run_vosk(data.path(), "\"U\" \"c\" <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  // Rows 13 and 14 are the eighth and ninth values, as read from the real console at start.
  EXPECT_EQ(run.screen(0).text(13, 1, 19), "screen height    25");
  EXPECT_EQ(run.screen(0).text(14, 1, 19), "screen width     96");
}

}  // namespace
