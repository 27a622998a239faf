#include "io_failures/stop_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <stdexcept>
#include <tuple>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "io_failures/io_trace.h"
#include "records/journal_record.h"
#include "support/program_run.h"
#include "support/shipped_texts.h"
#include "support/temp_dir.h"

namespace io_failures {

namespace fs = std::filesystem;

namespace {

constexpr int kKilled = 128 + 9;
constexpr int kTimeoutSeconds = 60;

// The programs whose start-up is the next start, one after the other.
const std::vector<std::string> kNextStarts = {"vosk",   "voridi", "tresk",   "quorvent", "conti",  "lumbra",
                                              "fespo",  "convert", "darvik", "dazezid",  "plomet"};

const std::vector<std::string> kTextFiles = {"VOSK.ENG",   "VORIDI.ENG", "TRESK.ENG",   "QUORVENT.ENG",
                                             "ZIZEZ.ENG",  "LUMBRA.ENG", "FESPO.ENG",   "CONVERT.ENG",
                                             "DARVIK.ENG", "DAZEZID.ENG", "PLOMET.ENG"};

std::string text_file_of(const std::string& program) {
  if (program == "conti") return "ZIZEZ.ENG";
  std::string name;
  for (char c : program) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name + ".ENG";
}

// The lines about a change that did not finish in a program's text file,
// and the names of the kinds of change.
struct ChangeLines {
  std::string put_back, completed, rebuild_needed, not_put_back;
  std::vector<std::string> kind_names;
};

ChangeLines change_lines(const std::string& program, const std::vector<int>& kinds) {
  const std::string file = text_file_of(program);
  int first = -1;
  for (int n = 0; n < 260 && first < 0; ++n)
    if (test_support::shipped_text_line(file, n) == "Not finished, put back:") first = n;
  if (first < 0) throw std::runtime_error("no lines about unfinished changes in " + file);
  ChangeLines lines{test_support::shipped_text_line(file, first), test_support::shipped_text_line(file, first + 1),
                    test_support::shipped_text_line(file, first + 2), test_support::shipped_text_line(file, first + 3),
                    {}};
  for (int kind : kinds) lines.kind_names.push_back(test_support::shipped_text_line(file, first + 3 + kind));
  return lines;
}

bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string company_directory(const std::string& data, const RepairableCompany& company) {
  return company.directory.empty() ? data : data + "/" + company.directory;
}

std::string prefix_of(const RepairableCompany& company) { return company.directory.empty() ? "C:" : "D:"; }

// A stop: the kind of call and its number among the calls of that kind,
// and how many changes had been committed (their change files removed)
// before it.
struct Stop {
  std::string call;
  long number;
  std::size_t committed = 0;
  std::string setting() const { return call + ":" + std::to_string(number); }
  bool operator<(const Stop& other) const { return std::tie(call, number) < std::tie(other.call, other.number); }
};

bool changes_disk(const std::string& call) {
  return call == "open" || call == "write" || call == "rename" || call == "remove" || call == "sync";
}

bool removes_change_file(const TracedEvent& e) {
  return e.what == "io" && e.call == "remove" && std::string(fs::path(e.path).filename()).rfind("CHANGE.", 0) == 0;
}

// The calls of a path's program in order, each as the stop before it.
std::vector<Stop> calls_of(const std::vector<TracedEvent>& events, const std::string& program) {
  std::vector<Stop> calls;
  std::map<std::string, long> numbers;
  std::size_t committed = 0;
  for (const TracedEvent& e : events) {
    if (e.what != "io" || e.program != program) continue;
    calls.push_back({e.call, ++numbers[e.call], committed});
    if (removes_change_file(e)) ++committed;
  }
  return calls;
}

// The stops of a path: from the call before its first write, rename or
// remove on (before it nothing has changed), every call that changes the
// disk, or past `limit` of them the first and last, each sync and rename
// with the call after it, and a spread.
std::vector<Stop> choose_stops(const std::vector<Stop>& all, std::size_t limit) {
  std::size_t from = 0;
  while (from < all.size() && all[from].call != "write" && all[from].call != "rename" && all[from].call != "remove")
    ++from;
  if (from > 0) --from;
  std::vector<Stop> calls;
  for (std::size_t i = from; i < all.size(); ++i)
    if (changes_disk(all[i].call)) calls.push_back(all[i]);
  if (calls.size() <= limit) return calls;
  std::set<Stop> chosen;
  const std::size_t ends = limit / 4;
  for (std::size_t i = 0; i < ends; ++i) {
    chosen.insert(calls[i]);
    chosen.insert(calls[calls.size() - 1 - i]);
  }
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].call != "sync" && calls[i].call != "rename") continue;
    chosen.insert(calls[i]);
    if (i + 1 < calls.size()) chosen.insert(calls[i + 1]);
  }
  const std::size_t spread = limit / 4;
  for (std::size_t k = 1; k <= spread; ++k) chosen.insert(calls[k * (calls.size() - 1) / (spread + 1)]);
  return {chosen.begin(), chosen.end()};
}

