// A company made at login from the template: its three files, the VAT
// table at the next login, and the files that are never overwritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "menu/menu_test_support.h"
#include "support/byte_fields.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

using menu_test::login_keys;
using menu_test::prepare_installation;
using menu_test::run_taviro;
using test_support::Bytes;
using test_support::read_file_bytes;
using test_support::TempDir;

bool exists(const std::string& path) { return std::filesystem::exists(std::filesystem::symlink_status(path)); }

TEST(CompanyCreation, ANewCompanyIsTheTemplateWithItsPasswordAndEmptyFiles) {
  for (const std::string drive : {"", "C", "c"}) {
    TempDir dir;
    prepare_installation(dir.path());
    // Log in to 001, which does not exist: yes to the creation, then log
    // in again with the same password; 0 leaves the menu.
    const std::string keys = login_keys(drive, "001", "anna", "s3cret pw") + "\"Y\" " +
                             login_keys(drive, "001", "anna", "s3cret pw") + "\"0\" <Enter>";
    const auto result = run_taviro(dir.path(), keys);
    EXPECT_EQ(result.exit_status, 0) << "drive '" << drive << "'";

    const Bytes templ = read_file_bytes(dir.file("DITTA.DEF"));
    const Bytes company = read_file_bytes(dir.file("DITTA.001"));
    ASSERT_EQ(company.size(), 1024u);
    EXPECT_TRUE(std::equal(templ.begin(), templ.begin() + 224, company.begin()));
    EXPECT_TRUE(std::equal(templ.begin() + 256, templ.end(), company.begin() + 256));
    EXPECT_EQ(test_support::text_at(company, 224, 32), "s3cret pw");
    EXPECT_EQ(read_file_bytes(dir.file("MASDAT.001")), Bytes(256, 0));
    EXPECT_EQ(read_file_bytes(dir.file("VOSKNA.001")), Bytes(128, 0));
    // The second login gave the company the default VAT table.
    EXPECT_EQ(read_file_bytes(dir.file("TASSE.001")), read_file_bytes(dir.file("tasse.def")));
  }
}

TEST(CompanyCreation, TheVatTableComesWithTheFirstPasswordCheck) {
  TempDir dir;
  prepare_installation(dir.path());
  // Created, then the login screen again: Esc ends there.
  const auto result = run_taviro(dir.path(), login_keys("", "001", "anna", "pw") + "\"y\" <Esc>");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(exists(dir.file("DITTA.001")));
  EXPECT_FALSE(exists(dir.file("TASSE.001")));
  // A company that has its table keeps it, even when tasse.def changed.
  test_support::write_file(dir.file("TASSE.001"), std::string(480, 'x'));
  run_taviro(dir.path(), login_keys("", "001", "anna", "pw") + "\"0\" <Enter>");
  EXPECT_EQ(test_support::read_file(dir.file("TASSE.001")), std::string(480, 'x'));
}

TEST(CompanyCreation, DecliningCreatesNothing) {
  TempDir dir;
  prepare_installation(dir.path());
  const auto result = run_taviro(dir.path(), login_keys("", "005", "anna", "pw") + "\"n\" <Screen> <Esc>");
  EXPECT_EQ(result.exit_status, 0);
  for (const char* name : {"DITTA.005", "MASDAT.005", "VOSKNA.005", "TASSE.005"})
    EXPECT_FALSE(exists(dir.file(name))) << name;
  const auto shots = test_support::parse_snapshots(result.screens);
  EXPECT_EQ(shots.back().text(25, 1, 12), "Drive letter") << "the login starts again";
}

TEST(CompanyCreation, ExistingFilesOfTheCompanyAreNeverOverwritten) {
  for (const char* existing : {"MASDAT.002", "VOSKNA.002"}) {
    TempDir dir;
    prepare_installation(dir.path());
    const Bytes old = test_support::random_bytes(700, 2);
    test_support::write_file_bytes(dir.file(existing), old);
    const auto result = run_taviro(dir.path(), login_keys("", "002", "anna", "pw") + "\"Y\" <Esc>");
    EXPECT_EQ(result.exit_status, 0) << existing;
    EXPECT_EQ(menu_test::messages_shown(result), "Company files exist already\n") << existing;
    EXPECT_EQ(read_file_bytes(dir.file(existing)), old) << existing;
    for (const char* name : {"DITTA.002", "MASDAT.002", "VOSKNA.002"})
      if (std::string(name) != existing) {
        EXPECT_FALSE(exists(dir.file(name))) << name << " beside " << existing;
      }
  }
}

