// The change files the writers really leave, stopped right after their
// last guarded write (just before the commit removes the change file), then
// damaged one byte at a time, or cut short at every length, and recovered:
//  - a damaged file is either refused, nothing touched and the file kept,
//    or recovered whole: the books as before the change (put back) or as
//    after it (a decided change completed); never a put-back in part, and
//    never the change file gone over books that are neither;
//  - a file cut short is never refused (no lock-out) nor kept, and wherever
//    the cut leaves the last seal whole, the books come back whole;
//  - a seal pair torn before its sync (its first copy lost, its twin kept)
//    is no damage: the start goes on with the books as before.
// Every byte of the small parts is changed; in a large body a dense spread
// is. The recovery runs in this process on a copy of the stopped directory,
// as every program's start runs it; a sample of the same damage is then
// seen through a real start of the program (its line and its status).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "console/change_file.h"
#include "console/change_recovery.h"
#include "io_failures/failure_runs.h"
#include "io_failures/io_trace.h"
#include "io_failures/write_paths.h"
#include "records/company_files.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

namespace fs = std::filesystem;
using test_support::Bytes;
using test_support::DirectoryFiles;

constexpr int kKilled = 128 + 9;

bool is_change_file(const std::string& name) { return name.rfind("CHANGE.", 0) == 0; }

// The books a change may touch: every file of the directory but the change
// files, the programs' logs and the lock.
std::map<std::string, std::string> books(const DirectoryFiles& files) {
  std::map<std::string, std::string> out;
  for (const auto& [name, bytes] : files)
    if (!is_change_file(name) && name != "CRON.TAB" && name != "COMPANY.LCK") out[name] = bytes;
  return out;
}

// A writer run from the same start four times: without a stop (the books
// after it), stopped just before its last change file is removed (what the
// recovery gets), and stopped just before that change file is made (the
// books before the change; a run may make changes before it).
struct StoppedWriter {
  WritePath path;
  DirectoryFiles before, after, stopped;
  std::map<std::string, std::string> environment;
  std::vector<std::string> change_files;  // in the stopped directory
  // The last change file made, and the sync (counted among all of the
  // run's) that puts its first seal pair on the disk.
  std::string last_change;
  long first_pair_sync = 0;
};

// The files of a run of the path stopped before its call `stop` ("remove:3").
DirectoryFiles stopped_run(const WritePath& path, const std::string& stop,
                           std::map<std::string, std::string>* environment = nullptr) {
  test_support::TempDir dir;
  auto e = path.prepare(dir.path());
  if (environment) *environment = e;
  e["TAVIRO_STOP_IO"] = stop;
  const auto killed = test_support::run_program(failure_run(path.program, path.arguments, dir.path(), path.keys, e, ""));
  EXPECT_EQ(killed.exit_status, kKilled) << path.name << " stopped at " << stop;
  return test_support::directory_files(dir.path());
}

StoppedWriter stop_writer(const WritePath& path) {
  StoppedWriter w{path, {}, {}, {}, {}, {}, {}, 0};
  test_support::TempDir traced;
  auto environment = path.prepare(traced.path());
  environment["TAVIRO_TRACE_IO"] = "1";
  const auto run =
      test_support::run_program(failure_run(path.program, path.arguments, traced.path(), path.keys, environment, ""));
  w.after = test_support::directory_files(traced.path());
  // The last change file's removal among the removals, and its making (the
  // last open of it before) among the opens.
  long removals = 0, opens = 0, syncs = 0, removal = 0, making = 0;
  std::map<std::string, long> made_at;
  std::map<std::string, std::vector<std::string>> calls;  // of each change file, from its making on
  std::map<std::string, long> pair_synced;  // the first sync of a seal pair of each change file
  for (const TracedEvent& e : traced_events(run.events)) {
    const bool change = is_change_file(fs::path(e.path).filename().string());
    if (is_call(e, "sync")) ++syncs;
    if (change && (is_call(e, "write") || is_call(e, "sync"))) {
      std::vector<std::string>& c = calls[e.path];
      // A pair's sync: after the write of the pair, after the sync of the
      // parts before it.
      if (is_call(e, "sync") && c.size() >= 2 && c[c.size() - 1] == "write" && c[c.size() - 2] == "sync" &&
          !pair_synced.count(e.path))
        pair_synced[e.path] = syncs;
      c.push_back(e.call);
    }
    if (is_call(e, "open")) {
      ++opens;
      if (change) {
        made_at[e.path] = opens;
        calls.erase(e.path);
        pair_synced.erase(e.path);
      }
    }
    if (!is_call(e, "remove")) continue;
    ++removals;
    if (change) {
      removal = removals;
      making = made_at[e.path];
      w.last_change = fs::path(e.path).filename().string();
      w.first_pair_sync = pair_synced[e.path];
    }
  }
  EXPECT_GT(removal, 0) << path.name << ": no change file was removed";
  EXPECT_GT(making, 0) << path.name << ": no change file was made";
  if (removal == 0 || making == 0) return w;
  w.before = stopped_run(path, "open:" + std::to_string(making));
  w.stopped = stopped_run(path, "remove:" + std::to_string(removal), &w.environment);
  for (const auto& [name, bytes] : w.stopped)
    if (is_change_file(name)) w.change_files.push_back(name);
  EXPECT_FALSE(w.change_files.empty()) << path.name;
  return w;
}

