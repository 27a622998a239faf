// Items 31 and 32 of the program menu: the backup onto a diskette drive
// through the formatter and the archiver, and the text editor, all run
// through the command interpreter with the shipped stand-ins.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "menu/menu_test_support.h"
#include "support/file_bytes.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"

namespace {

using menu_test::login_keys;
using menu_test::prepare_installation;
using menu_test::run_taviro;
using test_support::read_file;
using test_support::TempDir;

const std::string kLeave = "\"0\" <Enter>";

// The commands run through the command interpreter, in order.
std::vector<std::string> commands_run(const test_support::ProgramResult& result) {
  std::vector<std::string> out;
  std::istringstream in(result.events);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("taviro run ", 0) == 0) out.push_back(line.substr(11));
  return out;
}

// The flag and item number of every run log line ("S31").
std::vector<std::string> run_log_flags(const std::string& dir) {
  std::vector<std::string> out;
  std::istringstream in(read_file(dir + "/CRON.TAB"));
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, ';');) fields.push_back(field);
    out.push_back(fields.size() > 6 ? fields[0] + fields[6] : line);
  }
  return out;
}

// An installation with company 001 (password "pw") in `company_dir`
// (the installation directory itself unless given), and a diskette
// directory for drive A and one for drive B, each holding an old file.
struct Installation {
  TempDir dir;
  TempDir drive_a;
  TempDir drive_b;
  test_support::CompanyFiles company;

  explicit Installation(const std::string& company_dir = {}) {
    prepare_installation(dir.path());
    company = menu_test::write_company(company_dir.empty() ? dir.path() : company_dir, "pw");
    test_support::write_file(drive_a.file("OLD.TXT"), "old a");
    test_support::write_file(drive_b.file("OLD.TXT"), "old b");
  }
  std::map<std::string, std::string> drives() const {
    return {{"TAVIRO_DRIVE_A", drive_a.path()}, {"TAVIRO_DRIVE_B", drive_b.path()}};
  }
};

TEST(Backup, EnterBacksUpToDriveAThroughTheFormatterAndTheArchiver) {
  Installation in;
  const auto result = run_taviro(in.dir.path(), login_keys("", "001", "anna", "pw") + "\"31\" <Enter> <Screen> <Enter> " +
                                                    kLeave, in.drives());
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(commands_run(result), (std::vector<std::string>{"format A: /u /v", "lharc A A:dura001 *.001"}));
  EXPECT_EQ(run_log_flags(in.dir.path()), (std::vector<std::string>{"B0", "S31", "E0", "Q0"}));
  // The formatter had no one to confirm it: the old file stays, and the
  // archive is written all the same with every file of the company.
  EXPECT_EQ(read_file(in.drive_a.file("OLD.TXT")), "old a");
  EXPECT_EQ(menu_test::archive_names(in.drive_a.file("dura001.tgz")), "DITTA.001\nMASDAT.001\nTASSE.001\nVOSKNA.001\n");
  EXPECT_FALSE(std::filesystem::exists(in.drive_b.file("dura001.tgz")));

  const auto shots = menu_test::screens_taken(result);
  ASSERT_FALSE(shots.empty());
  const auto& s = shots.front();
  EXPECT_NE(s.text(1).find(" Backup to diskette "), std::string::npos);
  EXPECT_EQ(s.text(2, 2, 29), "This copies all files of the");
  EXPECT_EQ(s.text(5, 2, 36), "is added to the archive duraNNN on ");
  EXPECT_EQ(s.text(8, 35, 45), "┌═ Drive ═┐");
  EXPECT_EQ(s.text(25, 1, 12), "Drive letter");
}

