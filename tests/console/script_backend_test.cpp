// The script backend seen from outside: a small probe program reads its
// keys from a script, starts a child copy of itself that continues the same
// script, drops typed-ahead keys, and writes screen snapshots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

using test_support::parse_snapshots;
using test_support::ProgramRun;
using test_support::TempDir;

// Each test links the built probe into its temporary directory under the name the probe uses to
// start its child, since programs are started from the current directory. The probe's log goes in
// the same directory.
class ScriptBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(symlink(test_support::built_program("script_probe").c_str(), dir.file("script_probe").c_str()), 0);
  }
  // When attributes is true, each snapshot also carries the attribute grid.
  test_support::ProgramResult run(const std::string& keys, bool attributes = false) {
    ProgramRun r;
    r.program = "script_probe";
    r.directory = dir.path();
    r.keys = keys;
    r.attributes = attributes;
    r.environment["PROBE_LOG"] = dir.file("probe.log");
    return test_support::run_program(r);
  }
  std::string log() { return test_support::read_file(dir.file("probe.log")); }
  TempDir dir;
};

TEST_F(ScriptBackendTest, KeysInSnapshotOut) {
  auto result = run("\"a\" <F3> <Screen> <Del> \"q\"");
  EXPECT_EQ(result.exit_status, 0);
  // The probe logs an extended key as its second byte times 256, which is why <F3> and <Del> show
  // as large numbers. <Screen> only takes a snapshot and yields no key.
  EXPECT_EQ(log(), "parent key 97\nparent key 15616\nparent key 21248\nparent key 113\n");
  auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].program, "probe-parent");
  EXPECT_EQ(shots[0].reason, "screen");
  EXPECT_EQ(shots[0].bells, 0);
  ASSERT_EQ(shots[0].rows.size(), 25u);
  // The snapshot was taken after the F3 key was handled, so row 2 shows it, and row 25, never
  // written, is blank.
  EXPECT_EQ(shots[0].text(1, 1, 12), "parent ready");
  EXPECT_EQ(shots[0].text(2, 1, 16), "parent got 15616");
  EXPECT_EQ(shots[0].rows[24], std::string(96, ' '));
}

TEST_F(ScriptBackendTest, UsedUpScriptEndsWithStatus97AndALastSnapshot) {
  auto result = run("\"b\"");
  // "b" rings the bell, and then the script runs out while the probe waits for a key. The run ends
  // with status 97 and a snapshot whose reason is "end" and which counts that one bell.
  EXPECT_EQ(result.exit_status, 97);
  auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].reason, "end");
  EXPECT_EQ(shots[0].bells, 1);
}

TEST_F(ScriptBackendTest, ChildContinuesTheParentsScript) {
  // 's' starts the child, which reads "b", the snapshot marker and "q" from the same script. The
  // parent then resumes with "c" and "q", so the only snapshot belongs to the child.
  auto result = run("\"a\" \"s\" \"b\" <Screen> \"q\" \"c\" \"q\"");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(log(),
            "parent key 97\nparent key 115\nchild key 98\nchild key 113\n"
            "parent child-exit 0\nparent key 99\nparent key 113\n");
  auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].program, "probe-child");
}

TEST_F(ScriptBackendTest, ChildRunningOutEndsBothWith97) {
  auto result = run("\"s\" \"x\"");
  EXPECT_EQ(result.exit_status, 97);
  // The child reads "x", finds the script used up and ends with 97 and its own end snapshot. The
  // parent logs that status, then runs out too while waiting for its next key, adding a second
  // snapshot.
  EXPECT_EQ(log(), "parent key 115\nchild key 120\nparent child-exit 97\n");
  auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].program, "probe-child");
  EXPECT_EQ(shots[1].program, "probe-parent");
}

TEST_F(ScriptBackendTest, OnlyTypedAheadKeysAreDropped) {
  auto result = run("\"d\" <Ahead> \"xy\" <Ahead> <F1> \"z\" \"d\" \"q\"");
  EXPECT_EQ(result.exit_status, 0);
  // Keys after an <Ahead> marker count as typed ahead, so 'd' drops x, y and the F1 key. It stops
  // at "z", which has no marker, so z is read as an ordinary key.
  EXPECT_EQ(log(),
            "parent key 100\nparent dropped 120\nparent dropped 121\nparent dropped 15104\n"
            "parent key 122\nparent key 100\nparent key 113\n");
}

TEST_F(ScriptBackendTest, UnknownTokenEndsWithStatus96) {
  auto result = run("\"a\" <Bogus> \"q\"");
  EXPECT_EQ(result.exit_status, 96);
  // The run stops with 96, and the unknown token's text appears in the error output.
  EXPECT_NE(result.stderr_text.find("<Bogus>"), std::string::npos);
}

TEST_F(ScriptBackendTest, PausesAreRecordedNotSleptAndAttributesOnRequest) {
  const auto start = std::chrono::steady_clock::now();
  auto result = run("\"p\" \"p\" \"q\"", true);
  // Two 3-second pauses finish in under 3 seconds in total, because each pause is recorded as an
  // event instead of slept.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.events, "probe-parent pause 3\nprobe-parent pause 3\n");
  result = run("<Screen> \"q\"", true);
  auto shots = parse_snapshots(result.screens);
  ASSERT_EQ(shots.size(), 1u);
  ASSERT_EQ(shots[0].attributes.size(), 25u);
  // Each row holds 192 entries, twice the 96 columns. The first cell holds the attribute of text
  // printed without any set_attribute call.
  EXPECT_EQ(shots[0].attributes[0].size(), 192u);
  EXPECT_EQ(shots[0].attribute(1, 1), 0x07);
}

}  // namespace
