// Runs a built program of the suite under the script backend, the way the
// end-to-end tests drive them: in a data directory, with a key script, a
// fixed date and time, and a screen file to read back.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test_support {

struct ProgramRun {
  std::string program;                 // executable name in the build's bin folder, or a path
  std::vector<std::string> arguments;  // after argument 0
  std::string directory;               // working (data) directory
  std::string keys;                    // the key script text
  std::map<std::string, std::string> environment;  // added to the defaults below
  bool attributes = false;             // TAVIRO_SCREEN_ATTRS=1
  bool snapshot_on_pause = false;      // TAVIRO_SCREEN_ON_PAUSE=1
  bool snapshot_on_bell = false;       // TAVIRO_SCREEN_ON_BELL=1
  // Seconds after which a program that has not ended is killed (0: no
  // limit); the result then says it hung.
  int timeout_seconds = 0;
};

struct ProgramResult {
  int exit_status = -1;  // 0..255, or 128 + signal
  std::string screens;   // the whole screen file
  std::string events;    // the whole event file
  std::string stderr_text;
  bool hung = false;     // killed after timeout_seconds
};

// The defaults: TAVIRO_TODAY=2024-02-01, TAVIRO_NOW=10:00:00.
ProgramResult run_program(const ProgramRun& run);

// A program started the same way that runs while the test goes on, for
// two programs at the same time; wait() ends the run as run_program does.
// A program not waited for is killed when this goes.
class RunningProgram {
 public:
  explicit RunningProgram(const ProgramRun& run);
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;
  // True once the program has ended (it is not waited for here).
  bool has_ended();
  ProgramResult wait();

 private:
  struct Files;
  ProgramRun run_;
  std::unique_ptr<Files> files_;
  int pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

// A program of company 001 as the menu starts it: arguments "C:", "001",
// "ENG" in the directory, with a snapshot at every pause so that messages
// can be read back.
ProgramRun company_program_run(const std::string& program, const std::string& directory, const std::string& keys,
                               bool attributes = false);

// The path of a built executable.
std::string built_program(const std::string& name);

// The snapshots of a screen file, in order: each the 25 rows (and the 25
// attribute rows when present) after its "@@" line.
struct Snapshot {
  std::string program, reason;
  int bells = 0;
  std::vector<std::string> rows;        // 25 rows of UTF-8 text
  std::vector<std::string> attributes;  // 25 rows of hexadecimal pairs, or empty
  // Row y (1-based), columns x1..x2 (1-based, inclusive) as UTF-8.
  std::string text(int y, int x1 = 1, int x2 = 96) const;
  // The attribute of the cell (x, y), or -1 without attributes.
  int attribute(int x, int y) const;
};
std::vector<Snapshot> parse_snapshots(const std::string& screens);

// The snapshots that <Screen> tokens asked for, in order.
std::vector<Snapshot> screen_snapshots(const ProgramResult& result);

// True when a snapshot of the run shows the text from column 41 of row 25,
// where messages stand.
bool shows_message(const ProgramResult& result, const std::string& text);

}  // namespace test_support
