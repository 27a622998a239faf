/*
 * Helpers for the closing-program tests. They build a sample company with posted entries, write it
 * into a temporary directory beside a copy of DARVIK.ENG, drive the program with key scripts, and
 * read files, companies and screen snapshots back. sample_company adds accounts and entries, then
 * post_entries folds each entry into both of its sides through add_side and links the chains last.
 * DarvikDir owns the temporary directory, and each run starts a fresh program in it, so the only
 * state carried between runs is the files there.
 */
#include "closing/darvik_run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "console/company_hold.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "support/record_fields.h"

namespace darvik_tests {

namespace {

// SUITE_SOURCE_DIR must be defined when the suite is built; the returned path points into the
// source tree's data folder.
std::string shipped_texts() { return std::string(SUITE_SOURCE_DIR) + "/data/DARVIK.ENG"; }

// The debit side adds the amount to the month's movement and the credit side subtracts it. Account
// number 0 stands for an empty side and goes to the suspense totals, where both the base and the
// currency totals take the base amount. For example, the one-sided 100.0 entry of 7 November puts
// 100 into credit_total and credit_total_cur and -100 into monthly_movement[10].
void add_side(test_support::CompanyFixture& company, const records::JournalRecord& e, bool debit_side) {
  const std::int32_t number = debit_side ? e.debit_account : e.credit_account;
  const double signed_amount = debit_side ? e.amount : -e.amount;
  // The month is 1 to 12 and indexes the array as month - 1, so February goes to slot 1.
  const int month = records::date_month(e.entry_date);
  if (number == 0) {
    auto& totals = company.account_header.suspense_totals;
    (debit_side ? totals.debit_total : totals.credit_total) += e.amount;
    (debit_side ? totals.debit_total_cur : totals.credit_total_cur) += e.amount;
    company.account_header.monthly_movement[month - 1] += static_cast<float>(signed_amount);
    return;
  }
  records::AccountRecord* account = company.account(number);
  if (debit_side) {
    account->debit_total += e.amount;
    // The currency total takes the side amount rather than the base amount. For "Sale 1" this
    // means 2000 goes to debit_total and 2200 to debit_total_cur of account 1002.
    account->debit_total_cur += e.debit_side_amount;
    account->last_debit_date = e.entry_date;
  } else {
    account->credit_total += e.amount;
    account->credit_total_cur += e.credit_side_amount;
    account->last_credit_date = e.entry_date;
  }
  account->monthly_movement[month - 1] += static_cast<float>(signed_amount);
  // A movement is counted only when all three amounts are non-zero. The "Cash found" entry has
  // credit_side_amount 0, so it adds nothing to the count of account 1000.
  if (e.amount != 0 && e.debit_side_amount != 0 && e.credit_side_amount != 0) ++account->movement_count;
}

}  // namespace

// n counts from 0, so the loop reads n + 1 lines. If the file is shorter than that, or cannot be
// opened, the result is an empty string.
std::string darvik_line(int n) {
  std::ifstream in(shipped_texts());
  std::string line;
  for (int i = 0; i <= n; ++i)
    if (!std::getline(in, line)) return "";
  return line;
}

void post_entries(test_support::CompanyFixture& company) {
  for (const auto& e : company.entries) {
    add_side(company, e, true);
    add_side(company, e, false);
  }
  // The chains are linked once, after every entry has been posted on both of its sides.
  company.link_chains();
}

test_support::CompanyFixture sample_company() {
  test_support::CompanyFixture company;
  test_support::put_currency(company.company, 1, "USD", 1.1);
  // Row 0 maps the first digit of an account number: 0 is not reported, 1 and 2 go to the balance
  // sheet, 3 and 4 go to profit and loss, and 5 to 9 go to section_3.
  for (int d = 0; d < 10; ++d)
    company.company.class_section_map.rows[0][d] =
        d <= 2 ? (d == 0 ? records::Section::not_reported : records::Section::balance_sheet)
               : (d <= 4 ? records::Section::profit_and_loss : records::Section::section_3);
  company.add_account(1002, "Bank current account").currency_index = 1;
  company.add_account(10010, "Petty cash");
  company.add_account(1, "Assets");
  company.add_account(4000, "Purchases");
  company.add_account(1000, "Cash");
  company.add_account(2100, "Capital");
  company.add_account(10, "Current assets");
  company.add_account(1001, "Receivables");
  company.add_account(3000, "Sales");
  company.add_account(2000, "Payables");
  for (auto& account : company.accounts) {
    account.previous_year_balance = 11.0;  // last year's, replaced by the closing
    // The category code is the account number modulo 7, so 1002 gets 1.
    account.category_code = static_cast<std::uint8_t>(account.account_number % 7);
    account.monthly_reference[0] = 5.5f;
    account.period_debit = 1.25;
  }
  using records::pack_date;
  company.add_entry(pack_date(3, 1, 2023), 1000, 2100, 500.0, "Capital paid in");
  auto& sale = company.add_entry(pack_date(9, 2, 2023), 1002, 3000, 2000.0, "Sale 1");
  sale.debit_side_amount = 2200.0;
  sale.debit_currency = 1;
  company.add_entry(pack_date(15, 3, 2023), 4000, 2000, 900.0, "Supplier invoice");
  auto& payment = company.add_entry(pack_date(20, 4, 2023), 2000, 1002, 100.0, "Payment");
  payment.credit_side_amount = 110.0;
  payment.credit_currency = 1;
  company.add_entry(pack_date(2, 6, 2023), 1001, 3000, 400.0, "Sale 2");
  auto& receipt = company.add_entry(pack_date(30, 6, 2023), 1002, 1001, 400.0, "Receipt");
  receipt.debit_side_amount = 440.0;
  receipt.debit_currency = 1;
  company.add_entry(pack_date(1, 8, 2023), 10010, 1000, 50.0, "To petty cash");
  auto& purchase = company.add_entry(pack_date(5, 9, 2023), 4000, 1002, 550.0, "Purchase");
  purchase.credit_side_amount = 605.0;
  purchase.credit_currency = 1;
  // The credit account is 0, so this credit goes to the suspense totals instead of an account.
  auto& one_sided = company.add_entry(pack_date(7, 11, 2023), 1000, 0, 100.0, "Cash found");
  one_sided.credit_side_amount = 0;
  post_entries(company);
  return company;
}

std::string closing_keys(const std::string& drive, const std::string& number, const std::string& day,
                         const std::string& month, const std::string& year, const std::string& account) {
  // A non-empty answer becomes a quoted string followed by a space. An empty one adds nothing, so
  // only Enter is sent for that field, which accepts the field as it stands.
  auto typed = [](const std::string& text) { return text.empty() ? std::string() : "\"" + text + "\" "; };
  return typed(drive) + "<Enter> " + typed(number) + "<Enter> " + typed(day) + "<Enter> " + typed(month) +
         "<Enter> " + typed(year) + "<Enter> " + (account.empty() ? "" : "<Ctrl-X> " + typed(account) + "<Enter> ");
}

// Delegating to the default constructor copies DARVIK.ENG into the directory first, and the
// company's files are written after it.
DarvikDir::DarvikDir(const test_support::CompanyFixture& company) : DarvikDir() { company.write(dir.path()); }

DarvikDir::DarvikDir() {
  std::filesystem::copy_file(shipped_texts(), dir.file("DARVIK.ENG"),
                             std::filesystem::copy_options::overwrite_existing);
}

test_support::ProgramResult DarvikDir::run(const std::string& keys, bool attributes,
                                           const std::map<std::string, std::string>& environment) const {
  test_support::ProgramRun run = test_support::company_program_run("darvik", dir.path(), keys, attributes);
  run.environment = environment;
  return test_support::run_program(run);
}

test_support::ProgramResult DarvikDir::run_as(const std::vector<std::string>& arguments, const std::string& keys,
                                              const std::map<std::string, std::string>& environment) const {
  test_support::ProgramRun run;
  run.program = "darvik";
  run.arguments = arguments;
  run.directory = dir.path();
  run.keys = keys;
  // Snapshots are set directly here because this run is not built by company_program_run.
  run.snapshot_on_pause = true;
  run.environment = environment;
  return test_support::run_program(run);
}

test_support::CompanyFixture DarvikDir::load(const std::string& number) const {
  return test_support::load_company(dir.path(), number);
}

bool DarvikDir::exists(const std::string& name) const { return std::filesystem::exists(dir.file(name)); }

test_support::Bytes DarvikDir::bytes(const std::string& name) const {
  return test_support::read_file_bytes(dir.file(name));
}

std::vector<test_support::Bytes> DarvikDir::company_bytes(const std::string& number) const {
  std::vector<test_support::Bytes> out;
  // The file names are formed as stem plus number, for example "MASDAT.002", in a fixed order so
  // that two results can be compared element by element.
  for (const char* stem : {"DITTA.", "MASDAT.", "VOSKNA.", "TASSE."}) out.push_back(bytes(stem + number));
  return out;
}

std::vector<std::string> DarvikDir::file_names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name != console::kCompanyLockFile) names.push_back(name);
  }
  // directory_iterator gives no fixed order, so the names are sorted to make two listings
  // comparable with ==.
  std::sort(names.begin(), names.end());
  return names;
}

test_support::Snapshot last_screen(const test_support::ProgramResult& result) {
  const auto shots = test_support::parse_snapshots(result.screens);
  // A run with no snapshots yields a default Snapshot.
  return shots.empty() ? test_support::Snapshot{} : shots.back();
}

bool message_shown(const test_support::ProgramResult& result, const std::string& text) {
  for (const auto& shot : test_support::parse_snapshots(result.screens))
    if (shot.reason == "pause" && shot.text(25, 1, 96).find(text) != std::string::npos) return true;
  return false;
}

std::vector<int> account_numbers(const test_support::CompanyFixture& company) {
  std::vector<int> numbers;
  // When account_count is unset, every account is listed. The loop also stops at the vector's
  // size, so a count larger than the number of records stays in range.
  const int count = company.account_count.value_or(static_cast<int>(company.accounts.size()));
  for (int i = 0; i < count && i < static_cast<int>(company.accounts.size()); ++i)
    numbers.push_back(company.accounts[static_cast<std::size_t>(i)].account_number);
  return numbers;
}

int colour(const test_support::CompanyFixture& company, int k) {
  return records::colour_attribute(company.company, k);
}

}  // namespace darvik_tests
