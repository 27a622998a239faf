// A sort stopped at any moment (the program killed) never loses or doubles
// an entry: the journal holds either its old order or the sorted one, and
// after a rebuild the company is what either a plain rebuild or the whole
// sort would have made it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "rebuild/fespo_run.h"
#include "rebuild/generated_company.h"
#include "support/company_fixture.h"

namespace {

using test_support::CompanyFixture;
using test_support::TempDir;

int wait_for(int pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// The entries 1 to last_index of a journal file without their links, in
// file order.
std::vector<std::string> entries_of(const test_support::Bytes& journal) {
  records::JournalFileHeader header{};
  std::memcpy(&header, journal.data(), sizeof header);
  std::vector<std::string> entries;
  for (int i = 1; i <= header.last_index; ++i) {
    records::JournalRecord entry{};
    std::memcpy(&entry, journal.data() + static_cast<std::size_t>(i) * sizeof entry, sizeof entry);
    entries.push_back(rebuild_tests::entry_without_links(entry));
  }
  return entries;
}

// What a run of the keys makes of the company, undisturbed, and how long
// it takes.
struct Outcome {
  rebuild_tests::CompanyBytes bytes;
  std::vector<std::string> entries;
  std::chrono::steady_clock::duration took{};
};

Outcome undisturbed(const CompanyFixture& company, const std::string& keys) {
  TempDir dir;
  company.write(dir.path());
  rebuild_tests::install_fespo_texts(dir);
  Outcome outcome;
  const auto start = std::chrono::steady_clock::now();
  wait_for(rebuild_tests::start_fespo(dir, keys));
  outcome.took = std::chrono::steady_clock::now() - start;
  outcome.bytes = rebuild_tests::read_company_bytes(dir.path());
  outcome.entries = entries_of(outcome.bytes.journal);
  return outcome;
}

std::vector<std::string> sorted_copy(std::vector<std::string> entries) {
  std::sort(entries.begin(), entries.end());
  return entries;
}

TEST(JournalSortInterrupted, AKilledSortLeavesTheOldOrderOrTheNewOneAndNothingLost) {
  company_generator::GeneratorOptions options;
  options.accounts = 300;
  options.entries = 40000;
  options.one_sided_percent = 3;
  CompanyFixture company = rebuild_tests::generated_fixture(options);
  std::mt19937 random(11);
  std::shuffle(company.entries.begin(), company.entries.end(), random);
  for (std::size_t i = 0; i < company.entries.size(); i += 97) company.entries[i].document_number = 5;
  TempDir original;
  company.write(original.path());
  const std::vector<std::string> old_entries = entries_of(rebuild_tests::read_company_bytes(original.path()).journal);
  const Outcome rebuilt_only = undisturbed(company, "\"1\" \"0\"");
  const std::vector<std::string> old_set = sorted_copy(old_entries);

  for (const char* keys : {"\"2\" <Down> <Enter> \"0\"", "\"6\" \"y\" \"0\""}) {
    undisturbed(company, keys);  // the files cached for the timing
    const Outcome sorted = undisturbed(company, keys);
    ASSERT_NE(sorted.entries, old_entries) << keys;
    ASSERT_EQ(sorted_copy(sorted.entries), old_set) << keys << ": the sort keeps every entry once";

    for (int k = 1; k <= 8; ++k) {
      TempDir dir;
      company.write(dir.path());
      rebuild_tests::install_fespo_texts(dir);
      const int pid = rebuild_tests::start_fespo(dir, keys);
      std::this_thread::sleep_for(sorted.took * k / 9);
      kill(pid, SIGKILL);
      wait_for(pid);

      const std::vector<std::string> left = entries_of(rebuild_tests::read_company_bytes(dir.path()).journal);
      EXPECT_TRUE(left == old_entries || left == sorted.entries)
          << keys << ", killed after " << k << "/9: neither the old order nor the sorted one";
      EXPECT_TRUE(sorted_copy(left) == old_set) << keys << ", killed after " << k << "/9: entries lost or doubled";

      const auto again = rebuild_tests::run_fespo(dir, "\"1\" \"0\"");
      ASSERT_EQ(again.exit_status, 0);
      const auto bytes = rebuild_tests::read_company_bytes(dir.path());
      EXPECT_TRUE(bytes == sorted.bytes || bytes == rebuilt_only.bytes) << keys << ", killed after " << k << "/9";
    }
  }
}

}  // namespace
