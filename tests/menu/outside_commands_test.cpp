// The stand-ins shipped for the outside commands of the backup and the
// editor, run as the command interpreter runs them: the formatter empties
// a drive's directory only when confirmed and never the data directory,
// the archiver adds files to a compressed archive on a drive, the editor
// opens the user's editor and reports its status.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "menu/menu_test_support.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

using test_support::read_file;
using test_support::TempDir;
using test_support::write_file;

struct CommandResult {
  int status;
  std::string output;
};

// Runs the command line through /bin/sh in dir, where the stand-ins are
// installed, with dir first on the search path as the menu program runs
// commands, and the text as input; the output goes to a file read back.
CommandResult run_in(const TempDir& dir, const std::string& command_line, const std::string& input,
                     const std::map<std::string, std::string>& environment) {
  write_file(dir.file("input.txt"), input);
  test_support::ProgramRun run;
  run.program = "/bin/sh";
  run.arguments = {"-c", "PATH=\"$PWD:$PATH\"; " + command_line + " <input.txt >output.txt 2>&1"};
  run.directory = dir.path();
  run.environment = environment;
  const auto result = test_support::run_program(run);
  return {result.exit_status, read_file(dir.file("output.txt"))};
}

// A data directory with the stand-ins and a diskette directory holding a
// file and a folder.
struct Drives {
  TempDir data;
  TempDir floppy;
  Drives() {
    menu_test::install_outside_commands(data.path());
    write_file(floppy.file("OLD.TXT"), "old");
    std::filesystem::create_directory(floppy.file("FOLDER"));
    write_file(floppy.file("FOLDER/INNER.TXT"), "inner");
  }
  bool floppy_untouched() const {
    return read_file(floppy.file("OLD.TXT")) == "old" && read_file(floppy.file("FOLDER/INNER.TXT")) == "inner";
  }
};

TEST(FormatStandIn, EmptiesTheDriveOnlyWhenConfirmed) {
  struct Case {
    std::string input;
    int status;
    bool emptied;
  };
  for (const Case& c : {Case{"Y\n", 0, true}, Case{"y\n", 0, true}, Case{"N\n", 1, false}, Case{"\n", 1, false},
                        Case{"", 1, false}}) {
    Drives d;
    const auto result = run_in(d.data, "format B: /u /v", c.input, {{"TAVIRO_DRIVE_B", d.floppy.path()}});
    EXPECT_EQ(result.status, c.status) << c.input << result.output;
    EXPECT_NE(result.output.find("Proceed with Format (Y/N)?"), std::string::npos) << result.output;
    if (c.emptied) {
      EXPECT_TRUE(std::filesystem::is_empty(d.floppy.path())) << c.input;
      EXPECT_TRUE(std::filesystem::exists(d.floppy.path())) << "the drive itself stays";
    } else {
      EXPECT_TRUE(d.floppy_untouched()) << c.input;
    }
  }
}

TEST(FormatStandIn, RefusesMissingDrivesTheDataDirectoryAndUnknownSwitches) {
  struct Case {
    std::string command;
    std::string drive_b;  // "" unset, "data" the data directory, "parent" the directory above it
    std::string says;
  };
  const Case cases[] = {
      {"format B: /u /v", "", "Drive B: is not ready"},
      {"format B: /u /v", "missing", "Drive B: is not ready"},
      {"format B: /u /v", "data", "cannot be formatted"},
      {"format B: /u /v", "parent", "cannot be formatted"},
      {"format C: /u /v", "floppy", "cannot be formatted"},
      {"format B: /x", "floppy", "Invalid switch - /x"},
      {"format", "floppy", "Required parameter missing"},
      {"format 'B:;touch HACKED'", "floppy", "Invalid parameter"},
  };
  for (const auto& c : cases) {
    Drives d;
    std::map<std::string, std::string> environment;
    if (c.drive_b == "missing") environment["TAVIRO_DRIVE_B"] = d.floppy.file("missing");
    if (c.drive_b == "data") environment["TAVIRO_DRIVE_B"] = d.data.path();
    if (c.drive_b == "parent") environment["TAVIRO_DRIVE_B"] = d.data.path() + "/..";
    if (c.drive_b == "floppy") environment["TAVIRO_DRIVE_B"] = d.floppy.path();
    const auto result = run_in(d.data, c.command, "Y\n", environment);
    EXPECT_EQ(result.status, 1) << c.command << " " << c.drive_b;
    EXPECT_NE(result.output.find(c.says), std::string::npos) << c.command << " " << c.drive_b << ": " << result.output;
    EXPECT_TRUE(d.floppy_untouched()) << c.command << " " << c.drive_b;
    EXPECT_TRUE(std::filesystem::exists(d.data.file("format"))) << "the data directory is kept";
    EXPECT_FALSE(std::filesystem::exists(d.data.file("HACKED")));
  }
}

