/*
 * Helpers for the voridi end-to-end tests. A VoridiDir writes a company fixture and the shipped
 * VORIDI.ENG into its temporary directory, runs the program there with a key script, and loads the
 * company back afterwards. Texts for expected messages are read from the same VORIDI.ENG in the
 * source tree, so the expectations follow whatever that file says. The other functions read
 * snapshots and fixtures for the tests' checks.
 */
#include "accounts/voridi_run.h"

#include <filesystem>
#include <fstream>

namespace voridi_tests {

namespace {

std::string shipped_texts() { return std::string(SUITE_SOURCE_DIR) + "/data/VORIDI.ENG"; }

}  // namespace

std::string voridi_line(int n) {
  std::ifstream in(shipped_texts());
  std::string line;
  for (int i = 0; i <= n; ++i)
    if (!std::getline(in, line)) return "";
  return line;
}

test_support::CompanyFixture company_with_accounts(const std::vector<int>& numbers) {
  test_support::CompanyFixture company;
  for (int n : numbers) company.add_account(n, "Account " + std::to_string(n));
  return company;
}

test_support::CompanyFixture company_of(int count) {
  std::vector<int> numbers;
  // Record i holds account 1000+i: company_of(3) gives 1001, 1002 and 1003, each named "Account
  // <number>".
  for (int i = 1; i <= count; ++i) numbers.push_back(1000 + i);
  return company_with_accounts(numbers);
}

VoridiDir::VoridiDir(const test_support::CompanyFixture& company) {
  company.write(dir.path());
  std::filesystem::copy_file(shipped_texts(), dir.file("VORIDI.ENG"),
                             std::filesystem::copy_options::overwrite_existing);
}

test_support::ProgramResult VoridiDir::run(const std::string& keys, bool attributes,
                                           const std::map<std::string, std::string>& environment) const {
  test_support::ProgramRun run = test_support::company_program_run("voridi", dir.path(), keys, attributes);
  run.environment = environment;
  return test_support::run_program(run);
}

test_support::CompanyFixture VoridiDir::load() const { return test_support::load_company(dir.path(), "001"); }

test_support::Snapshot last_screen(const test_support::ProgramResult& result) {
  const auto shots = test_support::parse_snapshots(result.screens);
  return shots.empty() ? test_support::Snapshot{} : shots.back();
}

bool message_shown(const test_support::ProgramResult& result, const std::string& text) {
  for (const auto& shot : test_support::parse_snapshots(result.screens))
    if (shot.reason == "pause" && shot.text(25, 1, 96).find(text) != std::string::npos) return true;
  return false;
}

std::vector<int> account_numbers(const test_support::CompanyFixture& company) {
  std::vector<int> numbers;
  // Only records 1 to the header's count are listed, capped at the records loaded, so records kept
  // beyond a lowered count are left out.
  const int count = company.account_header.account_count;
  for (int i = 0; i < count && i < static_cast<int>(company.accounts.size()); ++i)
    numbers.push_back(company.accounts[static_cast<std::size_t>(i)].account_number);
  return numbers;
}

int colour(const test_support::CompanyFixture& company, int k) {
  // k counts bytes from the start of the company record, read as unsigned: colour(company, 970) is
  // the byte at offset 970.
  return reinterpret_cast<const unsigned char*>(&company.company)[k];
}

}  // namespace voridi_tests
