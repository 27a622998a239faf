// Every text file shipped with the installation loads without a line being
// split: no line longer than the program's read buffer allows, a final
// newline, at most 260 lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_profile.h"
#include "program_profiles.h"
#include "support/temp_dir.h"

namespace {

TEST(ShippedTextFiles, FitTheirProgramsReadBuffer) {
  const std::filesystem::path data = std::filesystem::path(SUITE_SOURCE_DIR) / "data";
  int checked = 0;
  for (const app::ProgramProfile* program : program_profiles::every_profile()) {
    const app::ProgramProfile& profile = *program;
    // Each profile's path is its text stem with "ENG" appended.
    const auto path = data / (std::string(profile.startup.text_stem) + "ENG");
    // Text files not shipped are skipped; checked counts the ones found.
    if (!std::filesystem::exists(path)) continue;
    ++checked;
    const std::string text = test_support::read_file(path.string());
    ASSERT_FALSE(text.empty()) << path;
    EXPECT_EQ(text.back(), '\n') << path << " ends without a newline";
    int line_number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      // A line may use the read buffer's size less two; a buffer of 82 allows 80 characters.
      EXPECT_LE(static_cast<int>(line.size()), profile.startup.text_buffer_size - 2)
          << path.filename() << " line " << line_number << ": " << line;
      EXPECT_EQ(line.find('\r'), std::string::npos) << path.filename() << " line " << line_number;
      for (unsigned char c : line) EXPECT_LT(c, 128) << path.filename() << " line " << line_number << " is not ASCII";
      ++line_number;
      // The step past the final newline makes start equal the size, so the trailing newline adds
      // no empty line to the count.
      start = end + 1;
    }
    EXPECT_LE(line_number, 260) << path;
  }
  // The skip comes after the loop, so every file found has already been checked.
  if (checked == 0) GTEST_SKIP() << "no text files shipped yet";
}

}  // namespace