// The backup runs the formatter in the directory of the company logged
// in, which may be another drive's (D) than the data directory. Neither
// that directory nor any directory holding a company's files, at any
// depth, is ever formatted: not the parent of the login drive's directory,
// nor a folder above another company, nor the data directory with its
// template.
TEST(FormatStandIn, RefusesEveryDirectoryThatHoldsACompanyOrTheLoginDrive) {
  struct Case {
    std::string drive_b;  // relative to the parent of the data and the login drive's directories
    std::string runs_in;  // "data" or "login"
  };
  const Case cases[] = {
      {".", "data"},  // above the data directory and the login drive
      {".", "login"},
      {"books", "data"},  // holds the login drive's directory
      {"books", "login"},
      {"books/drive_d", "data"},  // the login drive's directory
      {"floppy", "data"},  // holds another company two levels down
      {"data", "login"},  // the data directory, with the template
  };
  for (const Case& c : cases) {
    TempDir root;
    const std::string data = root.file("data"), login = root.file("books/drive_d");
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(login);
    std::filesystem::create_directories(root.file("floppy/old/year"));
    menu_test::install_outside_commands(data);
    write_file(data + "/DITTA.DEF", "template");
    menu_test::write_company(login, "pw");
    write_file(root.file("floppy/old/year/masdat.007"), "an old chart of accounts");
    const std::string script = "cd '" + (c.runs_in == "data" ? data : login) + "' && PATH='" + data +
                               ":'\"$PATH\" format B: /u /v <'" + root.file("yes.txt") + "' >'" +
                               root.file("output.txt") + "' 2>&1";
    write_file(root.file("yes.txt"), "Y\n");
    test_support::ProgramRun run;
    run.program = "/bin/sh";
    run.arguments = {"-c", script};
    run.directory = data;
    run.environment = {{"TAVIRO_DRIVE_B", root.file(c.drive_b)}};
    const auto result = test_support::run_program(run);
    const std::string output = read_file(root.file("output.txt"));
    EXPECT_EQ(result.exit_status, 1) << c.drive_b << " from " << c.runs_in << ": " << output;
    EXPECT_NE(output.find("cannot be formatted"), std::string::npos) << c.drive_b << ": " << output;
    EXPECT_TRUE(std::filesystem::exists(login + "/DITTA.001")) << c.drive_b;
    EXPECT_TRUE(std::filesystem::exists(data + "/DITTA.DEF")) << c.drive_b;
    EXPECT_TRUE(std::filesystem::exists(root.file("floppy/old/year/masdat.007"))) << c.drive_b;
  }
}

std::string archived_file(const std::string& archive, const std::string& name) {
  return menu_test::command_output("tar -xzOf '" + archive + "' '" + name + "'");
}

