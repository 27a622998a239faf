// Links planted in the data directory at the names a writer makes its
// working files under, each leading to a file outside: the writer makes
// its files afresh in their place and never writes through a link, so the
// outside files stay as they were, every company file is an ordinary file
// afterwards, and the books are what a run without the links leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io_failures/failure_runs.h"
#include "io_failures/write_paths.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

namespace fs = std::filesystem;

void check_planted(const WritePath& path, const std::vector<std::string>& names) {
  test_support::TempDir clean;
  test_support::run_program(failure_run(path.program, path.arguments, clean.path(), path.keys,
                                        path.prepare(clean.path()), ""));
  const Files after = read_files(clean.path(), path.files);

  test_support::TempDir dir, outside;
  const auto environment = path.prepare(dir.path());
  for (const std::string& name : names) {
    test_support::write_file(outside.file(name), "the firm's own notes");
    fs::create_symlink(outside.file(name), dir.file(name));
  }
  const auto result =
      test_support::run_program(failure_run(path.program, path.arguments, dir.path(), path.keys, environment, ""));
  EXPECT_EQ(result.exit_status, 0) << path.name;
  for (const std::string& name : names)
    EXPECT_EQ(test_support::read_file(outside.file(name)), "the firm's own notes") << path.name << ": " << name;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
    EXPECT_FALSE(entry.is_symlink()) << path.name << ": " << entry.path().filename() << " is a link";
  EXPECT_EQ(changed_files(read_files(dir.path(), path.files), after, after), "") << path.name;
}

TEST(PlantedLinks, ImportOverwriting) {
  check_planted(import_path("convert import, overwrite", "N"), {"MASDAT.001.new", "VOSKNA.001.new"});
}
TEST(PlantedLinks, ChartSortByNumber) {
  check_planted(chart_sort_path("voridi sort by number", "n"), {"MASTMP.001.new"});
}
TEST(PlantedLinks, ClosingOverACompany) {
  check_planted(closing_path("darvik closing over a company", "C", true),
                {"NEWDITTA.005", "NEWMASDAT.005", "NEWVOSKNA.005", "NEWTASSE.005", "MASTMP.001.new"});
}
TEST(PlantedLinks, VatTable) {
  check_planted(vosk_path("vosk VAT table editor",
                          "\"1\" " + entry_form_from("1000", "3200") +
                              "\"22\" <Enter> <Down> <Down> <Enter> \"10\" <Enter> \"Reduced\" <Enter> \"1200\" "
                              "<Enter> \"2200\" <Enter> <Esc> <Esc> <Esc> \"0\""),
                {"TASSE.001.new"});
}
TEST(PlantedLinks, JournalSortByDate) { check_planted(date_sort_path(), {"VOSKNA.001.new"}); }

// A company file that is itself a link (to a copy elsewhere, say) is not
// changed through it: the change does not begin, says so, and nothing is
// written there.
TEST(PlantedLinks, ACompanyFileThatIsALinkIsNotChangedThroughIt) {
  const WritePath path = posting_path();
  test_support::TempDir dir, outside;
  const auto environment = path.prepare(dir.path());
  fs::rename(dir.file("MASDAT.001"), outside.file("MASDAT.001"));
  fs::create_symlink(outside.file("MASDAT.001"), dir.file("MASDAT.001"));
  const auto chart = test_support::read_file_bytes(outside.file("MASDAT.001"));
  const auto journal = test_support::read_file_bytes(dir.file("VOSKNA.001"));
  const auto result =
      test_support::run_program(failure_run(path.program, path.arguments, dir.path(), path.keys, environment, ""));
  EXPECT_EQ(test_support::read_file_bytes(outside.file("MASDAT.001")), chart);
  EXPECT_EQ(test_support::read_file_bytes(dir.file("VOSKNA.001")), journal);
  bool said = false;
  for (const std::string& row : message_rows(result)) said = said || row.find("MASDAT.001") != std::string::npos;
  EXPECT_TRUE(said) << "no message names the chart";
  EXPECT_FALSE(fs::exists(dir.file("CHANGE.001")));
}

}  // namespace
}  // namespace io_failures
