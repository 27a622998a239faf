// A journal of a million entries reached by number: the browser's prompt
// and the journal list's first and last entry take the seven digits of the
// journal's numbers. The company is generated once, as the journal program
// would have posted it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "journal/journal_list_keys.h"
#include "journal/vosk_run.h"
#include "support/temp_dir.h"
#include "tools/company_generator/company_generator.h"

namespace {

using test_support::Snapshot;
using vosk_test::list_keys;
using vosk_test::run_vosk;

constexpr long kEntries = 1000000;
constexpr int kBottomRow = 16;  // H - 9, the selected entry

// Strips spaces at both ends only, so numbers read from fixed columns compare as plain digits.
std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  return text;
}

// SetUpTestSuite generates the million-entry company once, into a temporary directory shared by
// every test of the suite, with the text file and the default function keys beside it.
// TearDownTestSuite deletes that directory.
class MillionEntryJournal : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = std::make_unique<test_support::TempDir>();
    company_generator::GeneratorOptions options;
    options.accounts = 20;
    options.entries = kEntries;
    // ASSERT_TRUE in a void function returns at once, so a failed write also skips copying the
    // texts and keys.
    ASSERT_TRUE(company_generator::write_company_files(company_generator::generate_company(options),
                                                       data_->path(), "001"));
    test_support::write_file(data_->file("VOSK.ENG"),
                             test_support::read_file(std::string(SUITE_SOURCE_DIR) + "/data/VOSK.ENG"));
    test_support::write_file(data_->file("fkey.def"), vosk_test::default_function_keys());
  }
  // Resetting releases the TempDir after the suite's last test.
  static void TearDownTestSuite() { data_.reset(); }

  // The record number at the end of list row y (wide numbers take the two
  // columns before the usual five).
  static std::string number_on_row(const Snapshot& s, int y) { return trimmed(s.text(y, 90, 96)); }

  static std::unique_ptr<test_support::TempDir> data_;
};

std::unique_ptr<test_support::TempDir> MillionEntryJournal::data_;

// Typing 1000000 at the browser prompt and pressing Enter puts the last entry on the bottom row,
// so rows 5 to 16 hold 999989 to 1000000. Up then shows 999988 to 999999.
TEST_F(MillionEntryJournal, TheBrowserOpensAtTheNumberTypedWhole) {
  const auto run = run_vosk(data_->path(), "\"2\" \"1000000\" <Screen> <Enter> <Screen> <Up> <Screen> <Esc> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const Snapshot& typed = run.screen(0);
  EXPECT_EQ(typed.text(kBottomRow, 90, 96), "1000000") << "seven digits fit the field, which ends at the right edge";
  EXPECT_EQ(typed.bells, 0) << "no digit was refused";
  const Snapshot& opened = run.screen(1);
  // Row y holds kEntries minus its distance to the bottom row; row 5 gives 1000000 - 11 = 999989.
  for (int y = 5; y <= kBottomRow; ++y)
    EXPECT_EQ(number_on_row(opened, y), std::to_string(kEntries - (kBottomRow - y))) << "row " << y;
  EXPECT_EQ(number_on_row(run.screen(2), kBottomRow), "999999");
  EXPECT_EQ(number_on_row(run.screen(2), 5), "999988");
}

TEST_F(MillionEntryJournal, ANumberPastTheEndIsRefusedAsBefore) {
  const auto run = run_vosk(data_->path(), "\"2\" \"1000001\" <Enter> <Screen> <Esc> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const Snapshot& s = run.screen(0);
  EXPECT_EQ(s.text(kBottomRow, 90, 96).find_first_of("0123456789"), std::string::npos)
      << "the prompt asks again with an empty field";
  EXPECT_EQ(s.text(25, 1, 39), vosk_test::padded(vosk_test::text_line(51), 39));
}

// A first entry of 999998 and a last of 1000000 list exactly three entries, with the seven-digit
// number in the wide columns, and row 8 stays empty.
TEST_F(MillionEntryJournal, TheListTakesSevenDigitEntryNumbers) {
  const auto run = run_vosk(data_->path(),
                            "\"4\" " + list_keys({.first = "999998", .last = "1000000"}) + " <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const Snapshot& s = run.screen(0);
  EXPECT_EQ(number_on_row(s, 5), "999998");
  EXPECT_EQ(number_on_row(s, 6), "999999");
  EXPECT_EQ(number_on_row(s, 7), "1000000");
  EXPECT_EQ(number_on_row(s, 8), "");
  EXPECT_EQ(trimmed(s.text(23, 75, 79)), "3") << "three entries listed";
}

}  // namespace
