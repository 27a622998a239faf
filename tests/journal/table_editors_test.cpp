// The currency and VAT table editors driven inside the test process: where
// each key leads, what lands in the working copies and in the files, and
// what happens when a file cannot be written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/currency_editor.h"
#include "console/screen.h"
#include "journal/engine_harness.h"
#include "journal/screen_area.h"
#include "journal/table_editors.h"
#include "journal/vosk_run.h"
#include "journal/vosk_state.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "records/vat_table.h"
#include "support/byte_fields.h"
#include "support/file_bytes.h"
#include "support/record_fields.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace {

using journal::vosk;
using test_support::CompanyFixture;
using test_support::read_file_bytes;
using vosk_test::EngineHarness;
using vosk_test::ScriptUsedUp;
using vosk_test::text_line;

int colour(int k) { return records::kDefaultColours[static_cast<std::size_t>(k - 960)]; }

// The harness's company is company 001 in the current directory.
void use_company_001() {
  ui::path_prefix = {};
  std::strcpy(ui::company_number.data(), "001");
}

// The prompt on the status line, trailing blanks removed.
std::string prompt_shown() {
  std::string text = EngineHarness::row_text(25, 1, 39);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// basic_company: EUR at 1, USD at 0.95.
CompanyFixture currency_company() { return vosk_test::basic_company(); }

// Runs an editor until it ends or its keys run out; true when it ended by
// itself.
bool ends_by_itself(int (*editor)()) {
  try {
    editor();
    return true;
  } catch (const ScriptUsedUp&) {
    return false;
  }
}

bool run_currency_editor() { return ends_by_itself(journal::edit_currency_table); }

TEST(CurrencyEditor, UpAndLeftLeadBackThroughCodesAndRates) {
  struct Case {
    const char* keys;
    int row;       // screen row of the field being edited when the keys run out
    int prompt;    // its prompt: 82 code, 83 rate
  };
  const Case cases[] = {
      {"", 7, 82},
      {"<Enter>", 7, 83},
      {"<Enter> <Up>", 7, 82},                       // rate: back to the code of its row
      {"<Enter> <Left>", 7, 83},                     // Left inside the rate text only moves the cursor
      {"<Enter> <Enter>", 8, 82},
      {"<Enter> <Enter> <Up>", 7, 82},               // code: to the code of the row above
      {"<Enter> <Enter> <Enter> <Up>", 8, 82},
      {"<Enter> <Enter> <Ctrl-X> <Left>", 7, 82},    // Left at the start of an empty code: the row above
      {"<Enter> <Enter> <Enter> <Ctrl-X> <Left>", 8, 82},
      {"<Tab> <Tab> <Tab>", 8, 83},                  // any other ending key goes on like Enter
  };
  for (const auto& c : cases) {
    EngineHarness engine(currency_company(), c.keys);
    EXPECT_FALSE(run_currency_editor()) << c.keys;
    EXPECT_EQ(console::cursor_y(), c.row) << c.keys;
    EXPECT_EQ(prompt_shown(), text_line(c.prompt)) << c.keys;
    const int column = console::cursor_x();
    if (c.prompt == 82) {
      EXPECT_TRUE(column >= 15 && column <= 18) << c.keys << ": column " << column;
    } else {
      EXPECT_TRUE(column >= 19 && column <= 32) << c.keys << ": column " << column;
    }
  }
}

TEST(CurrencyEditor, EndsOnUpInTheFirstCodeOnEscAndAfterTheLastRow) {
  const std::string all_rows = [] {
    std::string keys;
    for (int i = 0; i < 24; ++i) keys += "<Enter> ";
    return keys;
  }();
  for (const std::string keys : {"<Up>", "<Esc>", "<Enter> <Esc>", "<Enter> <Enter> <Esc>", all_rows.c_str()}) {
    EngineHarness engine(currency_company(), keys);
    const auto before = vosk_test::screen_area(8, 6, 36, 20);
    EXPECT_TRUE(run_currency_editor()) << keys;
    EXPECT_TRUE(vosk_test::same_area(vosk_test::screen_area(8, 6, 36, 20), before))
        << keys << ": the screen under the editor is put back";
    EXPECT_TRUE(engine.messages().empty()) << keys;
  }
}

TEST(CurrencyEditor, EscWritesTheWholeRecordAsTheProgramHoldsIt) {
  EngineHarness engine(currency_company(), "<Esc>");
  // A change the program holds but the file does not: the editor writes the
  // whole working copy.
  test_support::put_slot_text(ui::company_record.note_line, "held in memory");
  ASSERT_TRUE(run_currency_editor());
  const auto bytes = read_file_bytes(engine.path() + "/DITTA.001");
  ASSERT_EQ(bytes.size(), 1024u);
  EXPECT_EQ(std::memcmp(bytes.data(), &ui::company_record, 1024), 0);
  EXPECT_EQ(test_support::text_at(bytes, 256, 32), "held in memory");
}

TEST(CurrencyEditor, TypedCodesAndRatesReplaceTheOldOnesAndEmptyOnesKeepThem) {
  struct Case {
    const char* keys;
    const char* code_1;
    double rate_1;
  };
  const Case cases[] = {
      {"<Enter> <Enter> <Ctrl-X> \"CHF\" <Enter> <Ctrl-X> \"0.9\" <Enter> <Esc>", "CHF", 0.9},
      {"<Enter> <Enter> <Ctrl-X> <Enter> <Ctrl-X> <Enter> <Esc>", "USD", 0.95},  // cleared: kept
      {"<Enter> <Enter> <Enter> \"5\" <Enter> <Esc>", "USD", 0.955},             // typed after the old rate
      {"<Enter> <Enter> <Ctrl-X> \"GBP\" <Esc>", "USD", 0.95},                   // Esc drops the field's text
      {"<Enter> <Enter> <Ctrl-X> \"GBP\" <Up> <Esc>", "USD", 0.95},              // so does Up
  };
  for (const auto& c : cases) {
    EngineHarness engine(currency_company(), c.keys);
    ASSERT_TRUE(run_currency_editor()) << c.keys;
    EXPECT_EQ(records::currency_code(ui::company_record, 1), c.code_1) << c.keys;
    EXPECT_DOUBLE_EQ(records::currency_rate(ui::company_record, 1), c.rate_1) << c.keys;
    EXPECT_EQ(records::currency_code(ui::company_record, 0), "EUR") << c.keys;
    const CompanyFixture after = engine.load();
    EXPECT_EQ(std::memcmp(&after.company, &ui::company_record, 1024), 0) << c.keys << ": the file holds the copy";
  }
}

TEST(CurrencyEditor, RowsShowCodeAndRateAndAFieldIsShownAgainAfterIt) {
  EngineHarness engine(currency_company(), "<Enter> <Enter> <Ctrl-X> \"chf\" <Enter> <Ctrl-X> \"12.5\" <Enter>");
  EXPECT_FALSE(run_currency_editor());
  EXPECT_EQ(EngineHarness::row_text(7, 9, 32), "  0:  EUR      1.000000 ");
  EXPECT_EQ(EngineHarness::row_text(8, 9, 32), "  1:  chf     12.500000 ");
  EXPECT_EQ(EngineHarness::row_text(9, 9, 32), "  2:  ///      0.000000 ") << "row 2's code is being edited";
  EXPECT_EQ(EngineHarness::row_text(10, 9, 32), "  3:           0.000000 ");
  EXPECT_EQ(EngineHarness::row_text(6, 8, 34).find(text_line(81)), 13u - text_line(81).size() / 2)
      << "the title is centred on the box";
  EXPECT_EQ(EngineHarness::attribute(20, 8), colour(970));
  EXPECT_EQ(EngineHarness::attribute(35, 10), 0) << "the box's shadow";
}

TEST(CurrencyEditor, ARecordThatCannotBeWrittenIsReported) {
  EngineHarness engine(currency_company(), "<Enter> <Enter> <Ctrl-X> \"CHF\" <Enter> <Esc>");
  ASSERT_TRUE(vosk.files.company.close());
  ASSERT_TRUE(vosk.files.company.open(engine.path() + "/DITTA.001", "rb"));
  ASSERT_TRUE(run_currency_editor());
  ASSERT_EQ(engine.messages().size(), 1u);
  EXPECT_EQ(engine.messages()[0], text_line(185) + " DITTA.001: other failure");
  EXPECT_EQ(records::currency_code(ui::company_record, 1), "CHF") << "the program goes on with its copy";
  EXPECT_EQ(records::currency_code(engine.load().company, 1), "USD");
}

TEST(CurrencyEditor, AnotherProgramNamesItsOwnTitlePromptsAndStatusLine) {
  EngineHarness engine(currency_company(), "<Enter> <Enter>");
  // Lines of this text file that stand in for another program's title and
  // code prompt; the prompt goes through the library's status line.
  const app::CurrencyEditorText text{14, 13, 83, 185};
  try {
    app::edit_currency_table(vosk.files.company, text, ui::status_line);
    FAIL() << "the editor waits for the code of row 1";
  } catch (const ScriptUsedUp&) {
  }
  EXPECT_NE(EngineHarness::row_text(6, 8, 34).find(text_line(14)), std::string::npos);
  EXPECT_EQ(prompt_shown(), text_line(13));
  EXPECT_EQ(console::cursor_y(), 8);
}

// VAT table editor.

CompanyFixture vat_company() {
  CompanyFixture c = vosk_test::basic_company();
  for (int code = 0; code < records::kVatCodeCount; ++code) {
    c.vat_table.vat_rates[code] = code;
    test_support::put_slot_text(c.vat_table.vat_names[code], "Rate " + std::to_string(code));
    c.vat_table.vat_account_a[code] = 1000 + code;
    c.vat_table.vat_account_b[code] = 2000 + code;
  }
  return c;
}

bool run_vat_editor() { return ends_by_itself(journal::edit_vat_table); }

std::string tasse() { return "TASSE.001"; }

bool same_table(const records::VatTable& a, const records::VatTable& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(VatTableEditor, TheArrowsAndPageKeysChooseTheRowThatIsEdited) {
  struct Case {
    const char* keys;
    int code;
  };
  const Case cases[] = {
      {"", 0},          {"<Up>", 9},           {"<Down>", 1},     {"<Up> <Up>", 8},
      {"<PgDn>", 9},    {"<PgDn> <Down>", 0},  {"<Down> <PgUp>", 0}, {"<Up> <Down> <Down>", 1},
  };
  for (const auto& c : cases) {
    const std::string keys = std::string(c.keys) + " <Enter> \"3.5\" <Enter> <Esc>";
    const CompanyFixture company = vat_company();
    EngineHarness engine(company, keys);
    use_company_001();
    ASSERT_TRUE(run_vat_editor()) << keys;
    records::VatTable expected = company.vat_table;
    expected.vat_rates[c.code] = 3.5;
    EXPECT_TRUE(same_table(vosk.files.vat_table, expected)) << keys;
    EXPECT_TRUE(same_table(engine.load().vat_table, expected)) << keys << ": in the file";
  }
}

TEST(VatTableEditor, EscBeforeAnyAcceptedFieldWritesNothing) {
  for (const char* keys : {"<Esc>", "<Down> <PgDn> <Up> <Esc>", "<Enter> <Esc>", "<Enter> \"9\" <Esc>"}) {
    EngineHarness engine(vat_company(), keys);
    use_company_001();
    ASSERT_EQ(std::remove(tasse().c_str()), 0);
    ASSERT_TRUE(run_vat_editor()) << keys;
    struct stat st {};
    EXPECT_NE(::stat(tasse().c_str(), &st), 0) << keys << ": no table was written";
    EXPECT_TRUE(engine.messages().empty()) << keys;
  }
}

TEST(VatTableEditor, AWholeRowIsEditedAndTheSelectionMovesOn) {
  const CompanyFixture company = vat_company();
  EngineHarness engine(company, "<Down> <Enter> \"10\" <Enter> \"Reduced\" <Enter> \"1170\" <Enter> \"2200\" <Enter>");
  use_company_001();
  // The old name is longer than the new one: its tail after the new NUL stays.
  test_support::put_slot_text(vosk.files.vat_table.vat_names[1], "Standard rate of the year");
  EXPECT_FALSE(run_vat_editor());
  const records::VatTable& t = vosk.files.vat_table;
  EXPECT_DOUBLE_EQ(t.vat_rates[1], 10);
  EXPECT_EQ(records::slot_string(t.vat_names[1]), "Reduced");
  EXPECT_EQ(std::string(t.vat_names[1] + 8, 17), " rate of the year") << "the slot's tail is kept";
  EXPECT_EQ(t.vat_account_a[1], 1170);
  EXPECT_EQ(t.vat_account_b[1], 2200);
  EXPECT_EQ(EngineHarness::row_text(8, 22, 70), " 1:  10.000000 Reduced            1170    2200   ");
  // Row 2 is now selected: its code and rate in the inverse colour.
  const int inverse = ~colour(970) & 0x7F;
  EXPECT_EQ(EngineHarness::attribute(22, 9), inverse);
  EXPECT_EQ(EngineHarness::attribute(36, 9), inverse);
  EXPECT_EQ(EngineHarness::attribute(37, 9), colour(970));
  EXPECT_EQ(EngineHarness::attribute(22, 8), colour(970));
  EXPECT_EQ(prompt_shown(), text_line(84));
}

TEST(VatTableEditor, RowsShowEveryFieldAndEnterOnAnEmptyFieldOffersTheOldValue) {
  // Enter on each empty field brings back its value; a second Enter takes it.
  const CompanyFixture company = vat_company();
  EngineHarness engine(company, "<Up> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Esc>");
  use_company_001();
  const auto before = vosk_test::screen_area(20, 6, 74, 19);
  ASSERT_TRUE(run_vat_editor());
  EXPECT_TRUE(same_table(vosk.files.vat_table, company.vat_table));
  EXPECT_TRUE(same_table(engine.load().vat_table, company.vat_table))
      << "accepted fields write the table, here unchanged";
  EXPECT_TRUE(vosk_test::same_area(vosk_test::screen_area(20, 6, 74, 19), before))
      << "the screen under the editor is put back";
}

TEST(VatTableEditor, RowLayout) {
  EngineHarness engine(vat_company(), "");
  use_company_001();
  EXPECT_FALSE(run_vat_editor());
  EXPECT_EQ(EngineHarness::row_text(7, 22, 70), " 0:   0.000000 Rate 0             1000    2000   ");
  EXPECT_EQ(EngineHarness::row_text(16, 22, 70), " 9:   9.000000 Rate 9             1009    2009   ");
  EXPECT_EQ(EngineHarness::attribute(22, 7), ~colour(970) & 0x7F) << "row 0 is selected at first";
  EXPECT_EQ(EngineHarness::attribute(22, 8), colour(970));
  EXPECT_EQ(EngineHarness::attribute(73, 10), 0) << "the box's shadow";
  EXPECT_EQ(prompt_shown(), text_line(84));
}

// Rates on file too wide for their columns (an older version took them)
// fill the columns with '*' in both tables' rows, rather than show a
// figure cut or pushed into the next column.
TEST(TableEditors, ARateTooWideForItsColumnsFillsThemWithStars) {
  CompanyFixture vat = vat_company();
  vat.vat_table.vat_rates[2] = 1234567890;
  {
    EngineHarness engine(vat, "");
    use_company_001();
    EXPECT_FALSE(run_vat_editor());
    EXPECT_EQ(EngineHarness::row_text(9, 22, 70), " 2: ********** Rate 2             1002    2002   ");
  }
  CompanyFixture currencies = currency_company();
  currencies.company.currency_rates[1] = 12345678.5;
  EngineHarness engine(currencies, "");
  EXPECT_FALSE(run_currency_editor());
  EXPECT_EQ(EngineHarness::row_text(8, 9, 32), "  1:  USD ************* ");
}

TEST(VatTableEditor, ATableThatCannotBeWrittenIsReportedAndTheOldFileStays) {
  const CompanyFixture company = vat_company();
  EngineHarness engine(company, "<Enter> \"4\" <Enter> <Esc>");
  use_company_001();
  // A directory where the new table would be written first: the write
  // fails, even for a user who may write anywhere.
  const auto before = read_file_bytes(tasse());
  ASSERT_EQ(::mkdir((tasse() + ".new").c_str(), 0700), 0);
  ASSERT_TRUE(run_vat_editor());
  ASSERT_EQ(engine.messages().size(), 1u);
  // The file that failed and the reason follow the line, as after every
  // failed call (a directory in the way is none of the named reasons).
  EXPECT_EQ(engine.messages()[0], text_line(184) + " TASSE.001.new: other failure");
  EXPECT_EQ(read_file_bytes(tasse()), before);
  EXPECT_DOUBLE_EQ(vosk.files.vat_table.vat_rates[0], 4) << "the program goes on with its copy";
}

}  // namespace
