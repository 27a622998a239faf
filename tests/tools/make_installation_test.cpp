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

// Each sync of the installation files failed in turn. Each file is
// replaced through a temporary: the temporary is synced, renamed into
// place and the directory synced. A failure before the rename leaves the
// file as it was and says it cannot be written; a failed sync of the
// directory leaves the new file in place and says so.
TEST(MakeInstallation, EachFailedSyncIsToldAsWhatItLeft) {
  const std::string sources = std::string(SUITE_SOURCE_DIR) + "/data/sources";
  const struct {
    const char* file;
    bool written;  // the file in its place
  } syncs[] = {
      {"DITTA.DEF", false}, {"DITTA.DEF", true}, {"tasse.def", false},
      {"tasse.def", true},  {"operpass.def", false}, {"operpass.def", true},
  };
  for (std::size_t n = 1; n <= std::size(syncs) + 1; ++n) {
    const std::string label = "sync:" + std::to_string(n);
    TempDir dir;
    const std::string target = dir.file("data");
    std::filesystem::create_directory(target);
    test_support::ProgramRun run;
    run.program = "make_installation";
    run.arguments = {sources, target};
    run.environment["TAVIRO_OPERATIONS_PASSWORD"] = "secret";
    run.environment["TAVIRO_FAIL_IO"] = label;
    const auto result = test_support::run_program(run);
    if (n > std::size(syncs)) {
      EXPECT_EQ(result.events.find("io-fail"), std::string::npos) << "only six syncs are made";
      EXPECT_EQ(result.exit_status, 0) << result.stderr_text;
      continue;
    }
    const auto& sync = syncs[n - 1];
    const std::string path = target + "/" + sync.file;
    EXPECT_NE(result.events.find("io-fail sync " + std::to_string(n)), std::string::npos) << label;
    EXPECT_EQ(result.exit_status, 1) << label << ": " << result.stderr_text;
    const std::string said = sync.written ? path + " is written, but may not outlast a power cut: sync " + target + "/"
                                          : "cannot write " + path + ": sync " + path + ".new";
    EXPECT_NE(result.stderr_text.find(said), std::string::npos) << label << ": " << result.stderr_text;
    EXPECT_EQ(std::filesystem::exists(path), sync.written) << label;
    EXPECT_FALSE(std::filesystem::exists(path + ".new")) << label << ": the temporary file left behind";
  }
}

}  // namespace
