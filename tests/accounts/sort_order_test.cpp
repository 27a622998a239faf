// The account sort by number, as the chart of accounts and the trial
// balance run it, with its file calls traced (TAVIRO_TRACE_IO=1): the
// safety copy MASTMP is on the disk, with its name, before the accounts
// file is first overwritten, and the sorted accounts file is on the disk
// before the copy is removed; and so is the change file that guards it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/voridi_run.h"
#include "io_failures/io_trace.h"
#include "support/program_run.h"
#include "support/shipped_texts.h"
#include "support/temp_dir.h"

namespace {

using io_failures::TracedEvent;

bool is_call(const TracedEvent& e, const char* call, const std::string& path) {
  return e.what == "io" && e.call == call && e.path == path;
}

// The directory of the copy ("./") synced after the copy's last write (it
// is written under its working name and renamed) and before the accounts
// file's first: the copy's name outlasts a power cut from the first
// overwrite on.
std::vector<std::string> copy_name_findings(const std::vector<TracedEvent>& events) {
  long last_copy_write = -1;
  long first_accounts_write = -1;
  for (long i = 0; i < static_cast<long>(events.size()); ++i) {
    const TracedEvent& e = events[static_cast<std::size_t>(i)];
    if (is_call(e, "write", "MASTMP.001.new") && first_accounts_write < 0) last_copy_write = i;
    if (last_copy_write >= 0 && first_accounts_write < 0 && is_call(e, "write", "MASDAT.001")) first_accounts_write = i;
  }
  if (last_copy_write < 0 || first_accounts_write < 0) return {"no copy written before the accounts file"};
  for (long i = last_copy_write + 1; i < first_accounts_write; ++i)
    if (is_call(events[static_cast<std::size_t>(i)], "sync", "./")) return {};
  return {"the accounts file written before the copy's directory was synced"};
}

struct SortRun {
  const char* what;
  const char* program;
  const char* text_file;
  const char* keys;
};

// Runs the sort on five accounts out of order and checks its calls.
void check_sort_order(const SortRun& c) {
  auto company = voridi_tests::company_with_accounts({2000, 1000, 10, 1, 100});
  company.account_header.state_word = records::AccountFileState::accounts_added_or_removed;
  test_support::TempDir dir;
  company.write(dir.path());
  test_support::install_shipped_text(dir, c.text_file);
  test_support::ProgramRun run = test_support::company_program_run(c.program, dir.path(), c.keys);
  run.environment["TAVIRO_TRACE_IO"] = "1";
  const auto result = test_support::run_program(run);
  ASSERT_EQ(result.exit_status, 0) << c.what << "\n" << result.stderr_text;
  EXPECT_NE(voridi_tests::account_numbers(test_support::load_company(dir.path(), "001")).front(), 2000)
      << c.what << ": the accounts are sorted";
  const auto events = io_failures::traced_events(result.events);
  for (const auto& finding : io_failures::safety_copy_findings(events, "MASTMP.001", "MASDAT.001"))
    ADD_FAILURE() << c.what << ": " << finding;
  // The change that guards the chart: its file on the disk before the
  // first write, the chart on the disk before it goes.
  for (const auto& finding : io_failures::safety_copy_findings(events, "CHANGE.001", "MASDAT.001"))
    ADD_FAILURE() << c.what << ": " << finding;
  for (const auto& finding : copy_name_findings(events)) ADD_FAILURE() << c.what << ": " << finding;
  for (const auto& finding : io_failures::replacement_findings(events)) ADD_FAILURE() << c.what << ": " << finding;
}

TEST(AccountSortOrder, ChartOfAccountsByNumber) {
  check_sort_order({"chart of accounts, by number", "voridi", "VORIDI.ENG", "\"7\" \"n\" \"0\""});
  check_sort_order({"chart of accounts, by number as text", "voridi", "VORIDI.ENG", "\"7\" \"t\" \"0\""});
}

TEST(AccountSortOrder, TrialBalanceSortingFirst) {
  check_sort_order({"trial balance, sorting first", "tresk", "TRESK.ENG", "\"3\" <Esc> \"0\""});
}

}  // namespace
