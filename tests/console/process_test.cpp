// Starting programs and commands.
#include <gtest/gtest.h>
#include <unistd.h>

#include "console/console.h"
#include "console/process.h"
#include "console/script_backend.h"
#include "support/temp_dir.h"

namespace {

using test_support::read_file;
using test_support::TempDir;
using test_support::write_file;

struct ScriptEnded {};

// Each test re-initialises the console with an empty script whose end throws ScriptEnded, and
// makes the temporary directory current. TearDown goes back to the saved directory.
class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console::init_with_backend("process-test", console::make_memory_script_backend("", [] { throw ScriptEnded{}; }));
    ASSERT_NE(getcwd(old_dir, sizeof old_dir), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(old_dir), 0); }
  TempDir dir;
  // Fixed buffer for getcwd. SetUp asserts the call succeeded, so a longer path stops the test
  // before chdir.
  char old_dir[4096];
};

TEST_F(ProcessTest, ProgramsStartFromTheCurrentDirectoryWithTheirArguments) {
  write_file(dir.file("RECORDER.OVR"), "#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" > args.txt\nexit 3\n");
  ::chmod(dir.file("RECORDER.OVR").c_str(), 0755);
  // The script records $0 and its arguments and exits 3. The returned value is therefore the
  // program's exit status, and args.txt shows it was started as ./RECORDER.OVR with the given
  // argument vector.
  EXPECT_EQ(console::run_program("RECORDER.OVR", {"RECORDER.OVR", "C:", "001", "ENG"}), 3);
  EXPECT_EQ(read_file(dir.file("args.txt")), "./RECORDER.OVR|C:|001|ENG|");
  EXPECT_EQ(console::run_program("recorder.ovr", {"x"}), 3) << "found without regard to case";
  // A missing file, a name found only on the search path, and a path leading out of the current
  // directory all give kStartFailed rather than an exit status.
  EXPECT_EQ(console::run_program("MISSING.OVR", {"MISSING.OVR"}), console::kStartFailed);
  EXPECT_EQ(console::run_program("sh", {"sh"}), console::kStartFailed) << "no search path";
  EXPECT_EQ(console::run_program("../x", {"x"}), console::kStartFailed);
}

TEST_F(ProcessTest, CommandsRunThroughTheShellWithTheCurrentDirectoryFirst) {
  write_file(dir.file("readme"), "#!/bin/sh\necho \"help $1\" > shown.txt\n");
  ::chmod(dir.file("readme").c_str(), 0755);
  // The first word of the command finds the readme script in the current directory and its status
  // 0 comes back. "exit 4" shows that the shell's own status passes through.
  EXPECT_EQ(console::run_command("readme fendax.hlp"), 0);
  EXPECT_EQ(read_file(dir.file("shown.txt")), "help fendax.hlp\n");
  EXPECT_EQ(console::run_command("exit 4"), 4);
}

}  // namespace
