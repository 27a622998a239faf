// Every writer of the suite stopped at its file calls in turn, and the
// suite started again (stop_runs.h): one test per writer, so that ctest
// runs them side by side.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/company_change.h"
#include "io_failures/stop_runs.h"
#include "io_failures/write_paths.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

using app::ChangeKind;

StopPath stops(WritePath path, std::initializer_list<ChangeKind> kinds) {
  StopPath p{std::move(path), {}};
  for (ChangeKind kind : kinds) p.kinds.push_back(static_cast<int>(kind));
  return p;
}
StopPath stops(WritePath path, ChangeKind kind) { return stops(std::move(path), {kind}); }

StopPath made_good_by_rebuild(WritePath path, ChangeKind kind) {
  StopPath p = stops(std::move(path), kind);
  p.made_good_by_rebuild = true;
  return p;
}

StopPath closing(const std::string& name, const std::string& drive, bool replacing) {
  StopPath p = stops(closing_path(name, drive, replacing), ChangeKind::closing);
  p.companies.push_back({drive == "C" ? "" : "drive_d", "005"});
  return p;
}

TEST(StoppedWriters, ImportOverwriting) {
  check_stop_path(stops(import_path("convert import, overwrite", "N"), ChangeKind::import));
}
TEST(StoppedWriters, ImportAppending) {
  check_stop_path(stops(import_path("convert import, append", "Y"), ChangeKind::import));
}
TEST(StoppedWriters, ImportOfManyEntries) { check_stop_path(stops(many_entries_import_path(), ChangeKind::import)); }
TEST(StoppedWriters, Widening) { check_stop_path(stops(widening_path(), ChangeKind::widening)); }

TEST(StoppedWriters, ChartSortByNumber) {
  check_stop_path(stops(chart_sort_path("voridi sort by number", "n"), ChangeKind::account_sort));
}
TEST(StoppedWriters, ChartSortByNumberAsText) {
  check_stop_path(stops(chart_sort_path("voridi sort by number as text", "t"), ChangeKind::account_sort));
}
TEST(StoppedWriters, ChartSortByName) {
  check_stop_path(stops(chart_sort_path("voridi sort by name", "m"), ChangeKind::account_sort));
}
TEST(StoppedWriters, TrialBalanceSort) { check_stop_path(stops(trial_balance_sort_path(), ChangeKind::account_sort)); }
TEST(StoppedWriters, ChartAppend) { check_stop_path(stops(chart_append_path(), ChangeKind::account_form)); }
TEST(StoppedWriters, ChartDelete) { check_stop_path(stops(chart_delete_path(), ChangeKind::account_deletion)); }
TEST(StoppedWriters, ChartZeroing) { check_stop_path(stops(chart_zeroing_path(), ChangeKind::totals_zeroing)); }
TEST(StoppedWriters, PreviousYearBalances) {
  check_stop_path(stops(previous_year_path(), ChangeKind::previous_year));
}

TEST(StoppedWriters, Rebuild) { check_stop_path(made_good_by_rebuild(rebuild_path(), ChangeKind::rebuild)); }
TEST(StoppedWriters, DateSort) { check_stop_path(made_good_by_rebuild(date_sort_path(), ChangeKind::journal_sort)); }
TEST(StoppedWriters, StableDateSort) {
  check_stop_path(made_good_by_rebuild(stable_date_sort_path(), ChangeKind::journal_sort));
}
TEST(StoppedWriters, DocumentSort) {
  check_stop_path(made_good_by_rebuild(document_sort_path(), ChangeKind::journal_sort));
}
TEST(StoppedWriters, AccountReplacement) {
  check_stop_path(made_good_by_rebuild(account_replacement_path(), ChangeKind::account_replacement));
}
// The renumbering changes the journal by one rename: no change file, nothing to say.
TEST(StoppedWriters, Renumbering) { check_stop_path(StopPath{renumbering_path(), {}}); }
TEST(StoppedWriters, SettledMarks) { check_stop_path(stops(settled_marks_path(), ChangeKind::settled_marks)); }

// The invoice, then the VAT line the next form offers: two postings.
TEST(StoppedWriters, Posting) { check_stop_path(stops(posting_path(), ChangeKind::posting)); }
TEST(StoppedWriters, LastEntryDeletion) {
  check_stop_path(stops(last_entry_deletion_path(), ChangeKind::entry_deletion));
}
TEST(StoppedWriters, Correction) { check_stop_path(stops(correction_path(), ChangeKind::correction)); }
TEST(StoppedWriters, Insertion) { check_stop_path(stops(insertion_path(), ChangeKind::entry_insertion)); }
// The account made from the form, then the entry posted to it.
TEST(StoppedWriters, AccountMadeDuringEntry) {
  check_stop_path(stops(account_creation_path(), {ChangeKind::account_form, ChangeKind::posting}));
}

TEST(StoppedWriters, ClosingIntoANewCompany) {
  check_stop_path(closing("darvik closing into a new company", "D", false));
}
TEST(StoppedWriters, ClosingOverACompany) { check_stop_path(closing("darvik closing over a company", "C", true)); }

TEST(StoppedWriters, CompanyCreation) {
  check_stop_path(stops(company_creation_path(), ChangeKind::company_creation));
}
TEST(StoppedWriters, UpgradeOfOldFiles) { check_stop_path(stops(upgrade_path(), ChangeKind::upgrade)); }

// A rename that fails once the new files are written is put back; a stop
// while it is put back leaves a change the next start puts back in turn,
// never one it finishes from a half-undone company: the books as before.
TEST(StoppedWriters, AFailedRenameOfAnImportAndAStopWhileItIsPutBackLeaveTheBooksAsBefore) {
  const WritePath path = import_path("convert import, overwrite", "N");
  // The second rename (the new chart into its place) fails; the stops
  // fall on the calls that put the company back after it.
  for (const char* stop : {"rename:3", "remove:1", "remove:2", "remove:3", "sync:8"}) {
    SCOPED_TRACE(stop);
    test_support::TempDir dir;
    auto environment = path.prepare(dir.path());
    std::map<std::string, std::string> before;
    for (const std::string& name : path.files) before[name] = test_support::read_file(dir.file(name));
    environment["TAVIRO_STOP_IO"] = stop;
    const auto stopped =
        test_support::run_program(failure_run(path.program, path.arguments, dir.path(), path.keys, environment, "rename:2"));
    ASSERT_FALSE(ended_by_itself(stopped.exit_status)) << "the run was stopped";
    const auto next = test_support::run_program(
        failure_run(path.program, path.arguments, dir.path(), "\"0\"", {}, ""));
    EXPECT_EQ(next.exit_status, 0) << next.stderr_text;
    for (const std::string& name : path.files) EXPECT_EQ(test_support::read_file(dir.file(name)), before[name]) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.file("CHANGE.001")));
  }
}

}  // namespace
}  // namespace io_failures