// What one start of the suite said of a change it found: the message of
// its outcome (empty when none).
struct StartSaid {
  std::string message;
  int status = 0;
};

std::vector<std::string> bell_messages(const test_support::ProgramResult& result) {
  std::vector<std::string> messages;
  for (const auto& shot : test_support::parse_snapshots(result.screens)) {
    if (shot.reason != "bell") continue;
    std::string text = shot.text(25, 41, 96);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    messages.push_back(text);
  }
  return messages;
}

class StopChecker {
 public:
  explicit StopChecker(const StopPath& p) : p_(p) {}

  bool clean_run() {
    test_support::TempDir dir;
    auto environment = prepare(dir.path());
    before_ = read_files(dir.path(), p_.path.files);
    names_before_ = file_names_below(dir.path());
    environment["TAVIRO_TRACE_IO"] = "1";
    const auto run = failure_run(p_.path.program, p_.path.arguments, dir.path(), p_.path.keys, environment, "");
    const auto result = test_support::run_program(run);
    EXPECT_TRUE(ended_by_itself(result.exit_status)) << p_.path.name << ": the run without a stop ended with "
                                                     << result.exit_status << "\n" << result.stderr_text;
    done_ = read_files(dir.path(), p_.path.files);
    EXPECT_NE(done_, before_) << p_.path.name << ": the run without a stop changes no file";
    const std::vector<TracedEvent> events = traced_events(result.events);
    // Every commit on the disk before anything relies on it.
    for (const std::string& finding : commit_findings(events)) ADD_FAILURE() << p_.path.name << ": " << finding;
    const std::vector<Stop> all = calls_of(events, console_name());
    stops_ = choose_stops(all, p_.every_stop_up_to);
    // The files as each change committed left them: the path stopped at
    // the call after each change file's removal.
    states_ = {before_};
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
      if (all[i + 1].committed > all[i].committed) states_.push_back(files_stopped_before(all[i + 1]));
    if (states_.back() != done_) states_.push_back(done_);
    return !testing::Test::HasFailure();
  }

  Files files_stopped_before(const Stop& stop) const {
    test_support::TempDir dir;
    const auto environment = prepare(dir.path());
    auto run = failure_run(p_.path.program, p_.path.arguments, dir.path(), p_.path.keys, environment, "");
    run.environment["TAVIRO_STOP_IO"] = stop.setting();
    static_cast<void>(test_support::run_program(run));
    return read_files(dir.path(), p_.path.files);
  }

  void check_stops() {
    for (std::size_t i = 0; i < stops_.size(); ++i) check_stop(stops_[i], i);
    std::cout << "[io-stop] " << p_.path.name << ": " << reached_ << " stops of " << stops_.size() << " chosen, "
              << said_ << " found by the next start" << std::endl;
  }

 private:
  // The name the program's events carry.
  std::string console_name() const { return p_.path.program; }

  // The path's directory with every program's text file, also on the
  // drives of the companies (a program that reads its text file from its
  // company's drive finds it there).
  std::map<std::string, std::string> prepare(const std::string& directory) const {
    auto environment = p_.path.prepare(directory);
    for (const std::string& file : kTextFiles) {
      install_text(directory, file);
      for (const RepairableCompany& company : p_.companies)
        if (!company.directory.empty()) install_text(company_directory(directory, company), file);
    }
    return environment;
  }

  // The next start on each company: a program in turn, ended at once.
  std::vector<StartSaid> start_again(const std::string& data, const std::map<std::string, std::string>& environment,
                                     std::size_t turn, std::vector<std::string>& programs) {
    std::vector<StartSaid> said;
    for (std::size_t c = 0; c < p_.companies.size(); ++c) {
      const RepairableCompany& company = p_.companies[c];
      const std::string program = kNextStarts[(turn + c) % kNextStarts.size()];
      programs.push_back(program);
      test_support::ProgramRun run = failure_run(program, {prefix_of(company), company.number, "ENG"}, data,
                                                 "\"0\"", environment, "");
      const auto result = test_support::run_program(run);
      expect_sound_end(result, p_.path.name + ", next start " + program);
      const ChangeLines lines = change_lines(program, p_.kinds);
      StartSaid s;
      s.status = result.exit_status;
      for (const std::string& m : bell_messages(result))
        for (const std::string* outcome : {&lines.put_back, &lines.completed, &lines.rebuild_needed, &lines.not_put_back})
          if (m.rfind(*outcome, 0) == 0) s.message = m;
      said.push_back(s);
    }
    return said;
  }

