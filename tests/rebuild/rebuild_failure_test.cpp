// A rebuild cut short, by a kill or by a write the system refuses, leaves
// files that the next rebuild turns into exactly what an undisturbed
// rebuild gives; a refused write is reported and changes nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "rebuild/fespo_run.h"
#include "rebuild/generated_company.h"
#include "rebuild/reference_rebuild.h"
#include "support/program_run.h"

namespace {

using test_support::CompanyFixture;
using test_support::TempDir;

// 40000 entries over 400 accounts, 3 percent one-sided. Every seventh entry gets next_debit equal
// to its own zero-based index (index 14 gets 14). With dropped entries, indices that are multiples
// of both 7 and 1000 (0, 7000, ..., 35000, six in all) get zero amounts. The archive state is set
// to accounts_corrected.
CompanyFixture damaged_company(bool with_dropped_entries) {
  company_generator::GeneratorOptions options;
  options.accounts = 400;
  options.entries = 40000;
  options.one_sided_percent = 3;
  CompanyFixture company = rebuild_tests::generated_fixture(options);
  for (std::size_t i = 0; i < company.entries.size(); i += 7) {
    company.entries[i].next_debit = static_cast<std::int32_t>(i);  // stale links everywhere
    if (with_dropped_entries && i % 1000 == 0)
      company.entries[i].amount = company.entries[i].debit_side_amount = company.entries[i].credit_side_amount = 0;
  }
  company.journal_header.archive_state = records::ArchiveState::accounts_corrected;
  return company;
}

// The raw waitpid status is returned undecoded; both callers here discard it.
int wait_for(int pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// Each variant gets expected bytes from the reference rebuild and a timed undisturbed run. Then
// eight runs are killed at fractions of that time, and each is followed by a fresh rebuild that
// must reach the expected bytes.
TEST(RebuildInterrupted, ASecondRebuildRepairsWhatAKillLeft) {
  for (bool moved : {true, false}) {
    const CompanyFixture company = damaged_company(moved);
    TempDir reference;
    company.write(reference.path());
    ASSERT_EQ(rebuild_tests::reference_rebuild(reference.path()), rebuild_tests::ReferenceResult::rebuilt);
    const auto expected = rebuild_tests::read_company_bytes(reference.path());

    // How long an undisturbed run takes.
    TempDir timing;
    company.write(timing.path());
    rebuild_tests::install_fespo_texts(timing);
    const auto start = std::chrono::steady_clock::now();
    wait_for(rebuild_tests::start_fespo(timing, "\"1\" \"0\""));
    const auto full_run = std::chrono::steady_clock::now() - start;
    // The timed run itself must equal the reference, or the repaired runs below would have nothing
    // sound to be compared with.
    ASSERT_TRUE(rebuild_tests::read_company_bytes(timing.path()) == expected);

    for (int k = 1; k <= 8; ++k) {
      TempDir dir;
      company.write(dir.path());
      rebuild_tests::install_fespo_texts(dir);
      const int pid = rebuild_tests::start_fespo(dir, "\"1\" \"0\"");
      // With a full run of 9 s, the kills fall at 1 s, 2 s, ..., 8 s.
      std::this_thread::sleep_for(full_run * k / 9);
      // SIGKILL cannot be caught, so the program gets no chance to tidy its files.
      kill(pid, SIGKILL);
      wait_for(pid);
      const auto again = rebuild_tests::run_fespo(dir, "\"1\" \"0\"");
      ASSERT_EQ(again.exit_status, 0);
      EXPECT_TRUE(rebuild_tests::read_company_bytes(dir.path()) == expected)
          << (moved ? "entries moved" : "links in place") << ", killed after " << k << "/9 of a run";
    }
  }
}

// Entry 10 is zeroed and the archive state set to imported before the files are written, so the
// refused write is tried on a journal that is not already rebuilt.
TEST(RebuildInterrupted, ARefusedWriteIsReportedAndChangesNothing) {
  company_generator::GeneratorOptions options;
  options.accounts = 30;
  options.entries = 3000;
  CompanyFixture company = rebuild_tests::generated_fixture(options);
  company.entries[10].amount = company.entries[10].debit_side_amount = company.entries[10].credit_side_amount = 0;
  company.journal_header.archive_state = records::ArchiveState::imported;
  TempDir dir;
  company.write(dir.path());
  rebuild_tests::install_fespo_texts(dir);
  const auto before = rebuild_tests::read_company_bytes(dir.path());

  // Files may grow to 100 blocks at most: the new journal cannot be written.
  test_support::ProgramRun run;
  run.program = "/bin/sh";
  // The shell ignores SIGXFSZ, so an oversized write fails with an error instead of killing the
  // process. It caps file size at 100 blocks, then exec replaces itself with the program named by
  // $0, the built fespo path passed next, with C: 001 ENG as arguments.
  run.arguments = {"-c", "trap '' XFSZ; ulimit -f 100; exec \"$0\" C: 001 ENG", test_support::built_program("fespo")};
  run.directory = dir.path();
  run.keys = "\"1\" \"0\"";
  run.snapshot_on_pause = true;
  const auto result = test_support::run_program(run);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(rebuild_tests::read_company_bytes(dir.path()) == before);
  // No half-written new journal may be left beside the old one.
  EXPECT_FALSE(std::filesystem::exists(dir.file("VOSKNA.001.new")));
  const auto shots = test_support::parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 1u);
  const std::string message = rebuild_tests::fespo_line(72);
  EXPECT_NE(shots[0].text(25, 1, 96).find(message), std::string::npos) << shots[0].text(25, 1, 96);
  // The message comes with exactly one bell.
  EXPECT_EQ(shots[0].bells, 1);
}

}  // namespace