TEST(Backup, ALetterOtherThanAOrBIsAskedAgainAndTheLetterIsPassedAsTyped) {
  Installation in;
  const auto result = run_taviro(in.dir.path(), login_keys("", "001", "anna", "pw") +
                                                    "\"31\" <Enter> \"c\" <Enter> <Screen> \"1\" <Enter> \"b\" <Enter> " +
                                                    kLeave, in.drives());
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(commands_run(result), (std::vector<std::string>{"format b: /u /v", "lharc A b:dura001 *.001"}));
  const auto shots = menu_test::screens_taken(result);
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(shots.front().text(9, 35, 45), "│    /    │") << "the drive is asked again";
  EXPECT_EQ(menu_test::archive_names(in.drive_b.file("dura001.tgz")), "DITTA.001\nMASDAT.001\nTASSE.001\nVOSKNA.001\n");
}

TEST(Backup, EscLeavesWithoutRunningAnything) {
  Installation in;
  const auto result =
      run_taviro(in.dir.path(), login_keys("", "001", "anna", "pw") + "\"31\" <Enter> <Esc> <Screen> " + kLeave, in.drives());
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(commands_run(result).empty());
  EXPECT_EQ(run_log_flags(in.dir.path()), (std::vector<std::string>{"B0", "S31", "E0", "Q0"}));
  const auto shots = menu_test::screens_taken(result);
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(shots.back().text(19, 40, 62), "31 - Backup to diskette") << "the menu again";
}

// The diskette drive must not be the drive that holds the company: not
// the same letter in any case, and not another letter for the same
// directory. Nothing is formatted or archived then.
TEST(Backup, TheDriveOfTheDataIsRefused) {
  struct Case {
    std::string login_drive, backup_drive;
  };
  for (const Case& c : {Case{"A", "A"}, Case{"a", "A"}, Case{"A", ""}, Case{"B", "b"}}) {
    Installation in;
    // The company lies on the login drive.
    const std::string data = c.login_drive == "A" || c.login_drive == "a" ? in.drive_a.path() : in.drive_b.path();
    menu_test::write_company(data, "pw");
    const auto before = test_support::read_file_bytes(data + "/DITTA.001");
    const std::string drive_keys = c.backup_drive.empty() ? "<Enter> " : "\"" + c.backup_drive + "\" <Enter> ";
    const auto result = run_taviro(in.dir.path(), login_keys(c.login_drive, "001", "anna", "pw") + "\"31\" <Enter> " +
                                                      drive_keys + kLeave, in.drives());
    EXPECT_EQ(result.exit_status, 0) << c.login_drive << c.backup_drive;
    EXPECT_TRUE(commands_run(result).empty()) << c.login_drive << c.backup_drive;
    EXPECT_EQ(test_support::read_file_bytes(data + "/DITTA.001"), before);
    EXPECT_TRUE(std::filesystem::exists(data + "/OLD.TXT"));
  }

  // Drive B standing for the data directory, with the company on C.
  Installation in;
  auto drives = in.drives();
  drives["TAVIRO_DRIVE_B"] = in.dir.path();
  const auto result = run_taviro(in.dir.path(), login_keys("", "001", "anna", "pw") + "\"31\" <Enter> \"B\" <Enter> " +
                                                    kLeave, drives);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(commands_run(result).empty());
  EXPECT_TRUE(std::filesystem::exists(in.company.company));
}