// A link standing at a name of the new company (left there, or planted to
// lead the new file elsewhere) is never written through: the file is made
// afresh in its place.
TEST(CompanyCreation, ALinkAtANameOfTheNewCompanyIsReplacedByTheFileNotWrittenThrough) {
  TempDir dir;
  prepare_installation(dir.path());
  std::filesystem::create_directory(dir.file("outside"));
  std::filesystem::create_symlink(dir.file("outside/ledger"), dir.file("VOSKNA.003"));
  const auto result = run_taviro(dir.path(), login_keys("", "003", "anna", "pw") + "\"Y\" <Esc>");
  EXPECT_EQ(menu_test::messages_shown(result), "");
  EXPECT_FALSE(exists(dir.file("outside/ledger")));
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.file("VOSKNA.003"))));
  EXPECT_TRUE(exists(dir.file("DITTA.003")));
}

TEST(CompanyCreation, ACreationThatFailsOnTheWayRemovesWhatItMade) {
  TempDir dir;
  prepare_installation(dir.path());
  // The journal file cannot be made: the open that makes it fails.
  const std::string keys = login_keys("", "003", "anna", "pw") + "\"Y\"";
  long opens = 0, journal_open = 0;
  {
    TempDir traced;
    prepare_installation(traced.path());
    const auto run = run_taviro(traced.path(), keys, {{"TAVIRO_TRACE_IO", "1"}});
    std::istringstream events(run.events);
    for (std::string line; std::getline(events, line);) {
      if (line.find(" io open ") == std::string::npos) continue;
      ++opens;
      if (line.size() >= 10 && line.compare(line.size() - 10, 10, "VOSKNA.003") == 0) journal_open = opens;
    }
  }
  ASSERT_GT(journal_open, 0);
  const auto result = run_taviro(dir.path(), keys, {{"TAVIRO_FAIL_IO", "open:" + std::to_string(journal_open)}});
  EXPECT_EQ(result.exit_status, 255);
  EXPECT_EQ(menu_test::messages_shown(result), "err.open VOSKNA VOSKNA.003: read/write error\n");
  EXPECT_FALSE(exists(dir.file("DITTA.003")));
  EXPECT_FALSE(exists(dir.file("MASDAT.003")));

  // The company record cannot be made on a drive that is missing.
  const auto missing_drive = run_taviro(dir.path(), login_keys("q", "001", "anna", "pw") + "\"Y\"");
  EXPECT_EQ(missing_drive.exit_status, 255);
  // The change file is named with the company's number.
  EXPECT_EQ(menu_test::messages_shown(missing_drive), "err.open ditta q:CHANGE.001: file missing\n");
}

TEST(CompanyCreation, TheScreenShowsTheFilesAsTheyAreMade) {
  TempDir dir;
  prepare_installation(dir.path());
  const auto result = run_taviro(dir.path(), login_keys("", "001", "anna", "pw") + "\"Y\" <Esc>");
  const auto shots = test_support::parse_snapshots(result.screens);
  // The pause after the creation shows the three lines.
  const test_support::Snapshot* after = nullptr;
  for (const auto& s : shots)
    if (s.text(14, 14, 40).find("VOSKNA") != std::string::npos) after = &s;
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->text(8, 34, 46), " New company ");
  EXPECT_EQ(after->text(10, 14, 42), "Company not found. Create it?");
  EXPECT_EQ(after->text(12, 14, 37), "Creating --> C:DITTA.001");
  EXPECT_EQ(after->text(13, 14, 38), "Creating --> C:MASDAT.001");
  EXPECT_EQ(after->text(14, 14, 38), "Creating --> C:VOSKNA.001");
}

}  // namespace
