/*
 * Drives the built VAT journal program end to end. vat_company builds a company in code, and
 * add_vat_entry appends entries with their VAT. install writes the company's files and the shipped
 * LUMBRA.ENG into a temporary directory, and run_lumbra runs the program there on a key script
 * made with run_keys. The result is then checked: messages_shown counts message snapshots, colour
 * reads bytes of the company record, and expect_golden compares the printed file with a stored
 * one.
 */
#include "lumbra_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "records/company_record.h"
#include "records/text_slot.h"
#include "support/record_fields.h"
#include "support/shipped_texts.h"

namespace vat_tests {

namespace {

constexpr const char* kTextFile = "LUMBRA.ENG";

}  // namespace

std::string lumbra_line(int n) { return test_support::shipped_text_line(kTextFile, n); }

// Always writes all four class slots, filling missing digits with 0: {4, 5} sets 4, 5, 0, 0.
void set_register_classes(records::CompanyRecord& company, int vat_register, const std::vector<int>& digits) {
  for (int k = 0; k < 4; ++k)
    test_support::put_vat_register_class(company, vat_register, k, k < static_cast<int>(digits.size()) ? digits[k] : 0);
}

test_support::CompanyFixture vat_company() {
  test_support::CompanyFixture company;
  company.company.vat_options = 0x0A;  // both registers on, sides as usual
  set_register_classes(company.company, 0, {4, 5, 6, 7});
  set_register_classes(company.company, 1, {3, 8, 9, 1});
  test_support::put_slot_text(company.company.address_lines[4], "VAT no. 123");
  // Each printer code is a visible tag, so the printed file shows where each code was sent. Slots
  // 6 and 7 are left unset.
  const std::vector<std::pair<int, const char*>> codes = {
      {0, "<A>"}, {1, "</A>"}, {2, "<C>"}, {3, "<EOJ>"}, {4, "<T>"}, {5, "</T>"},
      {8, "="},   {9, "<JOB>"}, {10, "<PG>"}, {11, "<FF>"},
  };
  for (const auto& [slot, code] : codes) test_support::put_printer_code(company.company, 0, slot, code);
  test_support::put_currency(company.company, 1, "USD", 1.1);
  // The index into the table is the VAT code: code 1 has rate 22 and the name "Standard 22%".
  const std::vector<std::pair<double, const char*>> table = {
      {0, "No VAT"}, {22, "Standard 22%"}, {10, "Reduced 10%"}, {4, "Super reduced 4%"}, {5, "Rate five"},
  };
  for (std::size_t c = 0; c < table.size(); ++c) {
    company.vat_table.vat_rates[c] = table[c].first;
    test_support::put_slot_text(company.vat_table.vat_names[c], table[c].second);
  }
  company.add_account(1000, "Cash");
  company.add_account(1200, "Customers");
  company.add_account(3000, "Sales");
  company.add_account(4100, "Purchases");
  company.add_account(5000, "Services");
  return company;
}

records::JournalRecord& add_vat_entry(test_support::CompanyFixture& company, records::PackedDate date,
                                      std::int32_t debit, std::int32_t credit, double amount, int vat_code,
                                      double rate, const std::string& text) {
  records::JournalRecord& e = company.add_entry(date, debit, credit, amount, text);
  e.vat_code = static_cast<std::uint8_t>(vat_code);
  e.vat_rate = rate;
  // The VAT is a percentage of the amount: 1000 at rate 22 gives 220.
  e.vat_amount = amount / 100 * rate;
  return e;
}

void install(const test_support::TempDir& dir, const test_support::CompanyFixture& company) {
  company.write(dir.path());
  test_support::install_shipped_text(dir, kTextFile);
}

test_support::ProgramResult run_lumbra(const test_support::TempDir& dir, const std::string& keys, bool attributes) {
  test_support::ProgramRun run = test_support::company_program_run("lumbra", dir.path(), keys, attributes);
  return test_support::run_program(run);
}

// Quoted parts are typed text and <Enter> is a key. run_keys(1, "B", "X", "N") gives "1", "B" and
// "X" each quoted, then <Enter>, then "N" quoted, with a trailing space.
std::string run_keys(int item, const std::string& layout, const std::string& period, const std::string& code_0) {
  return "\"" + std::to_string(item) + "\" \"" + layout + "\" \"" + period + "\" <Enter> \"" + code_0 + "\" ";
}


// Only pause snapshots count. Message line n is compared on row 25 from column 41 over its own
// length, so a 12-character line is read from columns 41 to 52.
int messages_shown(const test_support::ProgramResult& result, int n) {
  const std::string text = lumbra_line(n);
  int count = 0;
  for (const auto& s : test_support::parse_snapshots(result.screens))
    if (s.reason == "pause" && s.text(25, 41, 40 + static_cast<int>(text.size())) == text) ++count;
  return count;
}

// k is taken as a byte offset from the start of the company record.
int colour(const test_support::CompanyFixture& company, int k) {
  return reinterpret_cast<const unsigned char*>(&company.company)[k];
}

// With SUITE_UPDATE_GOLDEN set, the printed text is written to the golden file first, so the
// comparison then checks against the text just written. An empty or missing golden file stops the
// test.
void expect_golden(const std::string& printed, const std::string& golden_name) {
  const std::string path = std::string(SUITE_SOURCE_DIR) + "/tests/vat/golden/" + golden_name;
  if (std::getenv("SUITE_UPDATE_GOLDEN")) test_support::write_file(path, printed);
  const std::string golden = test_support::read_file(path);
  ASSERT_FALSE(golden.empty()) << "no golden file " << golden_name;
  EXPECT_EQ(printed, golden) << "printed output differs from " << golden_name;
}

}  // namespace vat_tests
