// Failing file calls on demand (TAVIRO_FAIL_IO): the list as written (and
// that of the allocations to fail, TAVIRO_FAIL_ALLOC), and
// a probe program whose calls of every kind fail exactly where asked, with
// the error the real failure gives, an event line for each, and children
// that run without the list.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/io_faults.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

using console::IoCall;
using console::IoFault;

TEST(IoFaults, TheListIsKindColonNumberSeparatedByCommas) {
  struct Case {
    const char* text;
    std::optional<std::vector<IoFault>> expected;
  };
  const std::vector<Case> cases = {
      {"", std::vector<IoFault>{}},
      {"write:3", std::vector<IoFault>{{IoCall::write, 3}}},
      {"open:1,read:20,rename:2,sync:1,remove:4,close:9",
       std::vector<IoFault>{{IoCall::open, 1},
                            {IoCall::read, 20},
                            {IoCall::rename, 2},
                            {IoCall::sync, 1},
                            {IoCall::remove, 4},
                            {IoCall::close, 9}}},
      {"write:0", std::nullopt},
      {"write:-1", std::nullopt},
      {"write:", std::nullopt},
      {"write", std::nullopt},
      {"write:2x", std::nullopt},
      {"seek:1", std::nullopt},
      {"WRITE:1", std::nullopt},
      {"write:1,", std::nullopt},
      {"write:1,,read:2", std::nullopt},
      {"write:99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(console::parse_io_faults(c.text), c.expected) << c.text;
}

TEST(IoFaults, TheAllocationsToFailAreNumbersSeparatedByCommas) {
  const std::vector<std::pair<const char*, std::optional<std::vector<long>>>> cases = {
      {"", std::vector<long>{}},
      {"3", std::vector<long>{3}},
      {"1,7,20", std::vector<long>{1, 7, 20}},
      {"0", std::nullopt},
      {"-1", std::nullopt},
      {"x", std::nullopt},
      {"write:1", std::nullopt},
      {"2,", std::nullopt},
      {"2,,3", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(console::parse_allocation_faults(text), expected) << text;
}

struct ProbeRun {
  std::vector<std::string> report;  // the probe's lines, then the child's
  std::vector<std::string> failures;  // the io-fail event lines
  std::vector<std::string> trace;     // the traced calls, the directory as DIR
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

ProbeRun run_probe(const std::string& fail_io, bool traced = false, const std::string& stop_io = "",
                   int expected_status = 0) {
  test_support::TempDir dir;
  test_support::ProgramRun run;
  run.program = "io_probe";
  run.arguments = {dir.path()};
  run.directory = SUITE_BIN_DIR;  // where the probe finds itself for its child
  run.environment["TAVIRO_FAIL_IO"] = fail_io;
  if (traced) run.environment["TAVIRO_TRACE_IO"] = "1";
  if (!stop_io.empty()) run.environment["TAVIRO_STOP_IO"] = stop_io;
  run.timeout_seconds = 30;
  const auto result = test_support::run_program(run);
  EXPECT_EQ(result.exit_status, expected_status) << fail_io << stop_io << "\n" << result.stderr_text;
  ProbeRun probe;
  probe.report = lines_of(test_support::read_file(dir.file("report.txt")));
  for (const auto& line : lines_of(result.events)) {
    if (line.find(" io-fail ") != std::string::npos || line.find(" io-stop ") != std::string::npos)
      probe.failures.push_back(line);
    if (line.rfind("io-probe io ", 0) == 0) {
      // "io-probe io OP PATH": the kind, and the file's name in the probe's directory.
      std::string call = line.substr(std::string("io-probe io ").size());
      for (auto at = call.find(dir.path()); at != std::string::npos; at = call.find(dir.path()))
        call.replace(at, dir.path().size(), "DIR");
      probe.trace.push_back(call);
    }
  }
  return probe;
}

// The probe's calls in the order it makes them.
const std::vector<std::string> kProbeCalls = {
    "open 1",  "write 1", "write 2", "sync 1",   "read 1",   "read 2",   "close 1", "open 2",   "write 3",
    "close 2", "open 3",  "read 3",  "close 3",  "rename 1", "rename 2", "sync 2",   "remove 1", "remove 2"};

TEST(IoFaults, EachCallOfEachKindFailsAloneWithTheErrorOfTheRealFailure) {
  for (std::size_t k = 0; k < kProbeCalls.size(); ++k) {
    const std::string& call = kProbeCalls[k];
    const std::string kind = call.substr(0, call.find(' '));
    const std::string number = call.substr(call.find(' ') + 1);
    const ProbeRun probe = run_probe(kind + ":" + number);
    ASSERT_GT(probe.report.size(), k) << call;
    // The calls before it went through; it failed as the disk would have
    // failed it.
    for (std::size_t before = 0; before < k; ++before)
      EXPECT_EQ(probe.report[before], kProbeCalls[before] + " ok") << "failing " << call;
    const int error = kind == "write" ? ENOSPC : EIO;
    EXPECT_EQ(probe.report[k], call + " failed " + std::to_string(error));
    EXPECT_EQ(probe.failures, std::vector<std::string>{"io-probe io-fail " + call});
    EXPECT_EQ(probe.report.back(), "child runs without it") << "failing " << call;
  }
}

TEST(IoFaults, TheProgramIsStoppedBeforeTheCallNamedAndNothingAfter) {
  constexpr int kKilled = 128 + 9;
  for (std::size_t k = 0; k < kProbeCalls.size(); ++k) {
    const std::string& call = kProbeCalls[k];
    const std::string stop = call.substr(0, call.find(' ')) + ":" + call.substr(call.find(' ') + 1);
    const ProbeRun probe = run_probe("", false, stop, kKilled);
    // Every call before it was made and reported; it and the rest never.
    ASSERT_EQ(probe.report.size(), k) << call;
    for (std::size_t before = 0; before < k; ++before) EXPECT_EQ(probe.report[before], kProbeCalls[before] + " ok");
    EXPECT_EQ(probe.failures, std::vector<std::string>{"io-probe io-stop " + call});
  }
  // Calls are counted once for both lists: the stop after a failure.
  const ProbeRun both = run_probe("write:1", false, "write:2", kKilled);
  ASSERT_EQ(both.report.size(), 2u);
  EXPECT_EQ(both.report[1], "write 1 failed " + std::to_string(ENOSPC));
}

TEST(IoFaults, SeveralFailuresAndOnesNeverReached) {
  const ProbeRun probe = run_probe("read:2,close:3,open:9");
  ASSERT_EQ(probe.report.size(), kProbeCalls.size() + 1);
  for (std::size_t k = 0; k < kProbeCalls.size(); ++k) {
    const std::string& call = kProbeCalls[k];
    if (call == "read 2" || call == "close 3") {
      EXPECT_EQ(probe.report[k], call + " failed " + std::to_string(EIO));
    } else {
      EXPECT_EQ(probe.report[k], call + " ok");
    }
  }
  EXPECT_EQ(probe.failures, (std::vector<std::string>{"io-probe io-fail read 2", "io-probe io-fail close 3"}));
}

TEST(IoFaults, EveryCallIsTracedWithItsFileInTheOrderMade) {
  const ProbeRun probe = run_probe("", true);
  const std::vector<std::string> expected = {
      "open DIR/records.dat",  "write DIR/records.dat", "write DIR/records.dat", "sync DIR/records.dat",
      "read DIR/records.dat",  "read DIR/records.dat",  "close DIR/records.dat", "open DIR/text.txt",
      "write DIR/text.txt",    "close DIR/text.txt",    "open DIR/text.txt",     "read DIR/text.txt",
      "close DIR/text.txt",    "rename DIR/records.dat DIR/moved.dat",           "rename DIR/moved.dat DIR/records.dat",
      "sync DIR/",             "remove DIR/text.txt",   "remove DIR/records.dat"};
  EXPECT_EQ(probe.trace, expected);
  // Without the setting nothing is traced.
  EXPECT_TRUE(run_probe("").trace.empty());
}

TEST(IoFaults, AListThatCannotBeReadFailsNothing) {
  const ProbeRun probe = run_probe("write:first");
  ASSERT_EQ(probe.report.size(), kProbeCalls.size() + 1);
  for (std::size_t k = 0; k < kProbeCalls.size(); ++k) EXPECT_EQ(probe.report[k], kProbeCalls[k] + " ok");
  EXPECT_TRUE(probe.failures.empty());
}

}  // namespace