  void check_stop(const Stop& stop, std::size_t turn) {
    const std::string label = p_.path.name + ", stopped before " + stop.setting();
    test_support::TempDir dir;
    const auto environment = prepare(dir.path());
    auto stopped_run = failure_run(p_.path.program, p_.path.arguments, dir.path(), p_.path.keys, environment, "");
    stopped_run.environment["TAVIRO_STOP_IO"] = stop.setting();
    const auto stopped = test_support::run_program(stopped_run);
    if (stopped.exit_status != kKilled) {
      ADD_FAILURE() << label << ": not stopped (status " << stopped.exit_status << ")\n" << stopped.stderr_text;
      return;
    }
    ++reached_;
    std::vector<bool> change_left;
    for (const RepairableCompany& company : p_.companies)
      change_left.push_back(fs::exists(company_directory(dir.path(), company) + "/CHANGE." + company.number));

    std::vector<std::string> programs;
    const std::vector<StartSaid> said = start_again(dir.path(), environment, turn, programs);
    Files now = read_files(dir.path(), p_.path.files);
    // Before the change the stop fell in, and after it whole.
    const std::size_t k = std::min(stop.committed, states_.size() - 1);
    const Files& lower = states_[k];
    const Files& upper = states_[std::min(k + 1, states_.size() - 1)];
    const bool as_before = now == lower;
    const bool as_done = now == upper;

    bool put_back = false, completed = false, rebuild_needed = false;
    for (std::size_t c = 0; c < said.size(); ++c) {
      const std::string where = label + ", next start " + programs[c] + " on " + p_.companies[c].number;
      const ChangeLines lines = change_lines(programs[c], p_.kinds);
      const std::string& m = said[c].message;
      if (!change_left[c]) {
        EXPECT_EQ(m, "") << where << ": no change was left, yet the start says one was";
        continue;
      }
      ++said_;
      // A change file whose plan never reached the disk whole belongs to a
      // change that wrote nothing: the start removes it without a word.
      if (m.empty()) {
        EXPECT_TRUE(as_before) << where << ": a change was left, the start says nothing, and the files changed"
                               << changed(now);
        continue;
      }
      EXPECT_NE(m.rfind(lines.not_put_back, 0), 0u) << where << ": " << m;
      if (!lines.kind_names.empty()) {
        EXPECT_TRUE(std::any_of(lines.kind_names.begin(), lines.kind_names.end(),
                                [&m](const std::string& name) { return ends_with(m, " " + name); }))
            << where << ": the change named is not the path's: " << m;
      }
      put_back = put_back || m.rfind(lines.put_back, 0) == 0;
      completed = completed || m.rfind(lines.completed, 0) == 0;
      rebuild_needed = rebuild_needed || m.rfind(lines.rebuild_needed, 0) == 0;
      EXPECT_FALSE(fs::exists(company_directory(dir.path(), p_.companies[c]) + "/CHANGE." + p_.companies[c].number))
          << where << ": the change file stays";
    }
    if (put_back) {
      EXPECT_TRUE(as_before) << label << ": said put back, but the files are not as before" << changed(now);
    }
    if (completed) {
      EXPECT_TRUE(as_done) << label << ": said completed, but the files are not as after" << changed(now);
    }
    if (rebuild_needed) {
      EXPECT_TRUE(p_.made_good_by_rebuild) << label << ": the rebuild is said to be needed";
      EXPECT_TRUE(journal_marked(dir.path())) << label << ": the rebuild is said to be needed, the journal not marked";
      rebuild(dir.path(), environment);
      now = read_files(dir.path(), p_.path.files);
      EXPECT_TRUE(now == upper) << label << ": after the rebuild the files are not as after the whole change"
                                << changed(now);
    } else {
      EXPECT_TRUE(as_before || as_done) << label << ": the files are neither as before nor as after" << changed(now);
    }
    // No copy of the chart where there was none.
    for (const auto& name : file_names_below(dir.path()))
      if (name.rfind("MASTMP.", 0) == 0 && !names_before_.count(name))
        ADD_FAILURE() << label << ": " << name << " left behind";
  }

  bool journal_marked(const std::string& data) const {
    const Files journal = read_files(data, {"VOSKNA.001"});
    const auto& bytes = journal.at("VOSKNA.001");
    return bytes && bytes->size() > offsetof(records::JournalFileHeader, archive_state) &&
           (*bytes)[offsetof(records::JournalFileHeader, archive_state)] != 0;
  }

  void rebuild(const std::string& data, const std::map<std::string, std::string>& environment) const {
    const auto run = failure_run("fespo", {"C:", "001", "ENG"}, data, "\"1\" \"0\"", environment, "");
    const auto result = test_support::run_program(run);
    EXPECT_EQ(result.exit_status, 0) << p_.path.name << ": the rebuild after the stop";
  }

  std::string changed(const Files& now) const { return changed_files(now, before_, done_); }

  const StopPath& p_;
  Files before_, done_;
  std::set<std::string> names_before_;
  std::vector<Stop> stops_;
  // The files before the path and as each change it makes left them.
  std::vector<Files> states_;
  long reached_ = 0;
  long said_ = 0;
};

}  // namespace

void check_stop_path(const StopPath& stop_path) {
  StopChecker checker(stop_path);
  if (!checker.clean_run()) return;
  checker.check_stops();
}

}  // namespace io_failures