// A company logged in on another drive (D, its own directory) is archived
// from its own directory, whether or not the data directory holds a
// company of the same number (another firm's): the archive holds D's
// files. A drive D whose directory went away after the login is refused
// with a message, and nothing is run.
TEST(Backup, ACompanyOnAnotherDriveIsArchivedFromItsOwnDirectory) {
  for (const bool other_firm_in_data : {true, false}) {
    TempDir drive_d;
    Installation in(drive_d.path());
    if (other_firm_in_data) {
      test_support::CompanyFixture other;
      test_support::put_slot_text(other.company.title_line, "Another firm");
      other.write(in.dir.path());
    }
    auto drives = in.drives();
    drives["TAVIRO_DRIVE_D"] = drive_d.path();
    // Drive A given relative to the data directory stands for the same
    // directory where the commands run.
    std::string archive = in.drive_a.file("dura001.tgz");
    if (!other_firm_in_data) {
      std::filesystem::create_directory(in.dir.file("floppy"));
      drives["TAVIRO_DRIVE_A"] = "floppy";
      archive = in.dir.file("floppy/dura001.tgz");
    }
    const auto result = run_taviro(in.dir.path(), login_keys("D", "001", "anna", "pw") + "\"31\" <Enter> <Enter> " +
                                                      kLeave, drives);
    EXPECT_EQ(result.exit_status, 0) << other_firm_in_data;
    EXPECT_EQ(commands_run(result), (std::vector<std::string>{"format A: /u /v", "lharc A A:dura001 *.001"}));
    EXPECT_EQ(menu_test::archive_names(archive), "DITTA.001\nMASDAT.001\nTASSE.001\nVOSKNA.001\n") << other_firm_in_data;
    TempDir restored;
    menu_test::command_output("tar -xzf '" + archive + "' -C '" + restored.path() + "' DITTA.001");
    EXPECT_TRUE(read_file(restored.file("DITTA.001")) == read_file(drive_d.file("DITTA.001")))
        << "drive D's company, not the data directory's";
  }

  Installation in;
  const std::string gone = in.dir.file("drive_d");
  std::filesystem::create_directory(gone);
  menu_test::write_company(gone, "pw");
  // The directory goes while the menu runs: the editor item removes it.
  test_support::write_file(in.dir.file("my-editor"), "#!/bin/sh\nrm -rf '" + gone + "'\n");
  std::filesystem::permissions(in.dir.file("my-editor"), std::filesystem::perms::owner_all);
  auto environment = in.drives();
  environment["TAVIRO_DRIVE_D"] = gone;
  environment["VISUAL"] = in.dir.file("my-editor");
  const auto result = run_taviro(in.dir.path(), login_keys("D", "001", "anna", "pw") + "\"32\" <Enter> \"31\" <Enter> "
                                                    "<Enter> " + kLeave, environment);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(commands_run(result), (std::vector<std::string>{"edit"})) << "no backup command";
  EXPECT_NE(menu_test::messages_shown(result).find("D:"), std::string::npos) << menu_test::messages_shown(result);
  EXPECT_FALSE(std::filesystem::exists(in.drive_a.file("dura001.tgz")));
  EXPECT_EQ(read_file(in.drive_a.file("OLD.TXT")), "old a");
}

// The editor: "edit" (the stand-in opens the program in VISUAL), and
// "RICHEDIT.EXE" only when that reports failure.
TEST(Editor, EditRunsAndItsFailureTriesTheSecondEditor) {
  for (const int status : {0, 3}) {
    Installation in;
    test_support::write_file(in.dir.file("my-editor"),
                             "#!/bin/sh\necho \"opened $#\" >> EDITOR.LOG\nexit " + std::to_string(status) + "\n");
    std::filesystem::permissions(in.dir.file("my-editor"), std::filesystem::perms::owner_all);
    auto environment = in.drives();
    environment["VISUAL"] = in.dir.file("my-editor");
    const auto result =
        run_taviro(in.dir.path(), login_keys("", "001", "anna", "pw") + "\"32\" <Enter> <Screen> " + kLeave, environment);
    EXPECT_EQ(result.exit_status, 0) << status;
    EXPECT_EQ(read_file(in.dir.file("EDITOR.LOG")), "opened 0\n") << status;
    const std::vector<std::string> expected =
        status == 0 ? std::vector<std::string>{"edit"} : std::vector<std::string>{"edit", "RICHEDIT.EXE"};
    EXPECT_EQ(commands_run(result), expected) << status;
    EXPECT_EQ(run_log_flags(in.dir.path()), (std::vector<std::string>{"B0", "S32", "E0", "Q0"})) << status;
    const auto shots = menu_test::screens_taken(result);
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots.back().text(20, 40, 55), "32 - Text editor") << "the menu again";
  }
}

}  // namespace
