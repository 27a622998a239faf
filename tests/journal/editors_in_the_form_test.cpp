// The table editors opened with Down from the entry form of the running
// program: the bytes they change in the company record and the VAT table,
// and the next entry using the new values at once.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "journal/vosk_run.h"
#include "records/company_record.h"
#include "records/journal_record.h"
#include "records/text_slot.h"
#include "support/byte_fields.h"
#include "support/file_bytes.h"
#include "support/record_fields.h"

namespace {

using test_support::Bytes;
using test_support::CompanyFixture;
using test_support::read_file_bytes;
using vosk_test::DataDir;
using vosk_test::date_keys;
using vosk_test::kTakeOffer;
using vosk_test::posting_run;
using vosk_test::run_vosk;
using vosk_test::typed;

// The offsets at which two images differ.
std::vector<std::size_t> changed_offsets(const Bytes& before, const Bytes& after) {
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
    if (before[i] != after[i]) offsets.push_back(i);
  return offsets;
}

bool only_within(const std::vector<std::size_t>& offsets, std::size_t first, std::size_t last) {
  for (std::size_t o : offsets)
    if (o < first || o > last) return false;
  return !offsets.empty();
}

// basic_company with a dollar account 1020 (USD at 0.95).
CompanyFixture dollar_company() {
  CompanyFixture c = vosk_test::basic_company();
  c.add_account(1020, "Dollars").currency_index = 1;
  return c;
}

// Date, a dollar debit and a home credit account, no document, a text:
// the form then stands in the currency field.
std::string up_to_the_currency() {
  return date_keys(9, 3, 2024) + " " + typed("1020") + " " + typed("3200") + " <Enter> " + typed("Fx");
}

TEST(EditorsInTheForm, EscOnTheFirstCodeRewritesTheCompanyRecordUnchanged) {
  DataDir data(dollar_company());
  const Bytes before = read_file_bytes(data.file("DITTA.001"));
  auto run = run_vosk(data.path(), posting_run(up_to_the_currency() + " <Down> <Esc> <Esc>"));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  EXPECT_EQ(read_file_bytes(data.file("DITTA.001")), before);
}

TEST(EditorsInTheForm, ANewRateForCurrencyOneChangesOnlyItsEightBytesAndTheNextEntryUsesIt) {
  DataDir data(dollar_company());
  const Bytes before = read_file_bytes(data.file("DITTA.001"));
  // Row 0 kept; row 1's code kept, its rate replaced by 1.25; Esc on row 2.
  const std::string editor = "<Down> <Enter> <Enter> <Enter> <Ctrl-X> \"1.25\" <Enter> <Esc>";
  // Home currency, 100.00: the dollar side offers 125.00, the home side 100.00.
  const std::string rest = "<Enter> " + typed("100") + " " + kTakeOffer + " " + kTakeOffer;
  auto run = run_vosk(data.path(), posting_run(up_to_the_currency() + " " + editor + " " + rest));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;

  const Bytes after = read_file_bytes(data.file("DITTA.001"));
  ASSERT_EQ(after.size(), before.size());
  const std::size_t rate_1 = 448 + 8 * 1;
  EXPECT_TRUE(only_within(changed_offsets(before, after), rate_1, rate_1 + 7));
  EXPECT_DOUBLE_EQ(test_support::f64_at(after, rate_1), 1.25);

  const CompanyFixture company = data.load();
  ASSERT_EQ(company.journal_header.last_index, 1);
  EXPECT_EQ(company.entries[0].amount, 100);
  EXPECT_EQ(company.entries[0].debit_side_amount, 125);
  EXPECT_EQ(company.entries[0].credit_side_amount, 100);
}

// basic_company with the VAT-code field shown (a register class is set)
// and VAT code 2 at 8 percent.
CompanyFixture vat_company() {
  CompanyFixture c = vosk_test::basic_company();
  c.company.vat_register_classes[0] = 0x30;
  c.vat_table.vat_rates[2] = 8;
  test_support::put_slot_text(c.vat_table.vat_names[2], "Standard");
  c.vat_table.vat_account_a[2] = 1170;
  c.vat_table.vat_account_b[2] = 2200;
  return c;
}

TEST(EditorsInTheForm, RateSevenSevenForCodeTwoIsWrittenAndUsedByTheNextEntry) {
  DataDir data(vat_company());
  const Bytes before = read_file_bytes(data.file("TASSE.001"));
  // In the VAT-code field: Down opens the table; row 2, its rate 7.7, Esc in
  // the name field. Then code 2, a text, the home currency, 100.00, and a
  // key for the VAT pop-up.
  const std::string keys = date_keys(9, 3, 2024) + " " + typed("1000") + " " + typed("3200") + " <Enter>" +
                           " <Down> <Down> <Down> <Enter> \"7.7\" <Enter> <Esc> " + typed("2") + " " +
                           typed("Sale") + " <Enter> " + typed("100") + " <Screen> <Enter>";
  auto run = run_vosk(data.path(), posting_run(keys));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;

  const Bytes after = read_file_bytes(data.file("TASSE.001"));
  ASSERT_EQ(after.size(), 480u);
  EXPECT_TRUE(only_within(changed_offsets(before, after), 16, 23));
  EXPECT_DOUBLE_EQ(test_support::f64_at(after, 16), 7.7);

  EXPECT_EQ(run.screen(0).text(12, 32, 48), "             7.70") << "the VAT pop-up";
  const CompanyFixture company = data.load();
  ASSERT_EQ(company.journal_header.last_index, 1);
  const records::JournalRecord& e = company.entries[0];
  EXPECT_EQ(e.vat_code, 2);
  EXPECT_EQ(e.amount, 100);
  EXPECT_DOUBLE_EQ(e.vat_rate, 7.7);
  EXPECT_DOUBLE_EQ(e.vat_amount, 7.7);
}

TEST(EditorsInTheForm, EscInTheVatTableBeforeAnyFieldLeavesTheFileAsItWas) {
  DataDir data(vat_company());
  const Bytes before = read_file_bytes(data.file("TASSE.001"));
  const std::string keys = date_keys(9, 3, 2024) + " " + typed("1000") + " " + typed("3200") + " <Enter>" +
                           " <Down> <Up> <Enter> <Esc> <Esc>";
  auto run = run_vosk(data.path(), posting_run(keys));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  EXPECT_EQ(read_file_bytes(data.file("TASSE.001")), before);
}

// Leaving a table editor, however its last field ended, gives back the
// form's field as it stood: the same screen, prompt included, and no note
// of the line editor about a preset too long for the field's mask.
TEST(EditorsInTheForm, LeavingATableEditorRestoresTheFieldAsItWas) {
  const std::string to_vat_field = date_keys(9, 3, 2024) + " " + typed("1000") + " " + typed("3200") + " <Enter>";
  const struct {
    const char* name;
    CompanyFixture company;
    std::string to_field;
    std::string in_editor;
  } cases[] = {
      {"VAT table, Esc on a row", vat_company(), to_vat_field, "<Esc>"},
      {"VAT table, Esc in a rate", vat_company(), to_vat_field, "<Enter> \"12.5\" <Esc>"},
      {"VAT table, Esc in a name", vat_company(), to_vat_field, "<Enter> <Enter> <Enter> \"Reduced\" <Esc>"},
      {"VAT table, Esc in an account", vat_company(), to_vat_field,
       "<Enter> <Enter> <Enter> <Enter> <Enter> \"1170\" <Esc>"},
      {"currencies, Esc in a rate", dollar_company(), up_to_the_currency(), "<Enter> <Enter> <Enter> <Esc>"},
  };
  for (const auto& c : cases) {
    DataDir data(c.company);
    auto run = run_vosk(data.path(), posting_run(c.to_field + " <Screen> <Down> " + c.in_editor + " <Screen> <Esc>"));
    ASSERT_EQ(run.result.exit_status, 0) << c.name << run.result.stderr_text;
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(run.screen(1).text(y), run.screen(0).text(y)) << c.name << ", row " << y;
  }
}

}  // namespace
