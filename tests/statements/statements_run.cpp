/*
 * Prepares a temporary data directory holding a company written from a fixture and the two shipped
 * message files, then runs a built program there with a key script. The run's screen dump is
 * parsed into snapshots, which screen() and showed() search. Message lines come from the same
 * shipped files the programs read, so a test can compare them with what was shown. ledger_company
 * builds and posts the 24-entry ledger that the statement tests use, and expect_golden compares a
 * printer file with a stored copy.
 */
#include "statements/statements_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "journal/vosk_run.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/record_fields.h"

namespace statements_test {
namespace {

// SUITE_SOURCE_DIR names the source tree; the message files are taken from its data directory.
std::string shipped(const std::string& name) { return std::string(SUITE_SOURCE_DIR) + "/data/" + name; }

}  // namespace

DataDir::DataDir(const test_support::CompanyFixture& company) {
  company.write(dir.path());
  // The programs look up their message texts in the data directory, so both files are copied
  // there.
  for (const char* name : {"QUORVENT.ENG", "ZIZEZ.ENG"})
    test_support::write_file(dir.file(name), test_support::read_file(shipped(name)));
}

// Reads company 001 back from the directory, which shows what a run wrote.
test_support::CompanyFixture DataDir::load() const { return test_support::load_company(dir.path(), "001"); }

std::string DataDir::printed(const std::string& device) const { return test_support::read_file(file(device)); }

// Only snapshots taken at <Screen> tokens are counted, so pause snapshots do not shift the index.
// The post-increment means n = 1 returns the second such snapshot; asking past the last one
// throws.
const test_support::Snapshot& RunResult::screen(int n) const {
  int seen = 0;
  for (const auto& s : shots)
    if (s.reason == "screen" && seen++ == n) return s;
  throw std::out_of_range("no such screen snapshot");
}

// This searches every snapshot, including those taken at pauses, which only exist when
// snapshot_on_pause is set.
bool RunResult::showed(const std::string& text) const {
  for (const auto& s : shots)
    for (const auto& row : s.rows)
      if (row.find(text) != std::string::npos) return true;
  return false;
}

RunResult run_statement_program(const std::string& program, const std::string& directory, const std::string& keys,
                                const RunOptions& options) {
  test_support::ProgramRun run;
  run.program = program;
  run.arguments = options.arguments;
  run.directory = directory;
  run.keys = keys;
  run.attributes = options.attributes;
  run.snapshot_on_pause = options.snapshot_on_pause;
  run.environment = options.environment;
  RunResult out;
  out.result = test_support::run_program(run);
  out.shots = test_support::parse_snapshots(out.result.screens);
  return out;
}

RunResult run_quorvent(const DataDir& data, const std::string& keys, const RunOptions& options) {
  return run_statement_program("quorvent", data.path(), keys, options);
}

RunResult run_conti(const DataDir& data, const std::string& keys, const RunOptions& options) {
  return run_statement_program("conti", data.path(), keys, options);
}

// Lines are numbered from 0: n = 2 reads three lines and returns the third. A file that is too
// short, or cannot be read, gives "".
std::string text_line(const std::string& file, int n) {
  std::ifstream in(shipped(file));
  std::string line;
  for (int i = 0; i <= n; ++i)
    if (!std::getline(in, line)) return "";
  return line;
}

std::string quorvent_line(int n) { return text_line("QUORVENT.ENG", n); }
std::string conti_line(int n) { return text_line("ZIZEZ.ENG", n); }

std::string typed(const std::string& text) { return text.empty() ? "<Enter>" : "\"" + text + "\" <Enter>"; }

// For example, date_keys(1, 2, 2024) gives "1" Enter "2" Enter "2024" Enter.
std::string date_keys(int day, int month, int year) {
  return typed(std::to_string(day)) + " " + typed(std::to_string(month)) + " " + typed(std::to_string(year));
}

void expect_golden(const std::string& printed, const std::string& name) {
  const std::string path = std::string(SUITE_SOURCE_DIR) + "/tests/statements/golden/" + name;
  // When the variable is set, the golden file is rewritten from this output before it is read, so
  // the comparison passes and the new file is kept.
  if (std::getenv("SUITE_UPDATE_GOLDEN")) test_support::write_file(path, printed);
  const std::string golden = test_support::read_file(path);
  // An empty golden file fails at once rather than being compared.
  ASSERT_FALSE(golden.empty()) << path;
  EXPECT_EQ(printed, golden) << name;
}

void use_visible_printer_codes(test_support::CompanyFixture& company) {
  auto& record = company.company;
  record.printer_profiles[0] = records::PrinterProfile{2, 80, 30, 26, 0, 0, {0, 0}};
  // There are 20 slots. Slot 8, the rule character, is "-"; every other slot shows its own number,
  // for example slot 3 as "<3>".
  for (int slot = 0; slot < 20; ++slot)
    test_support::put_printer_code(record, 0, slot, slot == 8 ? "-" : "<" + std::to_string(slot) + ">");
}

test_support::CompanyFixture ledger_company() {
  test_support::CompanyFixture c;
  use_visible_printer_codes(c);
  test_support::put_currency(c.company, 1, "USD", 0.95);
  test_support::put_slot_text(c.company.address_lines[4], "VAT no. 12345");
  test_support::put_slot_text(c.company.note_line, "Audit copy");
  test_support::put_slot_text(c.company.print_note, "Confidential");
  c.add_account(1, "Assets");
  c.add_account(10, "Current assets");
  c.add_account(1000, "Cash").previous_year_balance = 5000;
  c.add_account(1100, "Bank").currency_index = 1;
  c.add_account(2, "Liabilities");
  auto& payables = c.add_account(2000, "Payables");
  payables.category_code = 7;
  payables.previous_year_balance = -3000;
  c.add_account(3, "Income");
  c.add_account(3200, "Sales").previous_year_balance = -20000;
  c.add_account(4, "Expenses");
  c.add_account(4000, "Rent");
  c.add_account(4100, "Unused");
  for (int i = 1; i <= 24; ++i) {
    // The day steps by three and the month changes every eight entries. Entry 1 falls on 1
    // January, entry 8 on 22 January, entry 9 on 1 February and entry 24 on 22 March.
    const auto date = records::pack_date(1 + ((i - 1) % 8) * 3, 1 + (i - 1) / 8, 2024);
    const std::string text = "Entry " + std::to_string(i);
    records::JournalRecord* e = nullptr;
    switch (i % 4) {
      case 0:
        e = &c.add_entry(date, 1000, 3200, 100.0 * i + 0.5, text);
        e->vat_code = 1;
        break;
      case 1:
        e = &c.add_entry(date, 4000, 1000, 50.0 * i, text);
        break;
      case 2:
        // The home amount is 80i and the currency side is 76i, which is 0.95 × 80i. Entry 2, for
        // example, has 160.00 and 152.00.
        e = &c.add_entry(date, 1100, 3200, 80.0 * i, text);
        e->entry_currency = 1;
        e->debit_currency = 1;
        e->debit_side_amount = 76.0 * i;
        break;
      default:
        e = &c.add_entry(date, 1000, 2000, 30.0 * i, text);
        e->analysis_code = 5;
        break;
    }
    e->document_number = 700 + i;
  }
  // Index i−1 holds entry i, so these lines change entries 10, 11 and 12.
  c.entries[9].entry_mark = records::entry_settled;
  c.entries[10].entry_mark = 3;
  // With its credit side removed, entry 12 is listed for account 1000 but not counted by posting,
  // and it is the only entry of account 0.
  c.entries[11].credit_account = 0;
  c.entries[11].credit_side_amount = 0;
  // Posting comes after these changes, so the booked totals, counts and chains follow the entries
  // as they were altered.
  vosk_test::post_fixture_entries(c);
  return c;
}

// Entry numbers start at 1. For example, account 0 gives {12}, and account 3200 gives 2, 4, 6, 8,
// 10, 14 and so on, without 12.
std::vector<int> entries_of(const test_support::CompanyFixture& company, int account) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < company.entries.size(); ++i) {
    const auto& e = company.entries[i];
    if (e.debit_account == account || e.credit_account == account) numbers.push_back(static_cast<int>(i) + 1);
  }
  return numbers;
}

}  // namespace statements_test
