// The commit of a change whose change file was removed but whose removal
// the directory could not put on the disk (its sync failed): the change is
// done, its writes on the disk and its change file gone as far as the
// program can tell. Every writer says so the same way, "Written, not yet
// safe on disk:" and the change file's name, goes on as after the change,
// and neither undoes it nor says it was not put back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/io_result.h"
#include "io_failures/failure_runs.h"
#include "io_failures/io_trace.h"
#include "io_failures/write_paths.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

bool is_change_file(const std::string& path) { return console::file_name_of(path).rfind("CHANGE.", 0) == 0; }

// A commit of the run: the number of its directory's sync among all syncs,
// and the name of the change file removed before it.
struct Commit {
  long sync = 0;
  std::string change_file;
};

// The commits of a path's run without a failure, from its file calls.
std::vector<Commit> commits_of(const WritePath& path) {
  std::vector<Commit> commits;
  std::string removed;
  long syncs = 0;
  for (const TracedEvent& event : traced_write_run(path)) {
    if (event.what != "io") continue;
    if (is_call(event, "remove")) removed = is_change_file(event.path) ? event.path : "";
    if (!is_call(event, "sync")) continue;
    ++syncs;
    if (!removed.empty() && event.path == traced_directory(removed))
      commits.push_back({syncs, std::string(console::file_name_of(removed))});
    removed.clear();
  }
  return commits;
}

// The files a run leaves and what it showed.
struct Outcome {
  RunView view;
  Files files;
  std::vector<std::string> change_files;  // left below the data directory
};

Outcome run(const WritePath& path, const std::string& fail_io) {
  test_support::TempDir dir;
  Outcome out;
  out.view.result = test_support::run_program(
      failure_run(path.program, path.arguments, dir.path(), path.keys, path.prepare(dir.path()), fail_io));
  out.view.shots = test_support::parse_snapshots(out.view.result.screens);
  out.files = read_files(dir.path(), path.files);
  for (const std::string& name : file_names_below(dir.path()))
    if (is_change_file(name)) out.change_files.push_back(name);
  return out;
}

// Each commit of the path's run in turn: its directory's sync fails.
void check_commits(const WritePath& path) {
  const std::vector<Commit> commits = commits_of(path);
  ASSERT_FALSE(commits.empty()) << path.name << ": no change file is removed";
  const Outcome done = run(path, "");
  for (const Commit& commit : commits) {
    const std::string fail_io = "sync:" + std::to_string(commit.sync);
    SCOPED_TRACE(path.name + " " + fail_io + " after the removal of " + commit.change_file);
    const Outcome failed = run(path, fail_io);
    expect_sound_end(failed.view.result, path.name);
    bool not_safe_said = false;
    std::string shown;
    for (const std::string& row : message_rows(failed.view.result)) {
      shown += "\n" + row;
      // The trial balance's shorter line has no colon.
      if (row.find("Written, not yet safe on disk") != std::string::npos &&
          row.find(" " + commit.change_file) != std::string::npos)
        not_safe_said = true;
      EXPECT_EQ(row.find("Not put back"), std::string::npos) << row;
    }
    EXPECT_TRUE(not_safe_said) << "no message says the change is written, not yet safe on disk:" << shown;
    EXPECT_EQ(changed_files(failed.files, done.files, done.files), "") << "the change is not kept whole";
    EXPECT_TRUE(failed.change_files.empty()) << "a change file is left: " << failed.change_files.front();
    if (path.reported_done) {
      EXPECT_TRUE(path.reported_done(failed.view)) << "the work is not reported done";
    }
  }
}

// One writer of each place that makes a change: the journal program, the
// chart of accounts and its sort, the trial balance's previous-year
// balances, the import in both modes and the widening, the rebuild and the
// settled marks, the closing (the current company's change and the new
// company's on another drive), the creation and the upgrade of a company.
TEST(CommitNotOnDisk, Posting) { check_commits(posting_path()); }
TEST(CommitNotOnDisk, AccountAppended) { check_commits(chart_append_path()); }
TEST(CommitNotOnDisk, SortByNumber) { check_commits(chart_sort_path("voridi sort by number", "n")); }
TEST(CommitNotOnDisk, PreviousYearBalances) { check_commits(previous_year_path()); }
TEST(CommitNotOnDisk, ImportAppending) { check_commits(import_path("convert import, append", "Y")); }
TEST(CommitNotOnDisk, ImportOverwriting) { check_commits(import_path("convert import, overwrite", "N")); }
TEST(CommitNotOnDisk, Widening) { check_commits(widening_path()); }
TEST(CommitNotOnDisk, Rebuild) { check_commits(rebuild_path()); }
TEST(CommitNotOnDisk, SettledMarks) { check_commits(settled_marks_path()); }
TEST(CommitNotOnDisk, Closing) { check_commits(closing_path("darvik closing into a new company", "D", false)); }
TEST(CommitNotOnDisk, CompanyCreation) { check_commits(company_creation_path()); }
TEST(CommitNotOnDisk, Upgrade) { check_commits(upgrade_path()); }

}  // namespace
}  // namespace io_failures
