/*
 * Checks a company written by a closing against its own journal and against what the rebuild
 * program makes of it. total_differences reads the per-account offsets that baseline_of derives
 * from the company. rebuild_company runs the rebuild program on the company's directory and loads
 * the files it leaves, which rebuild_differences then compares byte for byte with the closed
 * company. The closed company has to be loaded before rebuild_company runs, because the rebuild
 * works on the same files.
 */
#include "closing/new_year_checks.h"

#include <cstring>
#include <filesystem>

#include "support/invariants.h"
#include "support/program_run.h"

namespace darvik_tests {

std::string total_differences(const test_support::CompanyFixture& company) {
  std::string out;
  // An offset is the gap between an account's stored totals and the sums of its entries. Four
  // zeros means the account matches, so it adds no line.
  for (const auto& [number, offset] : test_support::baseline_of(company).accounts) {
    if (offset.debit_total == 0 && offset.credit_total == 0 && offset.debit_total_cur == 0 &&
        offset.credit_total_cur == 0)
      continue;
    out += "account " + std::to_string(number) + ": totals differ from its entries by " +
           std::to_string(offset.debit_total) + " " + std::to_string(offset.credit_total) + " " +
           std::to_string(offset.debit_total_cur) + " " + std::to_string(offset.credit_total_cur) + "\n";
  }
  return out;
}

test_support::CompanyFixture rebuild_company(const std::string& directory, const std::string& number) {
  const std::string texts = directory + "/FESPO.ENG";
  // The rebuild program reads its texts from the company's directory. The suite's copy is put
  // there only when none exists, so a file already there is kept.
  if (!std::filesystem::exists(texts))
    std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/data/FESPO.ENG", texts);
  test_support::ProgramRun fespo;
  fespo.program = "fespo";
  fespo.arguments = {"C:", number, "ENG"};
  fespo.directory = directory;
  // Item 1 runs one rebuild, then 0 leaves the program.
  fespo.keys = "\"1\" \"0\"";
  const auto result = test_support::run_program(fespo);
  // A failed run throws, so no comparison is made on the files of a rebuild that did not finish.
  if (result.exit_status != 0) throw std::runtime_error("the rebuild ended with " + std::to_string(result.exit_status));
  return test_support::load_company(directory, number);
}

std::string rebuild_differences(const test_support::CompanyFixture& closed,
                                const test_support::CompanyFixture& rebuilt) {
  std::string out;
  if (closed.accounts.size() != rebuilt.accounts.size()) out += "the number of account records differs\n";
  for (std::size_t i = 0; i < closed.accounts.size() && i < rebuilt.accounts.size(); ++i) {
    records::AccountRecord a = closed.accounts[i];
    records::AccountRecord b = rebuilt.accounts[i];
    // The last dates are cleared in both copies because the rebuild sets them from the journal.
    // Everything else in the record must match byte for byte.
    for (records::AccountRecord* r : {&a, &b}) r->last_debit_date = r->last_credit_date = 0;
    if (std::memcmp(&a, &b, sizeof a) != 0)
      out += "account " + std::to_string(closed.accounts[i].account_number) + " changed\n";
  }
  if (std::memcmp(closed.account_header.monthly_movement, rebuilt.account_header.monthly_movement,
                  sizeof closed.account_header.monthly_movement) != 0)
    out += "the suspense month figures changed\n";
  if (std::memcmp(&closed.journal_header, &rebuilt.journal_header, sizeof closed.journal_header) != 0)
    out += "the journal header changed\n";
  const int last = closed.journal_header.last_index;
  // Entries are compared only below last_index and only where both lists hold them, so a shorter
  // list ends the loop instead of being read past.
  for (int n = 0; n < last && n < static_cast<int>(closed.entries.size()) &&
                  n < static_cast<int>(rebuilt.entries.size());
       ++n) {
    records::JournalRecord a = closed.entries[static_cast<std::size_t>(n)];
    records::JournalRecord b = rebuilt.entries[static_cast<std::size_t>(n)];
    for (records::JournalRecord* e : {&a, &b}) {
      // A side with account 0 has its links cleared in both copies, since those links form the
      // suspense chain that the rebuild sets from the journal.
      if (e->debit_account == 0) e->prev_debit = e->next_debit = 0;
      if (e->credit_account == 0) e->prev_credit = e->next_credit = 0;
    }
    if (std::memcmp(&a, &b, sizeof a) != 0) out += "entry " + std::to_string(n + 1) + " changed\n";
  }
  test_support::InvariantOptions linked;
  // The rebuilt company is checked with its suspense chain expected to be linked.
  linked.suspense_chain = test_support::SuspenseChain::linked;
  out += test_support::invariant_report(rebuilt, test_support::baseline_of(rebuilt), linked);
  return out;
}

}  // namespace darvik_tests
