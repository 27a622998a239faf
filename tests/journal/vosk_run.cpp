/*
 * Prepares data directories for the built journal program and runs it with a key script. DataDir
 * writes a company fixture, the shipped VOSK.ENG and a default "fkey.def" into a temporary
 * directory; run_vosk passes that directory and the RunOptions to test_support::run_program, then
 * parses the captured screens into snapshots. The key-script helpers build token strings for the
 * menu and the entry form, and post_fixture_entries brings a fixture's account totals into line
 * with its entries before the fixture is written.
 */
#include "journal/vosk_run.h"

#include <fstream>
#include <stdexcept>

#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/record_fields.h"

namespace vosk_test {

namespace {

// VOSK.ENG is taken from the source tree's data directory.
std::string shipped_text_file() { return std::string(SUITE_SOURCE_DIR) + "/data/VOSK.ENG"; }

}  // namespace

// Forty lines in the order F1 to F10, f1 to f10, CTRL-F1 to CTRL-F10, Alt-F1 to Alt-F10;
// function_key_file relies on "F1" being the first line.
std::string default_function_keys() {
  std::string text;
  for (const char* stem : {"F", "f", "CTRL-F", "Alt-F"})
    for (int k = 1; k <= 10; ++k) text += stem + std::to_string(k) + "\n";
  return text;
}

DataDir::DataDir(const test_support::CompanyFixture& company) {
  company.write(dir.path());
  test_support::write_file(dir.file("VOSK.ENG"), test_support::read_file(shipped_text_file()));
  test_support::write_file(dir.file("fkey.def"), default_function_keys());
}

test_support::CompanyFixture DataDir::load() const { return test_support::load_company(dir.path(), "001"); }

const test_support::Snapshot& VoskResult::screen(int n) const {
  int seen = 0;
  // Only "screen" snapshots are counted, so pauses between them are skipped; screen(1) is the
  // second <Screen>. Throws out_of_range when there are fewer.
  for (const auto& s : shots)
    if (s.reason == "screen" && seen++ == n) return s;
  throw std::out_of_range("no such screen snapshot");
}

VoskResult run_vosk(const std::string& directory, const std::string& keys, const RunOptions& options) {
  test_support::ProgramRun run;
  run.program = "vosk";
  run.arguments = options.arguments;
  run.directory = directory;
  run.keys = keys;
  run.attributes = options.attributes;
  run.snapshot_on_pause = options.snapshot_on_pause;
  run.environment = options.environment;
  VoskResult out;
  out.result = test_support::run_program(run);
  out.shots = test_support::parse_snapshots(out.result.screens);
  return out;
}

std::string text_line(int n) {
  std::ifstream in(shipped_text_file());
  std::string line;
  // The loop reads n + 1 lines, so lines count from 0; a file shorter than that gives "".
  for (int i = 0; i <= n; ++i)
    if (!std::getline(in, line)) return "";
  return line;
}

std::string padded(const std::string& text, std::size_t width) {
  // substr cuts to width, resize pads with blanks: padded("abc", 5) is "abc  ".
  std::string t = text.substr(0, width);
  t.resize(width, ' ');
  return t;
}

std::string date_keys(int day, int month, int year) {
  return typed(std::to_string(day)) + " " + typed(std::to_string(month)) + " " + typed(std::to_string(year));
}

std::string typed(const std::string& text) { return text.empty() ? "<Enter>" : "\"" + text + "\" <Enter>"; }

std::string posting_run(const std::string& entries) { return "\"1\" " + entries + " <Esc> \"0\""; }

std::string entry_keys(const EntryKeys& e) {
  // An empty date is Enter alone, which keeps the offered date.
  std::string keys = e.date.empty() ? "<Enter>" : e.date;
  keys += " " + typed(e.debit) + " " + typed(e.credit) + " " + typed(e.document);
  // The VAT code is typed only when vat_field is set; otherwise the form is assumed not to show
  // that field.
  if (e.vat_field) keys += " " + typed(e.vat_code);
  keys += " " + (e.text.empty() ? kTakeOffer : typed(e.text));
  keys += " " + typed(e.currency);
  keys += " " + (e.amount.empty() ? kTakeOffer : typed(e.amount));
  return keys;
}

void post_fixture_entries(test_support::CompanyFixture& company) {
  // Chains are linked before any totals are booked.
  company.link_chains();
  for (const auto& e : company.entries) {
    // month indexes monthly_movement[month - 1], so entry dates must carry months 1 to 12.
    const int month = records::date_month(e.entry_date);
    for (int side = 0; side < 2; ++side) {
      const std::int32_t number = side == 0 ? e.debit_account : e.credit_account;
      const double signed_amount = side == 0 ? e.amount : -e.amount;
      // Account 0 books to the suspense totals in the account header.
      if (number == 0) {
        auto& s = company.account_header.suspense_totals;
        (side == 0 ? s.debit_total : s.credit_total) += e.amount;
        (side == 0 ? s.debit_total_cur : s.credit_total_cur) += side == 0 ? e.debit_side_amount : e.credit_side_amount;
        // Once suspense debits equal credits the whole record is cleared, currency totals
        // included; the month figure below is still updated.
        if (s.debit_total == s.credit_total) s = {};
        float& figure = company.account_header.monthly_movement[month - 1];
        // The sum is rounded back to float on every step, as the single-precision month figures in
        // the file require.
        figure = static_cast<float>(figure + signed_amount);
        continue;
      }
      records::AccountRecord* a = company.account(number);
      // Account numbers missing from the fixture are skipped.
      if (!a) continue;
      (side == 0 ? a->debit_total : a->credit_total) += e.amount;
      (side == 0 ? a->debit_total_cur : a->credit_total_cur) += side == 0 ? e.debit_side_amount : e.credit_side_amount;
      (side == 0 ? a->last_debit_date : a->last_credit_date) = e.entry_date;
      float& figure = a->monthly_movement[month - 1];
      figure = static_cast<float>(figure + signed_amount);
      // Counted per side, so one entry adds to both accounts, and only when the amount and both
      // side amounts are nonzero.
      if (e.amount != 0 && e.debit_side_amount != 0 && e.credit_side_amount != 0) ++a->movement_count;
    }
  }
}

test_support::CompanyFixture basic_company() {
  test_support::CompanyFixture company;
  // Currency slot 1 is USD at 0.95.
  test_support::put_currency(company.company, 1, "USD", 0.95);
  company.add_account(1000, "Cash");
  company.add_account(1100, "Bank");
  company.add_account(2000, "Payables");
  company.add_account(3200, "Sales");
  return company;
}

}  // namespace vosk_test
