// The lines every program shares have one source, data/sources/SHARED.ENG:
// every shipped text file agrees with it, the check says where a text
// file differs, and the writer puts the source's lines back in place,
// also into a file that lacks a kind of change the source has.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program_profile.h"
#include "app/shared_lines.h"
#include "program_profiles.h"
#include "shared_text_lines.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

using shared_text::Lines;
using test_support::TempDir;

const std::string kData = std::string(SUITE_SOURCE_DIR) + "/data";

Lines lines_of(const std::string& path) {
  auto lines = shared_text::read_lines(path);
  EXPECT_TRUE(lines.has_value()) << path;
  return lines.value_or(Lines{});
}

const Lines& source() {
  static const Lines lines = lines_of(kData + "/sources/SHARED.ENG");
  return lines;
}

const app::ProgramProfile& profile_of(const std::string& program) {
  const app::ProgramProfile* profile = program_profiles::profile_named(program);
  if (!profile) throw std::runtime_error("no program " + program);
  return *profile;
}

const app::ProfileLines& lines_of_program(const std::string& program) { return profile_of(program).lines; }

std::string text_file_of(const std::string& p) { return std::string(profile_of(p).startup.text_stem) + "ENG"; }

// Every program the build declares.
std::vector<std::string> programs() {
  std::vector<std::string> names;
  for (const app::ProgramProfile* profile : program_profiles::every_profile()) names.emplace_back(profile->screen.name);
  return names;
}

// The shipped data directory copied, to be altered by a test.
void copy_data(const TempDir& dir) {
  std::filesystem::create_directory(dir.file("sources"));
  std::filesystem::copy_file(kData + "/sources/SHARED.ENG", dir.file("sources/SHARED.ENG"));
  for (const std::string& p : programs()) std::filesystem::copy_file(kData + "/" + text_file_of(p), dir.file(text_file_of(p)));
}

test_support::ProgramResult run_tool(const std::vector<std::string>& arguments) {
  test_support::ProgramRun run;
  run.program = "write_shared_lines";
  run.arguments = arguments;
  return test_support::run_program(run);
}

TEST(SharedLines, TheSourceHasALineForEverySlot) {
  ASSERT_EQ(source().size(), static_cast<std::size_t>(app::kSharedLines));
  EXPECT_EQ(source()[app::company_held], "Company in another program:");
  EXPECT_EQ(source()[app::first_change_kind], "import");
  EXPECT_EQ(source()[app::first_change_kind + app::kChangeKinds - 1], "creation of a company");
  EXPECT_EQ(source()[app::first_failure_reason], "disk full");
  EXPECT_EQ(source()[app::untrusted_change], "Cannot be trusted, kept:");
  EXPECT_EQ(source()[app::kSharedLines - 1], "Printout not written:");
}

TEST(SharedLines, EveryShippedTextFileAgreesWithTheSource) {
  for (const std::string& p : programs()) {
    const app::ProfileLines& lines = lines_of_program(p);
    EXPECT_GE(lines.shared_block, 0) << text_file_of(p);
    EXPECT_GE(lines.untrusted_change, 0) << text_file_of(p);
    for (const auto& d : shared_text::differences(lines_of(kData + "/" + text_file_of(p)), source(), lines))
      ADD_FAILURE() << text_file_of(p) << " line " << d.line << ": \"" << d.found << "\", the source says \""
                    << d.expected << "\"";
  }
  EXPECT_EQ(run_tool({"--check", kData}).exit_status, 0);
}

TEST(SharedLines, TheCheckNamesEachLineThatDiffersAndTheWriterPutsItBack) {
  TempDir dir;
  copy_data(dir);
  const struct {
    std::string program;
    int line;
  } altered[] = {
      {"vosk", lines_of_program("vosk").shared_line(app::first_change_kind + 6)},  // "posting"
      {"lumbra", lines_of_program("lumbra").shared_line(app::first_failure_reason + 4)},
      {"fespo", lines_of_program("fespo").untrusted_change},
      {"convert", lines_of_program("convert").journal_damaged},
  };
  for (const auto& a : altered) {
    Lines text = lines_of(dir.file(text_file_of(a.program)));
    text.at(static_cast<std::size_t>(a.line)) = "altered by hand";
    ASSERT_TRUE(shared_text::write_lines(dir.file(text_file_of(a.program)), text));
  }

  const auto check = run_tool({"--check", dir.path()});
  EXPECT_EQ(check.exit_status, 1);
  for (const auto& a : altered)
    EXPECT_NE(check.stderr_text.find(text_file_of(a.program) + " line " + std::to_string(a.line) +
                                     ": \"altered by hand\""),
              std::string::npos)
        << check.stderr_text;

  const auto write = run_tool({dir.path()});
  EXPECT_EQ(write.exit_status, 0) << write.stderr_text;
  for (const std::string& p : programs())
    EXPECT_EQ(lines_of(dir.file(text_file_of(p))), lines_of(kData + "/" + text_file_of(p))) << text_file_of(p);
  EXPECT_EQ(run_tool({"--check", dir.path()}).exit_status, 0);
}

TEST(SharedLines, ASourceThatDiffersFromTheSlotsIsRefused) {
  TempDir dir;
  copy_data(dir);
  Lines one_short = source();
  one_short.pop_back();
  ASSERT_TRUE(shared_text::write_lines(dir.file("sources/SHARED.ENG"), one_short));
  const auto result = run_tool({dir.path()});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_NE(result.stderr_text.find("not one for each"), std::string::npos) << result.stderr_text;
  EXPECT_EQ(lines_of(dir.file("VOSK.ENG")), lines_of(kData + "/VOSK.ENG"));
}

// A kind of change added to the source (and to ChangeKind) reaches a text
// file that does not have it yet: the block grows by the line and every
// line after it moves with it, as the program's names of those lines do.
TEST(SharedLines, TheWriterInsertsAKindTheTextFileLacks) {
  for (const std::string p : {"taviro", "tresk", "plomet"}) {
    const app::ProfileLines& lines = lines_of_program(p);
    const Lines shipped = lines_of(kData + "/" + text_file_of(p));
    Lines before = shipped;
    before.erase(before.begin() + lines.shared_line(app::first_change_kind + app::kChangeKinds - 1));
    EXPECT_FALSE(shared_text::differences(before, source(), lines).empty()) << text_file_of(p);
    EXPECT_EQ(shared_text::with_shared_lines(before, source(), lines), shipped) << text_file_of(p);

    // And a file with one kind too many loses it.
    Lines after = shipped;
    after.insert(after.begin() + lines.shared_line(app::first_failure_reason), "a kind no longer made");
    EXPECT_EQ(shared_text::with_shared_lines(after, source(), lines), shipped) << text_file_of(p);
  }
}

}  // namespace
