/*
 * Runs a read path's program in a fresh directory with a TAVIRO_FAIL_IO spec, keeps its result,
 * parsed snapshots and the text of each output file, and judges the run against one made without a
 * failure. fail_each_read fails read 1, 2, 3… in turn until a run no longer reaches its N-th read.
 * check_read_path compares the output files, and check_screen_read_path compares the screens the
 * keys asked for. The write, close and open checks first make a traced run, to learn the numbers
 * of the calls that reach an output, and then fail exactly those calls.
 */
#include "io_failures/read_runs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "io_failures/failure_runs.h"
#include "io_failures/io_trace.h"
#include "io_failures/standard_company.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"
#include "tools/company_generator/company_generator.h"

namespace io_failures {

namespace fs = std::filesystem;

// marked_incomplete looks for this as the start of an output's last non-blank line, so text may
// follow it on that line; a run without a failure must not hold it anywhere.
const char* const kIncompleteLine = "*** INCOMPLETE: READ FAILED";

namespace {

// A run that fails more reads than this is cut short: no report of the
// tests' companies needs nearly as many.
constexpr long kMostReads = 2000;

// The build's source directory, joined with data for the shipped .ENG texts and with
// tests/reports/scripts for key scripts.
const std::string kSource = SUITE_SOURCE_DIR;

using Outputs = std::map<std::string, std::optional<std::string>>;

// Each run owns its own temporary directory. outputs maps each of the path's output names to its
// text, or to nullopt when no regular file is there after the run, so an output never begun
// differs from an empty one.
struct ReadRun {
  test_support::TempDir dir;
  RunView view;
  Outputs outputs;
};

void run_read_path(const ReadPath& path, const std::string& fail_io, ReadRun& out,
                   const std::map<std::string, std::string>& more_environment = {}) {
  // prepare lays out the directory first. std::map::insert keeps existing keys, so on a duplicate
  // name prepare's value wins over more_environment.
  auto environment = path.prepare(out.dir.path());
  environment.insert(more_environment.begin(), more_environment.end());
  const test_support::ProgramRun run =
      failure_run(path.program, path.arguments, out.dir.path(), path.keys, environment, fail_io);
  out.view.result = test_support::run_program(run);
  out.view.shots = test_support::parse_snapshots(out.view.result.screens);
  // Read only after the program has ended; a missing file or a directory at that name gives
  // nullopt.
  for (const auto& name : path.outputs) {
    const std::string file = out.dir.path() + "/" + name;
    out.outputs[name] = fs::is_regular_file(file) ? std::optional(test_support::read_file(file)) : std::nullopt;
  }
}

// The last line of a text that holds more than blanks.
std::string last_line(const std::string& text) {
  // Trailing spaces, CR, LF and form feeds are skipped. For "a\nb \n\f", end is 2 (the b), begin
  // is the newline at 1, and the result is "b".
  std::size_t end = text.find_last_not_of(" \r\n\f");
  if (end == std::string::npos) return "";
  const std::size_t begin = text.find_last_of('\n', end);
  return text.substr(begin == std::string::npos ? 0 : begin + 1, end - (begin == std::string::npos ? 0 : begin + 1) + 1);
}

// rfind at position 0 is a prefix test: the line has to begin with the incomplete line.
bool marked_incomplete(const std::string& text) { return last_line(text).rfind(kIncompleteLine, 0) == 0; }

// Fails each read of the path in turn; `same` tells whether a run shows
// what the run without a failure showed, and `differs` checks one that
// does not. Prints what was done.
void fail_each_read(const ReadPath& path, const std::function<bool(const ReadRun&)>& same,
                    const std::function<void(const ReadRun&, const std::string& label)>& differs) {
  // failed counts runs that reached their N-th read; equal counts those that showed the same as
  // the clean run; told counts the rest, which must have a message.
  long failed = 0, equal = 0, told = 0;
  for (long n = 1; n <= kMostReads; ++n) {
    ReadRun run;
    run_read_path(path, "read:" + std::to_string(n), run);
    const FailureSeen seen = failure_seen(run.view, "read", n);
    // The first N the run no longer reaches ends the loop, so every read is failed once;
    // kMostReads bounds it.
    if (!seen.reached) break;
    ++failed;
    const std::string label = path.name + ", read:" + std::to_string(n);
    expect_sound_end(run.view.result, label);
    if (same(run)) {
      ++equal;
      continue;
    }
    ++told;
    EXPECT_TRUE(seen.message_after) << label << ": what the run shows differs and no message came after the failure";
    differs(run, label);
  }
  // Fails the path when not even read 1 was reached.
  EXPECT_GT(failed, 0) << path.name << ": no read was failed";
  std::cout << "[read-fail] " << path.name << ": " << failed << " reads failed, " << equal
            << " runs showed the same, " << told << " stopped with a message" << std::endl;
}

// The numbers of the program's calls of `kind` (counted from 1, as
// TAVIRO_FAIL_IO counts them) that reach the file `name`.
std::vector<long> calls_on(const std::vector<TracedEvent>& events, const std::string& program, const char* kind,
                           const std::string& name) {
  // n counts every call of the kind the program makes, on any file, so the numbers line up with
  // TAVIRO_FAIL_IO's count. Only the file name is compared, and an empty name keeps every call.
  std::vector<long> found;
  long n = 0;
  for (const auto& e : events) {
    if (e.program != program || !is_call(e, kind)) continue;
    ++n;
    if (name.empty() || fs::path(e.path).filename() == name) found.push_back(n);
  }
  return found;
}

// The first and the last of the numbers and a spread between: at most
// `most` of them.
std::vector<long> spread_of(const std::vector<long>& numbers, std::size_t most) {
  // When there are too many, most must be at least 2. With 10 numbers and most 6, the indexes
  // k*9/5 are 0, 1, 3, 5, 7, 9, so the first and last are always kept.
  if (numbers.size() <= most) return numbers;
  std::vector<long> chosen;
  for (std::size_t k = 0; k < most; ++k) chosen.push_back(numbers[k * (numbers.size() - 1) / (most - 1)]);
  return chosen;
}

// Only the snapshots the keys asked for with <Screen>, each kept as its rows.
Screens asked_screens(const ReadRun& run) {
  Screens screens;
  for (const auto& shot : test_support::screen_snapshots(run.view.result)) screens.push_back(shot.rows);
  return screens;
}

}  // namespace

void check_read_path(const ReadPath& path) {
  ReadRun clean;
  run_read_path(path, "", clean);
  // The baseline has to end by itself with nothing on stderr; otherwise no comparison means
  // anything.
  ASSERT_TRUE(ended_by_itself(clean.view.result.exit_status) && clean.view.result.stderr_text.empty())
      << path.name << ": the run without a failure ended with " << clean.view.result.exit_status << "\n"
      << clean.view.result.stderr_text;
  for (const auto& [name, text] : clean.outputs) {
    ASSERT_TRUE(text.has_value() && !text->empty()) << path.name << ": the run without a failure wrote no " << name;
    ASSERT_EQ(text->find(kIncompleteLine), std::string::npos) << path.name << ": " << name << " marked incomplete";
  }
  // A run counts as the same only when every output matches, including whether it exists.
  // Otherwise each output that exists and differs must end with the incomplete line; an absent one
  // passes as never begun.
  fail_each_read(
      path, [&](const ReadRun& run) { return run.outputs == clean.outputs; },
      [&](const ReadRun& run, const std::string& label) {
        for (const auto& [name, text] : run.outputs) {
          if (!text || *text == *clean.outputs.at(name)) continue;
          EXPECT_TRUE(marked_incomplete(*text)) << label << ": " << name << " differs and does not end as incomplete;"
                                                << " its last line: \"" << last_line(*text) << "\"";
        }
      });
}

// Here the baseline must exit with 0, which is stricter than ended_by_itself. A differing run is
// checked only for its message.
Screens check_screen_read_path(const ReadPath& path) {
  ReadRun clean;
  run_read_path(path, "", clean);
  EXPECT_EQ(clean.view.result.exit_status, 0) << path.name << "\n" << clean.view.result.stderr_text;
  const Screens clean_screens = asked_screens(clean);
  EXPECT_FALSE(clean_screens.empty()) << path.name << ": the keys ask for no screen";
  fail_each_read(
      path, [&](const ReadRun& run) { return asked_screens(run) == clean_screens; },
      [](const ReadRun&, const std::string&) {});
  return clean_screens;
}

// Runs the path traced with the failures of `fail_io` (none when empty);
// its events.
std::vector<TracedEvent> traced_run(const ReadPath& path, const std::string& fail_io) {
  ReadRun traced;
  // Tracing is switched on through the environment, and the events are parsed from the run's event
  // text.
  run_read_path(path, fail_io, traced, {{"TAVIRO_TRACE_IO", "1"}});
  EXPECT_TRUE(ended_by_itself(traced.view.result.exit_status)) << path.name << "\n" << traced.view.result.stderr_text;
  return traced_events(traced.view.result.events);
}

// Runs the path with the failures of `fail_io`, of which `kind`:`n` reaches
// the output `name`: the run ends by itself and says that the output was
// not written whole, and shows `before` first when that is given.
void expect_output_failure_said(const ReadPath& path, const std::string& fail_io, const char* kind, long n,
                                const std::string& name, const std::string& message, const std::string& before = {}) {
  ReadRun run;
  run_read_path(path, fail_io, run);
  const std::string label = path.name + ", " + fail_io + " (" + name + ")";
  EXPECT_TRUE(failure_seen(run.view, kind, n).reached) << label;
  expect_sound_end(run.view.result, label);
  const std::string said = message + " " + name;
  // Keeps the first snapshot index at which row 25, columns 1 to 96, holds each text. before must
  // come in a strictly earlier snapshot: before_at 3 and said_at 5 pass, but both at 4 fail.
  int said_at = -1, before_at = -1;
  for (int i = 0; i < static_cast<int>(run.view.shots.size()); ++i) {
    const auto& shot = run.view.shots[static_cast<std::size_t>(i)];
    if (said_at < 0 && shot.text(25, 1, 96).find(said) != std::string::npos) said_at = i;
    if (before_at < 0 && !before.empty() && shot.text(25, 1, 96).find(before) != std::string::npos)
      before_at = i;
  }
  EXPECT_GE(said_at, 0) << label << ": the output's failure is not said";
  if (!before.empty()) {
    EXPECT_TRUE(before_at >= 0 && before_at < said_at) << label << ": not after \"" << before << "\"";
  }
}

void check_output_write_failures(const ReadPath& path, const std::string& message) {
  // The clean traced run supplies the call numbers. Each failure below is a run with that one call
  // failing.
  const std::vector<TracedEvent> events = traced_run(path, "");
  long failed = 0;
  for (const auto& name : path.outputs) {
    for (const char* kind : {"write", "close"}) {
      const std::vector<long> calls = calls_on(events, path.program, kind, name);
      EXPECT_FALSE(calls.empty()) << path.name << ": no " << kind << " of " << name;
      for (long n : spread_of(calls, 6)) {
        expect_output_failure_said(path, std::string(kind) + ":" + std::to_string(n), kind, n, name, message);
        ++failed;
      }
    }
  }
  std::cout << "[output-fail] " << path.name << ": " << failed << " writes and closes failed" << std::endl;
}

void check_printer_open_failure(const ReadPath& path, const std::string& message) {
  // The first output is the printer device, and only its first open is failed.
  const std::string& name = path.outputs.front();
  const std::vector<long> opens = calls_on(traced_run(path, ""), path.program, "open", name);
  ASSERT_FALSE(opens.empty()) << path.name << ": no open of " << name;
  const std::string fail_io = "open:" + std::to_string(opens.front());
  const std::string label = path.name + ", " + fail_io + " (" + name + ")";
  ReadRun run;
  run_read_path(path, fail_io, run);
  EXPECT_TRUE(failure_seen(run.view, "open", opens.front()).reached) << label;
  expect_sound_end(run.view.result, label);
  // Every output name has a key in the map, so at() does not throw. nullopt means no regular file
  // was made.
  EXPECT_FALSE(run.outputs.at(name).has_value()) << label << ": the printout was begun";
  // The file and the reason follow the line; a message longer than the
  // message half of the row starts left of column 41.
  bool said = false;
  for (const auto& shot : run.view.shots) said = said || shot.text(25, 1, 96).find(message) != std::string::npos;
  EXPECT_TRUE(said) << label << ": \"" << message << "\" is not said";
}

void check_incomplete_line_failures(const ReadPath& path, const std::string& read_failed,
                                    const std::string& message) {
  // A read half-way through the reads made while the first output is open.
  const std::vector<TracedEvent> clean = traced_run(path, "");
  long reads = 0;
  std::vector<long> while_open;
  bool open = false;
  // Reads are counted over every file of the program. open is set by any call on the first output
  // except close, and cleared by close; with seven reads while open, the fourth (index 3) is
  // chosen.
  for (const auto& e : clean) {
    if (e.program != path.program || e.what != "io") continue;
    if (fs::path(e.path).filename() == path.outputs.front()) open = e.call != "close";
    if (e.call != "read") continue;
    ++reads;
    if (open) while_open.push_back(reads);
  }
  ASSERT_FALSE(while_open.empty()) << path.name << ": no read while " << path.outputs.front() << " is open";
  const std::string read_fails = "read:" + std::to_string(while_open[while_open.size() / 2]);
  // Failing the read changes the calls that follow, so the last write or close is taken from this
  // traced run with the read failing, not from the clean one.
  const std::vector<TracedEvent> events = traced_run(path, read_fails);
  for (const auto& name : path.outputs) {
    for (const char* kind : {"write", "close"}) {
      const std::vector<long> calls = calls_on(events, path.program, kind, name);
      ASSERT_FALSE(calls.empty()) << path.name << ", " << read_fails << ": no " << kind << " of " << name;
      // Both failures go in one spec, joined by a comma: the read and then the output's last write
      // or close.
      const std::string fail_io = read_fails + "," + kind + ":" + std::to_string(calls.back());
      expect_output_failure_said(path, fail_io, kind, calls.back(), name, message, read_failed);
    }
  }
}

std::map<std::string, std::string> write_generated_company(const std::string& directory) {
  company_generator::GeneratorOptions options;
  options.accounts = 150;
  options.entries = 2000;
  options.seed = 28;
  options.one_sided_percent = 2;
  options.vat_codes = true;
  options.currency_percent = 10;
  options.busy_account_percent = 15;
  // Fixed options and seed 28 give the generator its settings for the tests' company 001.
  auto company = company_generator::generate_company(options);
  for (int slot = 0; slot < 20; ++slot)
    test_support::put_printer_code(company.company, 0, slot, slot == 8 ? "-" : "<" + std::to_string(slot) + ">");
  company.company.printer_profiles[0] = records::PrinterProfile{2, 136, 64, 60, 0, 0, {0, 0}};
  // A failed write is recorded but does not stop the test; the texts are still copied.
  if (!company_generator::write_company_files(company, directory, "001"))
    ADD_FAILURE() << "the generated company cannot be written";
  // Every .ENG file in the source data directory is copied in, replacing any of the same name.
  for (const auto& entry : fs::directory_iterator(kSource + "/data"))
    if (entry.path().extension() == ".ENG")
      fs::copy_file(entry.path(), directory + "/" + entry.path().filename().string(),
                    fs::copy_options::overwrite_existing);
  test_support::write_file(directory + "/fkey.def", function_key_texts());
  // The layout needs no environment variables.
  return {};
}

std::string report_script(const std::string& name) {
  // Reads tests/reports/scripts/<name>.keys from the source directory.
  return test_support::read_file(kSource + "/tests/reports/scripts/" + name + ".keys");
}

}  // namespace io_failures