TEST(LharcStandIn, AddsFilesToTheArchiveReplacingThoseOfTheSameName) {
  Drives d;
  const std::map<std::string, std::string> environment = {{"TAVIRO_DRIVE_B", d.floppy.path()}};
  write_file(d.data.file("DITTA.001"), "company v1");
  write_file(d.data.file("MASDAT.001"), "accounts");
  write_file(d.data.file("DITTA.002"), "another company");
  std::filesystem::create_directory(d.data.file("FOLDER.001"));  // skipped
  auto result = run_in(d.data, "lharc A B:dura001 *.001", "", environment);
  EXPECT_EQ(result.status, 0) << result.output;
  const std::string archive = d.floppy.file("dura001.tgz");
  EXPECT_EQ(menu_test::archive_names(archive), "DITTA.001\nMASDAT.001\n");

  write_file(d.data.file("DITTA.001"), "company v2");
  write_file(d.data.file("VOSKNA.001"), "journal");
  std::filesystem::remove(d.data.file("MASDAT.001"));
  result = run_in(d.data, "lharc a b:dura001 *.001", "", environment);
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(menu_test::archive_names(archive), "DITTA.001\nMASDAT.001\nVOSKNA.001\n") << "what was there stays";
  EXPECT_EQ(archived_file(archive, "DITTA.001"), "company v2");
  EXPECT_EQ(archived_file(archive, "MASDAT.001"), "accounts");
  EXPECT_EQ(read_file(d.floppy.file("OLD.TXT")), "old");
}

TEST(LharcStandIn, WritesNothingWhenAFileOrTheDriveIsMissing) {
  struct Case {
    std::string command;
    bool drive_set;
    std::string says;
  };
  const Case cases[] = {
      {"lharc A B:dura001 *.001", true, "no such file"},
      {"lharc A B:dura001 *.001 DITTA.009", true, "no such file"},
      {"lharc A B:dura001 DITTA.001", false, "Drive B: is not ready"},
      {"lharc X B:dura001 DITTA.001", true, "unknown command"},
      {"lharc A B:dura001", true, "Usage"},
      {"lharc A B:dura001 FOLDER.D", true, "no files to add"},
  };
  for (const auto& c : cases) {
    Drives d;
    write_file(d.data.file("DITTA.001"), "company");
    std::filesystem::create_directory(d.data.file("FOLDER.D"));
    std::map<std::string, std::string> environment;
    if (c.drive_set) environment["TAVIRO_DRIVE_B"] = d.floppy.path();
    // "*.001" finds DITTA.001 unless it is the only pattern given and
    // matches nothing: DITTA.001 is renamed away for the first case.
    if (c.command == "lharc A B:dura001 *.001") std::filesystem::rename(d.data.file("DITTA.001"), d.data.file("DITTA.X"));
    const auto result = run_in(d.data, c.command, "", environment);
    EXPECT_EQ(result.status, 1) << c.command;
    EXPECT_NE(result.output.find(c.says), std::string::npos) << c.command << ": " << result.output;
    EXPECT_FALSE(std::filesystem::exists(d.floppy.file("dura001.tgz"))) << c.command;
    EXPECT_FALSE(std::filesystem::exists(d.floppy.file("dura001.tgz.new"))) << c.command;
  }
}

TEST(EditStandIn, OpensTheUsersEditorAndReportsItsStatus) {
  TempDir dir;
  menu_test::install_outside_commands(dir.path());
  write_file(dir.file("my-editor"), "#!/bin/sh\necho \"$0 $*\" > EDITED\nexit 4\n");
  std::filesystem::permissions(dir.file("my-editor"), std::filesystem::perms::owner_all);
  const std::string editor = dir.file("my-editor");

  auto result = run_in(dir, "edit NOTES.TXT", "", {{"VISUAL", editor}, {"EDITOR", "false"}});
  EXPECT_EQ(result.status, 4);
  EXPECT_EQ(read_file(dir.file("EDITED")), editor + " NOTES.TXT\n") << "VISUAL first";

  std::filesystem::remove(dir.file("EDITED"));
  result = run_in(dir, "edit", "", {{"VISUAL", ""}, {"EDITOR", editor}});
  EXPECT_EQ(result.status, 4);
  EXPECT_EQ(read_file(dir.file("EDITED")), editor + " \n") << "then EDITOR";

  result = run_in(dir, "edit", "", {{"VISUAL", ""}, {"EDITOR", ""}, {"PATH", "/nonexistent"}});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.output.find("No text editor found"), std::string::npos) << result.output;
}

}  // namespace
