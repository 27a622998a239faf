// The write-ahead order of the changes of every writer, read off the file
// calls of a real run (TAVIRO_TRACE_IO): the change file's directory synced
// after its creation; each write over a company's file after a synced seal
// (the change file synced, a seal written, synced in turn); a file made
// by the change and renamed after a seal (its decision) named on the disk
// before that seal; every written file synced before the change file is
// removed; the directory synced after that removal; and the renames' own
// rules. Each sync of a change is
// needed: the check is seen to fail with any one of them taken out of the
// trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "io_failures/failure_runs.h"
#include "io_failures/io_trace.h"
#include "io_failures/write_paths.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

namespace fs = std::filesystem;

// Paths as traced, relative to the data directory.
std::string relative(const std::string& path, const std::string& directory) {
  const std::string base = directory + "/";
  return path.rfind(base, 0) == 0 ? path.substr(base.size()) : path;
}

std::vector<std::string> all_findings(const std::vector<TracedEvent>& events, const std::vector<std::string>& existing) {
  std::vector<std::string> findings = write_ahead_findings(events, existing);
  for (auto more : {commit_findings(events), replacement_findings(events)})
    findings.insert(findings.end(), more.begin(), more.end());
  // A closing over a company puts its files aside by the rule of its own.
  if (std::any_of(events.begin(), events.end(), [](const TracedEvent& e) {
        return is_call(e, "rename") && fs::path(e.to).filename().string().rfind("OLD", 0) == 0;
      })) {
    const auto more = aside_findings(events);
    findings.insert(findings.end(), more.begin(), more.end());
  }
  // A sort keeps the chart's copy by the copy's own rule.
  const auto writes = [&](const std::string& path) {
    return std::any_of(events.begin(), events.end(),
                       [&](const TracedEvent& e) { return is_call(e, "write") && e.path == path; });
  };
  if (writes("MASTMP.001.new") && writes("MASDAT.001")) {
    const auto more = safety_copy_findings(events, "MASTMP.001", "MASDAT.001");
    findings.insert(findings.end(), more.begin(), more.end());
  }
  return findings;
}

void check_write_ahead(const WritePath& path) {
  test_support::TempDir dir;
  auto environment = path.prepare(dir.path());
  std::vector<std::string> existing;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
    if (entry.is_regular_file()) existing.push_back(relative(entry.path().string(), dir.path()));
  environment["TAVIRO_TRACE_IO"] = "1";
  const auto result =
      test_support::run_program(failure_run(path.program, path.arguments, dir.path(), path.keys, environment, ""));
  std::vector<TracedEvent> events = traced_events(result.events);
  for (TracedEvent& e : events) {
    e.path = relative(e.path, dir.path());
    e.to = relative(e.to, dir.path());
  }
  for (const std::string& finding : all_findings(events, existing)) ADD_FAILURE() << path.name << ": " << finding;

  // The syncs from the first write of a change file to the sync after its
  // removal, each taken out in turn.
  std::size_t first = events.size(), last = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const TracedEvent& e = events[i];
    if (e.what != "io" || fs::path(e.path).filename().string().rfind("CHANGE.", 0) != 0) continue;
    if (is_call(e, "write")) first = std::min(first, i);
    if (is_call(e, "remove")) {
      last = i;
      while (last + 1 < events.size() && !is_call(events[last + 1], "sync")) ++last;
      ++last;
    }
  }
  ASSERT_LT(first, last) << path.name << ": no change";
  int taken_out = 0;
  for (std::size_t i = first; i <= last && i < events.size(); ++i) {
    if (!is_call(events[i], "sync")) continue;
    std::vector<TracedEvent> without = events;
    without.erase(without.begin() + static_cast<long>(i));
    ++taken_out;
    EXPECT_FALSE(all_findings(without, existing).empty())
        << path.name << ": the sync of " << events[i].path << " (call " << i << ") taken out, and no rule missed it";
  }
  EXPECT_GT(taken_out, 0) << path.name;
  if (::testing::Test::HasFailure()) {
    std::string trace;
    for (std::size_t i = 0; i < events.size(); ++i)
      if (events[i].what == "io" && events[i].call != "read")
        trace += std::to_string(i) + " " + events[i].call + " " + events[i].path + " " + events[i].to + "\n";
    ADD_FAILURE() << path.name << ": the file calls but reads\n" << trace;
  }
}

TEST(WriteAheadOrder, Posting) { check_write_ahead(posting_path()); }
TEST(WriteAheadOrder, Correction) { check_write_ahead(correction_path()); }
TEST(WriteAheadOrder, ImportOverwriting) { check_write_ahead(import_path("convert import, overwrite", "N")); }
TEST(WriteAheadOrder, ImportAppending) { check_write_ahead(import_path("convert import, append", "Y")); }
TEST(WriteAheadOrder, ChartSortByNumber) { check_write_ahead(chart_sort_path("voridi sort by number", "n")); }
TEST(WriteAheadOrder, ClosingOverACompany) {
  check_write_ahead(closing_path("darvik closing over a company", "C", true));
}
TEST(WriteAheadOrder, ClosingIntoANewCompanyOnAnotherDrive) {
  check_write_ahead(closing_path("darvik closing into a new company", "D", false));
}
TEST(WriteAheadOrder, Widening) { check_write_ahead(widening_path()); }

}  // namespace
}  // namespace io_failures