// The places of a change file's parts: [start, end) of each.
std::vector<std::pair<long, long>> parts_of(const std::string& file) {
  std::vector<std::pair<long, long>> parts;
  const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
  for (long at = 0; at + static_cast<long>(console::kChangePartHead) <= static_cast<long>(file.size());) {
    const long end = at + static_cast<long>(console::kChangePartHead + console::kChangePartTail +
                                            console::get_u64(bytes + at + 8));
    parts.emplace_back(at, end);
    at = end;
  }
  return parts;
}

// The bytes changed in turn: all of each head and tail and of a small
// body; in a large body its first and last bytes and a dense spread.
std::vector<long> damaged_bytes(const std::string& file) {
  std::vector<long> at;
  for (const auto& [start, end] : parts_of(file)) {
    const long body = start + static_cast<long>(console::kChangePartHead);
    const long tail = end - static_cast<long>(console::kChangePartTail);
    for (long b = start; b < end; ++b) {
      const bool edge = b < body + 64 || b >= tail - 64;
      if (tail - body <= 4096 || edge || (b - body) % 97 == 0) at.push_back(b);
    }
  }
  return at;
}

// Where a cut leaves the first copy of the last seal whole: from there on
// the cut file says that everything was relied on, as the stopped files
// are (a cut before it stands for a stop before the last writes, which the
// stopped files have made all the same).
long end_of_last_seal(const std::string& file) {
  const auto parts = parts_of(file);
  return parts.size() >= 2 ? parts[parts.size() - 2].second : static_cast<long>(file.size());
}

void lay_out(const std::string& directory, const DirectoryFiles& files) {
  for (const auto& [name, bytes] : files) test_support::write_file(directory + "/" + name, bytes);
}

// Runs the recovery of every change file of the directory as a start does,
// in the directory; the outcome of `subject`'s.
console::ChangeRecovery::Outcome recover_in(const std::string& directory, const std::vector<std::string>& changes,
                                            const std::string& subject) {
  const fs::path back = fs::current_path();
  fs::current_path(directory);
  console::ChangeRecovery::Outcome outcome = console::ChangeRecovery::Outcome::none;
  for (const std::string& change : changes) {
    const std::string number = change.substr(std::string("CHANGE.").size());
    const console::ChangeScope scope(records::company_change_paths("C:", number));
    const auto recovered = console::recover_change(change, scope);
    if (change == subject) outcome = recovered.outcome;
  }
  fs::current_path(back);
  return outcome;
}

std::string outcome_name(console::ChangeRecovery::Outcome outcome) {
  using O = console::ChangeRecovery::Outcome;
  switch (outcome) {
    case O::none: return "nothing found";
    case O::undone: return "put back";
    case O::finished: return "completed";
    case O::not_put_back: return "not put back";
    case O::refused: return "refused";
  }
  return "?";
}

