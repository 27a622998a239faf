// The installation files made from their text sources: a source that
// cannot be read is named and nothing is written, rather than the lines
// read before the failure making the files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

using test_support::TempDir;

TEST(MakeInstallation, ASourceThatCannotBeReadWritesNothing) {
  const std::string sources = std::string(SUITE_SOURCE_DIR) + "/data/sources";
  for (const char* unreadable : {"DITTA.DEF.txt", "tasse.def.txt"}) {
    TempDir dir;
    const std::string source = dir.file("sources");
    const std::string target = dir.file("data");
    std::filesystem::create_directory(source);
    std::filesystem::create_directory(target);
    for (const char* name : {"DITTA.DEF.txt", "tasse.def.txt"}) {
      if (std::string(name) == unreadable) {
        // A source whose every read fails, not one without lines.
        ASSERT_EQ(::symlink("/proc/self/mem", (source + "/" + name).c_str()), 0);
      } else {
        std::filesystem::copy_file(sources + "/" + name, source + "/" + name);
      }
    }
    test_support::ProgramRun run;
    run.program = "make_installation";
    run.arguments = {source, target};
    run.environment["TAVIRO_OPERATIONS_PASSWORD"] = "secret";
    const auto result = test_support::run_program(run);
    EXPECT_EQ(result.exit_status, 1) << unreadable << ": " << result.stderr_text;
    EXPECT_NE(result.stderr_text.find(std::string("cannot read ") + source + "/" + unreadable), std::string::npos)
        << result.stderr_text;
    EXPECT_TRUE(std::filesystem::is_empty(target)) << unreadable;
  }
}

}  // namespace
