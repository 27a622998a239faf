// The journal browser driven inside the test process: the prompt, the
// first picture, moving line by line and by pages, the key bar, and the
// correction keys that change an entry's marks and VAT code in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/browser.h"
#include "journal/company_bytes.h"
#include "journal/engine_harness.h"
#include "journal/record_diff.h"
#include "journal/vosk_run.h"
#include "journal/vosk_state.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/invariants.h"
#include "ui/globals.h"

namespace {

using journal::BrowserUse;
using journal::vosk;
using records::pack_date;
using test_support::CompanyFixture;
using vosk_test::company_bytes;
using vosk_test::EngineHarness;
using vosk_test::record_differences;
using vosk_test::text_line;

// Rows 5 to 16 hold twelve entries, the same twelve that picture_of lists as n-11 to n.
constexpr int kTopRow = 5;
constexpr int kBottomRow = 16;  // H - 9

// Colour numbers start at 960 in the default table, so colour(1006) reads element 46; a number
// below 960 would index before the table.
int colour(int k) { return records::kDefaultColours[static_cast<std::size_t>(k - 960)]; }

// A posted company with `count` entries between its four accounts, each
// with its number in the text and an amount of 10 x its number.
CompanyFixture company_with_entries(int count) {
  // Entry i takes account pair (i-1) % 5, day 1 + i % 28 of March 2024 and document 100 + i; entry
  // 3 thus reads 2000 against 1100 on 040324 with document 103.
  CompanyFixture c = vosk_test::basic_company();
  const std::int32_t pairs[][2] = {{1000, 3200}, {1100, 1000}, {2000, 1100}, {1000, 2000}, {3200, 1100}};
  for (int i = 1; i <= count; ++i) {
    const auto& pair = pairs[(i - 1) % 5];
    auto& e = c.add_entry(pack_date(static_cast<unsigned>(1 + i % 28), 3, 2024), pair[0], pair[1], 10.0 * i,
                          "Entry " + std::to_string(i));
    e.document_number = 100 + i;
  }
  // Called once after every entry is added, so the company is posted with all of them.
  vosk_test::post_fixture_entries(c);
  return c;
}

// Answers the browser's number prompt: the number as typed text, then Enter.
std::string typed_number(int n) { return "\"" + std::to_string(n) + "\" <Enter>"; }

// The record numbers shown on rows 5 to H-9 (0 for a blank row).
std::vector<int> shown_numbers() {
  std::vector<int> numbers;
  for (int y = kTopRow; y <= kBottomRow; ++y) {
    // A row counts as blank only if all 96 columns are spaces; any other row must carry a number,
    // or stoi throws.
    const std::string row = EngineHarness::row_text(y);
    if (row == std::string(96, ' ')) {
      numbers.push_back(0);
    } else {
      // The five characters from index 91 are screen columns 92 to 96; stoi skips the leading
      // spaces, so "    2" reads as 2.
      numbers.push_back(std::stoi(row.substr(91, 5)));
    }
  }
  return numbers;
}

// What the list must show with entry n selected: entries n-11 to n, blank
// rows for numbers below 1.
std::vector<int> picture_of(int n) {
  std::vector<int> numbers;
  // For n = 3 this gives nine zeros, then 1, 2, 3; for n = 30 it gives 19 to 30.
  for (int i = n - 11; i <= n; ++i) numbers.push_back(i >= 1 ? i : 0);
  return numbers;
}

// The rows whose background is that of colour 1006 (the selected entry).
std::vector<int> highlighted_rows() {
  std::vector<int> rows;
  for (int y = kTopRow; y <= kBottomRow; ++y)
    if ((EngineHarness::attribute(40, y) & 0x70) == (colour(1006) & 0x70)) rows.push_back(y);
  return rows;
}

TEST(JournalBrowser, AnEmptyJournalAcceptsNoNumber) {
  // Neither 1 nor 0 is taken while the journal is empty, so the prompt keeps asking and only Esc
  // ends the call, which returns -1.
  EngineHarness engine(vosk_test::basic_company(), "\"1\" <Enter> <Enter> \"0\" <Enter> <Esc>");
  const auto before = company_bytes(engine.path());
  EXPECT_EQ(journal::browse_journal(BrowserUse::looking), -1);
  EXPECT_EQ(EngineHarness::row_text(25, 1, 39), vosk_test::padded(text_line(51), 39)) << "the prompt was asked";
  EXPECT_EQ(company_bytes(engine.path()), before);
}

TEST(JournalBrowser, TheFirstPictureShowsTwelveRowsUpToTheChosenEntry) {
  EngineHarness engine(company_with_entries(15), "\"3\" <Enter> <Esc>");
  EXPECT_EQ(journal::browse_journal(BrowserUse::looking), -1);
  EXPECT_EQ(shown_numbers(), picture_of(3)) << "nine blank rows above entries 1 to 3";
  EXPECT_EQ(highlighted_rows(), std::vector<int>{kBottomRow});
  // Entry 3 takes the third account pair, day 1 + 3 % 28 = 4 and document 103.
  EXPECT_EQ(EngineHarness::row_text(kBottomRow, 1, 30), "040324 2000    1100    103    ");
  EXPECT_EQ(EngineHarness::row_text(kBottomRow, 36, 42), "Entry 3");
  EXPECT_EQ(EngineHarness::row_text(25, 1, 80), std::string(80, ' ')) << "the key bar is cleared on leaving";
  // Leaving with Esc returns -1, yet the entry chosen at the prompt stays selected.
  EXPECT_EQ(vosk.selected_entry, 3);
}

TEST(JournalBrowser, MovingKeepsTheSelectedEntryOnTheBottomRow) {
  struct Case {
    const char* name;
    int start;
    std::string keys;
    int reached;
  };
  const Case cases[] = {
      {"Up at entry 1", 1, "<Up>", 1},
      {"Up", 9, "<Up> <Up>", 7},
      {"Down at the last entry", 30, "<Down>", 30},
      {"Down", 12, "<Down> <Down> <Down>", 15},
      {"Page Up from 5 stops at 1", 5, "<PgUp>", 1},
      {"Page Up", 29, "<PgUp>", 17},
      {"Page Down near the end stops at the last", 25, "<PgDn>", 30},
      {"Page Down", 2, "<PgDn> <Up>", 13},
      {"down and back up", 20, "<Down> <Down> <Up> <Up> <Up>", 19},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh 30-entry company, and the closing Enter chooses the entry
    // reached.
    EngineHarness engine(company_with_entries(30), typed_number(c.start) + " " + c.keys + " <Enter>");
    EXPECT_EQ(journal::browse_journal(BrowserUse::looking), c.reached) << c.name;
    EXPECT_EQ(shown_numbers(), picture_of(c.reached)) << c.name;
    EXPECT_EQ(highlighted_rows(), std::vector<int>{kBottomRow}) << c.name;
    EXPECT_EQ(vosk.selected_entry, c.reached) << c.name;
    // Entry n is at index n - 1 of the loaded entries.
    EXPECT_EQ(record_differences(vosk.current_entry, engine.load().entries[c.reached - 1]), "")
        << c.name << ": current_entry holds the chosen entry";
  }
}

TEST(JournalBrowser, EndChoosesInBrowseModeAndThePromptOffersTheLastChoice) {
  // Both calls read one key script: the first takes 6, moves up to 5 and is chosen by End; the
  // second call gets the last two Enters.
  EngineHarness engine(company_with_entries(8), "\"6\" <Enter> <Up> <End> <Enter> <Enter> <Enter>");
  EXPECT_EQ(journal::browse_journal(BrowserUse::looking), 5);
  // Enter on the empty prompt brings 5 back, a second Enter takes it.
  EXPECT_EQ(journal::browse_journal(BrowserUse::looking), 5);
}

TEST(JournalBrowser, NumbersOutsideTheJournalAskAgain) {
  // 0 and 9 fall outside entries 1 to 8 and are asked again; 8 is taken and Enter chooses it.
  EngineHarness engine(company_with_entries(8), "\"0\" <Enter> \"9\" <Enter> \"8\" <Enter> <Enter>");
  EXPECT_EQ(journal::browse_journal(BrowserUse::looking), 8);
}

TEST(JournalBrowser, BrowsingLeavesEveryFileAsItWas) {
  // From 4, Down gives 5, Page Down gives 17, Page Up gives 5 and Up gives 4; Home, Ins, F3 and
  // Shift+F2 change nothing while looking, and End chooses 4.
  const std::string keys = "\"4\" <Enter> <Down> <PgDn> <PgUp> <Up> <Home> <Ins> <F3> <Shift-F2> <End>";
  EngineHarness engine(company_with_entries(20), keys);
  const auto before = company_bytes(engine.path());
  EXPECT_EQ(journal::browse_journal(BrowserUse::looking), 4);
  EXPECT_EQ(company_bytes(engine.path()), before) << "the correction keys do nothing outside the correction";
}

TEST(JournalBrowser, TheKeyBarHasTwoEightOrTenTexts) {
  struct Case {
    const char* name;
    BrowserUse use;
    bool vat_codes;
    int texts;
  };
  const Case cases[] = {
      {"browse", BrowserUse::looking, true, 2},
      {"correction", BrowserUse::correction, false, 8},
      {"correction with VAT codes", BrowserUse::correction, true, 10},
  };
  for (const auto& c : cases) {
    CompanyFixture company = company_with_entries(3);
    // Setting this class byte makes the correction show two more texts, 10 instead of 8; browsing
    // shows 2 either way.
    if (c.vat_codes) company.company.vat_register_classes[1] = 0x03;
    EngineHarness engine(company, "\"2\" <Enter>");
    // The script runs out while the browser waits for a key, so the picture is read as the browser
    // left it.
    EXPECT_THROW(static_cast<void>(journal::browse_journal(c.use)), vosk_test::ScriptUsedUp);
    std::string expected = " ";
    // Texts 121 onward come in pairs: an even index is followed by "=", an odd one by two spaces,
    // after one leading space.
    for (int i = 0; i < c.texts; ++i) expected += text_line(121 + i) + (i % 2 == 0 ? "=" : "  ");
    EXPECT_EQ(EngineHarness::row_text(25, 1, static_cast<int>(expected.size())), expected) << c.name;
    EXPECT_EQ(EngineHarness::row_text(25, static_cast<int>(expected.size()) + 1, 80),
              std::string(80 - expected.size(), ' '))
        << c.name;
    EXPECT_EQ(EngineHarness::attribute(2, 25), colour(1007)) << c.name;
    // Column 1 is the space, the first text runs from column 2 and "=" follows it, so this column
    // is the first letter of text 122.
    EXPECT_EQ(EngineHarness::attribute(2 + static_cast<int>(text_line(121).size()) + 1, 25), colour(1002))
        << c.name;
  }
}

// One correction key on entry 2, and the entry as it must then be on file.
struct MarkCase {
  const char* name;
  std::uint8_t mark_before;
  std::uint8_t highlight_before;
  std::string keys;
  std::uint8_t mark_after;
  std::uint8_t highlight_after;
};

TEST(CorrectionBrowser, EndHomeAndShiftFunctionKeysMarkTheEntry) {
  const MarkCase cases[] = {
      {"End sets the settled bit", 0x03, 0, "<End>", 0x83, 0},
      {"End twice", 0x00, 0, "<End> <End>", 0x00, 0},
      {"Home toggles bit 7 of the highlight", 0, 0x01, "<Home>", 0, 0x81},
      {"Shift+F4 replaces a settled mark", 0x80, 0, "<Shift-F4>", 0x04, 0},
      {"Shift+F10 on a settled, colour-marked entry", 0x83, 0, "<Shift-F10>", 0x00, 0},
      {"Shift+F9", 0x00, 0x80, "<Shift-F9>", 0x09, 0x80},
  };
  for (const auto& c : cases) {
    CompanyFixture company = company_with_entries(4);
    // Index 1 is entry 2, the one chosen by the script.
    company.entries[1].entry_mark = c.mark_before;
    company.entries[1].highlight_flag = c.highlight_before;
    EngineHarness engine(company, "\"2\" <Enter> " + c.keys + " <Esc>");
    EXPECT_EQ(journal::browse_journal(BrowserUse::correction), -1) << c.name;
    CompanyFixture expected = company;
    expected.entries[1].entry_mark = c.mark_after;
    expected.entries[1].highlight_flag = c.highlight_after;
    const CompanyFixture after = engine.load();
    EXPECT_EQ(record_differences(after.entries[1], expected.entries[1]), "") << c.name;
    // The other three entries must be on file exactly as before.
    for (int i : {0, 2, 3}) EXPECT_EQ(record_differences(after.entries[i], company.entries[i]), "") << c.name;
    // The changed entry is drawn on the bottom row: its number in the
    // colour of its mark.
    const int number_attribute = EngineHarness::attribute(96, kBottomRow);
    if (c.mark_after & 0x80) {
      EXPECT_EQ(number_attribute & 0x0F, colour(1011) & 0x0F) << c.name;
    } else if (c.mark_after != 0) {
      // A mark without the settled bit sets the whole attribute: mark 0x04 gives 76 (0x4C), mark
      // 0x09 gives 81 (0x51); an entry with no mark is not checked.
      EXPECT_EQ(number_attribute, (c.mark_after + 72) & 0x7F) << c.name;
    }
  }
}

TEST(CorrectionBrowser, FunctionKeysSetTheVatCodeAndRecomputeTheVat) {
  // Entry 2 has amount 20, so its 0.5 of VAT is 2.5 % of 20 under code 5.
  CompanyFixture company = company_with_entries(4);
  company.vat_table.vat_rates[3] = 7.7;
  company.vat_table.vat_rates[5] = 2.5;
  company.entries[1].vat_code = 5;
  company.entries[1].vat_rate = 2.5;
  company.entries[1].vat_amount = 0.5;
  struct Case {
    const char* name;
    bool vat_codes;
    std::string keys;  // after entry 2 is chosen; the VAT pop-up waits for a key
    int code;
    double rate;
    double vat;
  };
  const Case cases[] = {
      {"F3", true, "<F3> <Enter>", 3, 7.7, 20.0 / 100 * 7.7},
      {"F3, VAT typed over with F9", true, "<F3> <F9> \"1.25\" <Enter>", 3, 7.7, 1.25},
      {"F10 clears the code", true, "<F10> <Enter>", 0, 0, 0},
      {"F3 without VAT codes", false, "<F3>", 5, 2.5, 0.5},
  };
  for (const auto& c : cases) {
    CompanyFixture fixture = company;
    // With this class byte the function keys set VAT codes; without it F3 leaves code, rate and
    // VAT as they were.
    if (c.vat_codes) fixture.company.vat_register_classes[0] = 0x30;
    EngineHarness engine(fixture, "\"2\" <Enter> " + c.keys + " <Esc>");
    const auto before = company_bytes(engine.path());
    EXPECT_EQ(journal::browse_journal(BrowserUse::correction), -1) << c.name;
    const CompanyFixture after = engine.load();
    // Built from the unchanged fixture, so every field apart from the three VAT fields must stay
    // as it was.
    records::JournalRecord expected = company.entries[1];
    expected.vat_code = static_cast<std::uint8_t>(c.code);
    expected.vat_rate = c.rate;
    expected.vat_amount = c.vat;
    EXPECT_EQ(record_differences(after.entries[1], expected), "") << c.name;
    if (!c.vat_codes) {
      EXPECT_EQ(company_bytes(engine.path()), before) << c.name << ": rewritten unchanged";
    }
    // Each case must also leave the loaded company passing every check of invariant_report.
    EXPECT_EQ(test_support::invariant_report(after), "") << c.name;
  }
}

}  // namespace
