/*
 * Starts a suite program as a child process with posix_spawn and collects what it leaves behind.
 * The RunningProgram constructor writes the key script into a scratch directory, builds an
 * environment pointing the program at that script and at screen, event and stderr files there, and
 * spawns it. has_ended polls without blocking, while wait reaps the process, killing it after the
 * run's timeout, and reads the three files into a ProgramResult. The screen text is a series of
 * snapshots, each an "@@" header, 25 rows and optionally 25 attribute rows; parse_snapshots splits
 * them and Snapshot reads them by 1-based column and row.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/temp_dir.h"

extern char** environ;

namespace test_support {

// A name with a slash is a path used as given; a bare name is taken from the build's program
// directory.
std::string built_program(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  return std::string(SUITE_BIN_DIR) + "/" + name;
}

namespace {

// Waits for the process; after timeout_seconds (when above 0) kills it and
// sets hung. Its wait status.
int wait_for_program(pid_t pid, int timeout_seconds, bool& hung) {
  int status = 0;
  if (timeout_seconds > 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    // The polling interval doubles from 0.5 ms to a 20 ms ceiling (0.5, 1, 2, 4, 8, 16, 20, 20
    // ms...), so short runs are reaped quickly without busy polling on long ones.
    auto nap = std::chrono::microseconds(500);
    for (;;) {
      const pid_t done = waitpid(pid, &status, WNOHANG);
      if (done == pid) return status;
      if (done < 0 && errno != EINTR) return status;
      if (std::chrono::steady_clock::now() >= deadline) {
        hung = true;
        // After SIGKILL, the blocking wait below reaps the child.
        kill(pid, SIGKILL);
        break;
      }
      std::this_thread::sleep_for(nap);
      nap = std::min(nap * 2, std::chrono::microseconds(20000));
    }
  }
  // This is also the whole path when timeout_seconds is 0 or below: it waits without limit and
  // retries when a signal interrupts.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace

// Members are initialised in declaration order, so scratch exists before the four paths are made
// inside it.
struct RunningProgram::Files {
  TempDir scratch;
  std::string keys = scratch.file("keys.txt");
  std::string screens = scratch.file("screen.txt");
  std::string events = scratch.file("events.txt");
  std::string errors = scratch.file("stderr.txt");
};

RunningProgram::RunningProgram(const ProgramRun& run) : run_(run), files_(std::make_unique<Files>()) {
  write_file(files_->keys, run.keys);

  // A map keeps each name once. The assignments below replace inherited values, and
  // run.environment, applied last, overrides even the fixed settings.
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const auto eq = entry.find('=');
    if (eq == std::string::npos) continue;
    const std::string name = entry.substr(0, eq);
    if (name.rfind("TAVIRO_", 0) == 0) continue;  // nothing leaks in from outside
    env[name] = entry.substr(eq + 1);
  }
  env["TAVIRO_TODAY"] = "2024-02-01";
  env["TAVIRO_NOW"] = "10:00:00";
  env["TAVIRO_KEYS"] = files_->keys;
  env["TAVIRO_SCREEN"] = files_->screens;
  env["TAVIRO_EVENTS"] = files_->events;
  if (run.attributes) env["TAVIRO_SCREEN_ATTRS"] = "1";
  if (run.snapshot_on_pause) env["TAVIRO_SCREEN_ON_PAUSE"] = "1";
  if (run.snapshot_on_bell) env["TAVIRO_SCREEN_ON_BELL"] = "1";
  for (const auto& [k, v] : run.environment) env[k] = v;

  // envp points into the strings of env_entries, so env_entries must stay alive until posix_spawn
  // returns.
  std::vector<std::string> env_entries;
  for (const auto& [k, v] : env) env_entries.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& e : env_entries) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string exe = built_program(run.program);
  std::vector<std::string> args{exe};
  args.insert(args.end(), run.arguments.begin(), run.arguments.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input is /dev/null, so keys come only from the key file; standard error goes to a
  // file that wait reads back.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, files_->errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The directory change happens in the child only; posix_spawn_file_actions_addchdir_np is a
  // non-portable extension.
  if (!run.directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, run.directory.c_str());
  pid_t pid = 0;
  // posix_spawn returns its error number instead of setting errno, hence strerror(rc).
  const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + exe + ": " + std::strerror(rc));
  pid_ = pid;
}

RunningProgram::~RunningProgram() {
  // Nothing is killed when the process never started, was already reaped by wait (pid_ -1) or was
  // seen ended.
  if (pid_ <= 0 || ended_) return;
  kill(pid_, SIGKILL);
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
}

bool RunningProgram::has_ended() {
  // The status is kept for wait, because a process reaped here cannot be waited for again.
  if (pid_ > 0 && !ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return ended_;
}

ProgramResult RunningProgram::wait() {
  ProgramResult result;
  if (pid_ <= 0) return result;
  const int status = ended_ ? status_ : wait_for_program(pid_, run_.timeout_seconds, result.hung);
  // Clearing pid_ makes a second wait return an empty result and keeps the destructor from
  // killing.
  pid_ = -1;
  // A death by signal reads as 128 plus its number, as shells report it: SIGKILL (9) gives 137.
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.screens = read_file(files_->screens);
  result.events = read_file(files_->events);
  result.stderr_text = read_file(files_->errors);
  return result;
}

ProgramResult run_program(const ProgramRun& run) { return RunningProgram(run).wait(); }

ProgramRun company_program_run(const std::string& program, const std::string& directory, const std::string& keys,
                               bool attributes) {
  ProgramRun run;
  run.program = program;
  run.arguments = {"C:", "001", "ENG"};
  run.directory = directory;
  run.keys = keys;
  run.attributes = attributes;
  run.snapshot_on_pause = true;
  return run;
}

namespace {

// Splits a UTF-8 row into its characters.
std::vector<std::string> characters(const std::string& row) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < row.size();) {
    const auto b = static_cast<unsigned char>(row[i]);
    // The length comes from the lead byte: below 0x80 one byte, 110xxxxx two, 1110xxxx three,
    // anything else four. "é" (0xC3 0xA9) is one character of two bytes.
    std::size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
    out.push_back(row.substr(i, len));
    i += len;
  }
  return out;
}

}  // namespace

// Returns columns x1 to x2 inclusive, counted in characters from 1 and clipped to the row; a row
// outside 1 to rows.size() gives an empty string.
std::string Snapshot::text(int y, int x1, int x2) const {
  if (y < 1 || y > static_cast<int>(rows.size())) return "";
  const auto chars = characters(rows[static_cast<std::size_t>(y - 1)]);
  std::string out;
  for (int x = x1; x <= x2 && x <= static_cast<int>(chars.size()); ++x)
    if (x >= 1) out += chars[static_cast<std::size_t>(x - 1)];
  return out;
}

// Each cell is two hex digits, so column x starts at byte 2*(x-1): x = 3 reads bytes 4 and 5. The
// result is -1 when there are no attributes or the cell lies outside 96 by 25.
int Snapshot::attribute(int x, int y) const {
  if (attributes.empty() || y < 1 || y > 25 || x < 1 || x > 96) return -1;
  return std::stoi(attributes[static_cast<std::size_t>(y - 1)].substr(static_cast<std::size_t>(2 * (x - 1)), 2),
                   nullptr, 16);
}

std::vector<Snapshot> parse_snapshots(const std::string& screens) {
  std::vector<Snapshot> out;
  std::istringstream in(screens);
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(in, line)) lines.push_back(line);
  for (std::size_t i = 0; i < lines.size();) {
    // Lines before a header or between snapshots are skipped.
    if (lines[i].rfind("@@ ", 0) != 0) {
      ++i;
      continue;
    }
    Snapshot s;
    std::istringstream header(lines[i].substr(3));
    std::string bells;
    // The header reads "@@ program reason bells=N"; bells keeps Snapshot's default when the third
    // word lacks that prefix.
    header >> s.program >> s.reason >> bells;
    if (bells.rfind("bells=", 0) == 0) s.bells = std::stoi(bells.substr(6));
    ++i;
    for (int r = 0; r < 25 && i < lines.size(); ++r) s.rows.push_back(lines[i++]);
    // An attribute block is taken only when the line after the rows is not a header and is exactly
    // 192 characters long, 96 cells of two hex digits.
    if (i < lines.size() && lines[i].rfind("@@ ", 0) != 0 && lines[i].size() == 192) {
      for (int r = 0; r < 25 && i < lines.size(); ++r) s.attributes.push_back(lines[i++]);
    }
    out.push_back(std::move(s));
  }
  return out;
}

std::vector<Snapshot> screen_snapshots(const ProgramResult& result) {
  std::vector<Snapshot> shots;
  // Only snapshots whose reason is "screen" are kept.
  for (auto& s : parse_snapshots(result.screens))
    if (s.reason == "screen") shots.push_back(s);
  return shots;
}

bool shows_message(const ProgramResult& result, const std::string& text) {
  for (const auto& shot : parse_snapshots(result.screens))
    if (shot.text(25, 41, 40 + static_cast<int>(text.size())) == text) return true;
  return false;
}

}  // namespace test_support
