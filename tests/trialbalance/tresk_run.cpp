/*
 * Helpers shared by the trial-balance tests. install writes the company fixture and the shipped
 * TRESK.ENG into a temporary directory, and run_tresk starts the program there with a key script.
 * The readers then turn the recorded screens into body rows, prompts and counts of messages.
 * Expected texts come from tresk_line, so the tests follow the shipped text file rather than fixed
 * strings. A test installs, runs, then reads snapshots, and run_screens does all three in a fresh
 * directory.
 */
#include "tresk_run.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/shipped_texts.h"

namespace tresk_tests {

namespace {

constexpr const char* kTextFile = "TRESK.ENG";

std::string right_trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string tresk_line(int n) { return test_support::shipped_text_line(kTextFile, n); }

void install(const test_support::TempDir& dir, const test_support::CompanyFixture& company) {
  company.write(dir.path());
  test_support::install_shipped_text(dir, kTextFile);
}

test_support::ProgramResult run_tresk(const test_support::TempDir& dir, const std::string& keys, bool attributes) {
  test_support::ProgramRun run = test_support::company_program_run("tresk", dir.path(), keys, attributes);
  return test_support::run_program(run);
}

// A non-zero exit is reported with the program's stderr, but the snapshots are still returned so
// the caller's own checks run.
std::vector<test_support::Snapshot> run_screens(const test_support::CompanyFixture& company, const std::string& keys,
                                                bool attributes, test_support::ProgramResult* result_out) {
  test_support::TempDir dir;
  install(dir, company);
  const auto result = run_tresk(dir, keys, attributes);
  EXPECT_EQ(result.exit_status, 0) << result.stderr_text;
  if (result_out) *result_out = result;
  return screen_snapshots(result);
}

records::AccountRecord& add(test_support::CompanyFixture& company, std::int32_t number, const std::string& name,
                            double debit, double credit, double previous) {
  auto& account = company.add_account(number, name);
  account.debit_total = debit;
  account.credit_total = credit;
  account.previous_year_balance = previous;
  return account;
}


int messages_shown(const test_support::ProgramResult& result, int n) {
  const std::string text = tresk_line(n);
  int count = 0;
  for (const auto& s : test_support::parse_snapshots(result.screens))
    if (s.reason == "pause" && s.text(25, 41, 40 + static_cast<int>(text.size())) == text) ++count;
  return count;
}

std::string prompt_text(const test_support::Snapshot& s, int n) {
  return s.text(25, 1, static_cast<int>(tresk_line(n).size()));
}

std::vector<std::string> body_rows(const test_support::Snapshot& s) {
  std::vector<std::string> rows;
  // Trimming trailing blanks turns an all-blank row into an empty string, which is then dropped,
  // and lets full-width rows compare with short literals.
  for (int y = 4; y <= 20; ++y) {
    std::string row = right_trimmed(s.text(y));
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

int colour(const test_support::CompanyFixture& company, int k) {
  // Byte k of the fixture's company record, read as unsigned, so the value lies in 0 to 255.
  return reinterpret_cast<const unsigned char*>(&company.company)[k];
}

test_support::CompanyFixture reload(const test_support::TempDir& dir) {
  return test_support::load_company(dir.path(), "001");
}

void expect_golden(const std::string& printed, const std::string& golden_name) {
  const std::string path = std::string(SUITE_SOURCE_DIR) + "/tests/trialbalance/golden/" + golden_name;
  // With the variable set, the printed output first overwrites the golden file, so the comparison
  // that follows passes.
  if (std::getenv("SUITE_UPDATE_GOLDEN")) test_support::write_file(path, printed);
  const std::string golden = test_support::read_file(path);
  ASSERT_FALSE(golden.empty()) << "no golden file " << golden_name;
  EXPECT_EQ(printed, golden) << "printed output differs from " << golden_name;
}

// Keys follow the program's questions in order. Layout entry n takes n - 1 Down presses and Enter,
// so entry 3 gives two Downs. The net answer is sent only when the full listing is asked. For
// example, (3, false, true, false, 1) gives item 3, "n", "y", Enter.
std::string trial_balance_keys(int item, bool currency, bool summary_only, bool net, int layout_entry) {
  std::string keys = "\"" + std::to_string(item) + "\" ";
  keys += currency ? "\"y\" " : "\"n\" ";
  keys += summary_only ? "\"y\" " : "\"n\" ";
  if (layout_entry >= 1) {
    for (int i = 1; i < layout_entry; ++i) keys += "<Down> ";
    keys += "<Enter> ";
  } else {
    keys += "<Esc> ";
  }
  if (!summary_only) keys += net ? "\"y\" " : "\"n\" ";
  return keys;
}

}  // namespace tresk_tests