// What a recovery of damaged files may leave: refused with nothing
// touched, or the books whole as before or after the change.
std::string judge_damage(const StoppedWriter& w, const DirectoryFiles& damaged, const std::string& directory,
                         console::ChangeRecovery::Outcome outcome) {
  using O = console::ChangeRecovery::Outcome;
  const DirectoryFiles now = test_support::directory_files(directory);
  if (outcome == O::refused) return now == damaged ? "" : "refused, but files were touched";
  const bool change_left = std::any_of(now.begin(), now.end(), [](const auto& f) { return is_change_file(f.first); });
  if (outcome == O::undone && books(now) == books(w.before) && !change_left) return "";
  if (outcome == O::finished && books(now) == books(w.after) && !change_left) return "";
  return outcome_name(outcome) + (change_left ? ", change file kept" : ", change file gone") +
         (books(now) == books(w.before)  ? ", books as before"
          : books(now) == books(w.after) ? ", books as after"
                                         : ", books neither as before nor as after");
}

void check_damage(const StoppedWriter& w) {
  for (const std::string& subject : w.change_files) {
    const std::string& whole = w.stopped.at(subject);
    int checked = 0;
    for (long at : damaged_bytes(whole)) {
      DirectoryFiles damaged = w.stopped;
      std::string& bytes = damaged[subject];
      bytes[static_cast<std::size_t>(at)] = static_cast<char>(bytes[static_cast<std::size_t>(at)] ^ (at % 2 ? 0x80 : 0x01));
      test_support::TempDir dir;
      lay_out(dir.path(), damaged);
      const auto outcome = recover_in(dir.path(), w.change_files, subject);
      const std::string finding = judge_damage(w, damaged, dir.path(), outcome);
      EXPECT_EQ(finding, "") << w.path.name << ": " << subject << " byte " << at << " of " << whole.size();
      ++checked;
    }
    std::cout << w.path.name << ": " << subject << " " << whole.size() << " bytes in " << parts_of(whole).size()
              << " parts, " << checked << " bytes damaged in turn\n";
  }
}

void check_cuts(const StoppedWriter& w) {
  using O = console::ChangeRecovery::Outcome;
  for (const std::string& subject : w.change_files) {
    const std::string& whole = w.stopped.at(subject);
    const long kept_whole = end_of_last_seal(whole);
    const long size = static_cast<long>(whole.size());
    for (long length = 0; length < size; length += (size <= 8192 || length + 64 >= kept_whole) ? 1 : 61) {
      DirectoryFiles cut = w.stopped;
      cut[subject].resize(static_cast<std::size_t>(length));
      test_support::TempDir dir;
      lay_out(dir.path(), cut);
      const auto outcome = recover_in(dir.path(), w.change_files, subject);
      const DirectoryFiles now = test_support::directory_files(dir.path());
      EXPECT_TRUE(outcome != O::refused && outcome != O::not_put_back)
          << w.path.name << ": " << subject << " cut at " << length << ": " << outcome_name(outcome);
      EXPECT_FALSE(now.count(subject)) << w.path.name << ": " << subject << " cut at " << length << " kept";
      if (length >= kept_whole) {
        EXPECT_TRUE(books(now) == books(outcome == O::finished ? w.after : w.before))
            << w.path.name << ": " << subject << " cut at " << length << ": " << outcome_name(outcome);
      }
    }
  }
}

// A sample of the damage seen through a real start of the path's program:
// one byte of each part's head and one of its body or tail.
void check_starts(const StoppedWriter& w) {
  for (const std::string& subject : w.change_files) {
    const std::string& whole = w.stopped.at(subject);
    const std::string number = subject.substr(std::string("CHANGE.").size());
    for (const auto& [start, end] : parts_of(whole)) {
      for (long at : {start + 9, (start + static_cast<long>(console::kChangePartHead) + end) / 2}) {
        DirectoryFiles damaged = w.stopped;
        damaged[subject][static_cast<std::size_t>(at)] ^= 0x04;
        test_support::TempDir dir;
        lay_out(dir.path(), damaged);
        std::vector<std::string> arguments = w.path.arguments;
        if (arguments.size() == 3) arguments[1] = number;
        auto run = failure_run(w.path.program, arguments, dir.path(), "\"0\"", w.environment, "");
        const auto result = test_support::run_program(run);
        const DirectoryFiles now = test_support::directory_files(dir.path());
        const RunView view{result, test_support::parse_snapshots(result.screens)};
        bool refused_line = false, put_back_line = false, completed_line = false;
        for (const auto& shot : view.shots) {
          const std::string row = shot.text(25);
          refused_line = refused_line || row.find("Cannot be trusted, kept: " + subject) != std::string::npos;
          put_back_line = put_back_line || row.find("Not finished, put back:") != std::string::npos;
          completed_line = completed_line || row.find("Not finished, completed:") != std::string::npos;
        }
        const std::string where = w.path.name + ": " + subject + " byte " + std::to_string(at) + " (part at " +
                                  std::to_string(start) + ")";
        if (refused_line) {
          EXPECT_EQ(result.exit_status, 255) << where;
          EXPECT_TRUE(books(now) == books(damaged) && now.count(subject) && now.at(subject) == damaged.at(subject))
              << where << ": refused, files touched";
        } else if (put_back_line) {
          EXPECT_TRUE(books(now) == books(w.before)) << where << ": put back, books not as before";
        } else {
          EXPECT_TRUE(completed_line) << where << ": no line about the change";
          EXPECT_TRUE(books(now) == books(w.after)) << where << ": completed, books not as after";
        }
      }
    }
  }
}

// The writer stopped at the sync of its last change's first seal pair,
// the pair's write torn as a power cut may leave it: its first copy lost
// (zeros, or cut at a sector boundary inside it) and its twin kept. Nothing
// was relied on yet: the start goes on, and the books are as before.
void check_torn_pair(const StoppedWriter& w) {
  ASSERT_GT(w.first_pair_sync, 0) << w.path.name << ": no seal pair synced";
  std::map<std::string, std::string> environment;
  const DirectoryFiles stopped = stopped_run(w.path, "sync:" + std::to_string(w.first_pair_sync), &environment);
  ASSERT_TRUE(stopped.count(w.last_change)) << w.path.name;
  const std::string& whole = stopped.at(w.last_change);
  const long seal = static_cast<long>(console::kSealPart);
  const long pair = static_cast<long>(whole.size()) - 2 * seal;
  ASSERT_GE(pair, 0);
  const std::string number = w.last_change.substr(std::string("CHANGE.").size());
  const std::pair<const char*, std::pair<long, long>> tears[] = {
      {"its first copy zeros", {0, seal}},
      {"its first 8 bytes zeros", {0, 8}},
      {"its first copy's last 16 bytes zeros", {seal - 16, seal}},
  };
  for (const auto& [what, range] : tears) {
    DirectoryFiles torn = stopped;
    std::fill(torn[w.last_change].begin() + pair + range.first, torn[w.last_change].begin() + pair + range.second, '\0');
    test_support::TempDir dir;
    lay_out(dir.path(), torn);
    std::vector<std::string> arguments = w.path.arguments;
    if (arguments.size() == 3) arguments[1] = number;
    const auto result =
        test_support::run_program(failure_run(w.path.program, arguments, dir.path(), "\"0\"", environment, ""));
    const DirectoryFiles now = test_support::directory_files(dir.path());
    const std::string where = w.path.name + ": " + w.last_change + " with " + what;
    EXPECT_EQ(result.exit_status, 0) << where;
    EXPECT_FALSE(now.count(w.last_change)) << where << ": the change file was kept";
    EXPECT_TRUE(books(now) == books(w.before)) << where << ": books not as before";
  }
}

void check_writer(const WritePath& path) {
  const StoppedWriter w = stop_writer(path);
  if (::testing::Test::HasFailure()) return;
  check_damage(w);
  check_cuts(w);
  check_starts(w);
  check_torn_pair(w);
}

TEST(ChangeFileDamage, Posting) { check_writer(posting_path()); }
TEST(ChangeFileDamage, Correction) { check_writer(correction_path()); }
TEST(ChangeFileDamage, ImportOverwriting) { check_writer(import_path("convert import, overwrite", "N")); }
TEST(ChangeFileDamage, ImportAppending) { check_writer(import_path("convert import, append", "Y")); }
TEST(ChangeFileDamage, ChartSortByNumber) { check_writer(chart_sort_path("voridi sort by number", "n")); }
TEST(ChangeFileDamage, ClosingOverACompany) { check_writer(closing_path("darvik closing over a company", "C", true)); }

}  // namespace
}  // namespace io_failures
