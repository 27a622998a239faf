// The hold a program has on a company: one program at a time per company,
// other companies free, handed on to the programs a program starts and to
// no command, and never taken past a company another program holds,
// whatever the environment says. Two holds opened here are two programs:
// each has its own open lock file, as two processes would.
#include "console/company_hold.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/inherited_descriptor.h"
#include "console/process.h"
#include "support/temp_dir.h"

namespace {

using console::CompanyHold;
using console::HoldState;
using test_support::read_file;
using test_support::TempDir;

// Runs each test in a data directory of its own (drive C:), with drive A:
// another directory, and puts the environment back afterwards.
class CompanyHoldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(getcwd(old_dir_, sizeof old_dir_), nullptr);
    ASSERT_EQ(chdir(data_.path().c_str()), 0);
    ::setenv("TAVIRO_DRIVE_A", drive_a_.path().c_str(), 1);
    ::setenv("TAVIRO_DRIVE_M", (drive_a_.path() + "/missing").c_str(), 1);
    ::unsetenv("TAVIRO_DRIVE_B");
    ::unsetenv(console::kHoldVariable);
  }
  void TearDown() override {
    ::unsetenv("TAVIRO_DRIVE_A");
    ::unsetenv("TAVIRO_DRIVE_M");
    ::unsetenv(console::kHoldVariable);
    ASSERT_EQ(chdir(old_dir_), 0);
  }
  static HoldState hold(const char* prefix, const char* number, CompanyHold& into) {
    return console::hold_company(prefix, number, into).state;
  }
  TempDir data_;
  TempDir drive_a_;
  char old_dir_[4096];
};

TEST_F(CompanyHoldTest, AHeldCompanyIsRefusedAndEveryOtherIsFree) {
  struct Case {
    const char* prefix;
    const char* number;
    HoldState expected;
    const char* why;
  };
  const Case cases[] = {
      {"C:", "001", HoldState::held_elsewhere, "the same company"},
      {"", "001", HoldState::held_elsewhere, "no prefix is the data directory too"},
      {"c:", "001", HoldState::held_elsewhere, "the drive letter in lower case"},
      {"C:", "002", HoldState::held, "another company of the directory"},
      {"C:", "1", HoldState::held, "number 1 names the files DITTA.1 and so on"},
      {"C:", "01", HoldState::held, "as does 01"},
      {"C:", "010", HoldState::held, "a number with the same digits in another order"},
      {"A:", "001", HoldState::held, "the same number on another drive"},
      {"B:", "001", HoldState::no_directory, "a drive without a directory"},
      {"M:", "001", HoldState::no_directory, "a drive whose directory is missing"},
  };
  CompanyHold first;
  ASSERT_EQ(hold("C:", "001", first), HoldState::held);
  EXPECT_TRUE(first.held());
  for (const Case& c : cases) {
    CompanyHold second;
    EXPECT_EQ(hold(c.prefix, c.number, second), c.expected) << c.why;
    EXPECT_EQ(second.held(), c.expected == HoldState::held) << c.why;
  }
  // The companies held and let go above are free again; 001 is not.
  CompanyHold again;
  EXPECT_EQ(hold("C:", "002", again), HoldState::held);
  EXPECT_EQ(hold("A:", "001", again), HoldState::held) << "a new hold lets go of the one before";
  CompanyHold third;
  EXPECT_EQ(hold("C:", "002", third), HoldState::held);
  EXPECT_EQ(hold("C:", "001", third), HoldState::held_elsewhere);
}

TEST_F(CompanyHoldTest, ACompanyLetGoIsFreeAgain) {
  CompanyHold second;
  {
    CompanyHold first;
    ASSERT_EQ(hold("C:", "001", first), HoldState::held);
    EXPECT_EQ(hold("C:", "001", second), HoldState::held_elsewhere);
    first.release();
    EXPECT_FALSE(first.held());
    EXPECT_EQ(hold("C:", "001", second), HoldState::held) << "released";
    CompanyHold moved = std::move(second);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(hold("C:", "001", first), HoldState::held_elsewhere) << "the hold went with the move";
  }
  EXPECT_EQ(hold("C:", "001", second), HoldState::held) << "the hold went with its object";
}

TEST_F(CompanyHoldTest, ALockFileThatCannotBeOpenedIsAFailureNamingIt) {
  std::filesystem::create_directory(data_.file(std::string(console::kCompanyLockFile)));
  CompanyHold hold;
  const console::HoldResult result = console::hold_company("C:", "001", hold);
  EXPECT_EQ(result.state, HoldState::failed);
  EXPECT_FALSE(hold.held());
  EXPECT_EQ(result.failure.file(), console::kCompanyLockFile);
  EXPECT_EQ(result.failure.error(), EISDIR);
}

// A program started by this one finds the hold in the variable and takes
// it through the open file it was given; in this process that is a second
// hold that reads the variable, as the started program would.
TEST_F(CompanyHoldTest, AHoldHandedOnIsTakenThroughTheSameOpenFile) {
  CompanyHold parent;
  ASSERT_EQ(hold("C:", "001", parent), HoldState::held);
  parent.hand_on();
  ASSERT_NE(std::getenv(console::kHoldVariable), nullptr);
  {
    CompanyHold child;
    EXPECT_EQ(hold("C:", "001", child), HoldState::held);
    CompanyHold grandchild;
    EXPECT_EQ(hold("C:", "001", grandchild), HoldState::held) << "the variable passes on unchanged";
  }
  // The started programs ended: their end did not let the parent's hold go.
  CompanyHold outsider;
  ::unsetenv(console::kHoldVariable);
  EXPECT_EQ(hold("C:", "001", outsider), HoldState::held_elsewhere);
  parent.hand_on();
  // A company other than the one handed on is held through a file of its
  // own, so that it goes when the program that took it ends.
  {
    CompanyHold other;
    EXPECT_EQ(hold("C:", "002", other), HoldState::held);
  }
  ::unsetenv(console::kHoldVariable);
  CompanyHold later;
  EXPECT_EQ(hold("C:", "002", later), HoldState::held) << "002 went with the program that held it";
  parent.release();
  EXPECT_EQ(hold("C:", "001", later), HoldState::held);
}

TEST_F(CompanyHoldTest, TheVariableCannotLetAProgramPastAHeldCompany) {
  CompanyHold holder;
  ASSERT_EQ(hold("C:", "001", holder), HoldState::held);
  holder.hand_on();
  const std::string handed_on = std::getenv(console::kHoldVariable);
  const std::string company_001 = handed_on.substr(handed_on.rfind(':'));
  // Variables of the right form naming another open file of the lock file
  // (which holds nothing), a file of another kind, a closed descriptor, and
  // plain nonsense; then the holder's own open file named for another
  // company.
  const int lock_file = ::open(console::kCompanyLockFile.data(), O_RDWR | O_CLOEXEC);
  const int other_file = ::open(data_.path().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(lock_file, 0);
  ASSERT_GE(other_file, 0);
  const std::string variables[] = {
      console::descriptor_tag(lock_file) + company_001,
      console::descriptor_tag(other_file) + company_001,
      "999:1:1" + company_001,
      "garbage",
      console::descriptor_tag(lock_file) + ":1",
  };
  for (const std::string& v : variables) {
    ::setenv(console::kHoldVariable, v.c_str(), 1);
    CompanyHold second;
    EXPECT_EQ(hold("C:", "001", second), HoldState::held_elsewhere) << v;
    EXPECT_FALSE(second.held()) << v;
  }
  ::setenv(console::kHoldVariable, (handed_on.substr(0, handed_on.rfind(':')) + ":1").c_str(), 1);
  {
    CompanyHold other;
    EXPECT_EQ(hold("C:", "002", other), HoldState::held);
  }
  CompanyHold after;
  EXPECT_EQ(hold("C:", "002", after), HoldState::held) << "002 was not taken into the holder's open file";
  ::close(lock_file);
  ::close(other_file);
}

TEST_F(CompanyHoldTest, ProgramsGetTheHoldCommandsDoNot) {
  test_support::write_file(data_.file("RECORDER.OVR"),
                           "#!/bin/sh\n"
                           "env > \"$1\"_environment.txt\n"
                           "for fd in /proc/$$/fd/*; do readlink \"$fd\"; done > \"$1\"_files.txt\n"
                           "exit 0\n");
  ::chmod(data_.file("RECORDER.OVR").c_str(), 0755);
  CompanyHold hold_001;
  ASSERT_EQ(hold("C:", "001", hold_001), HoldState::held);
  hold_001.hand_on();
  ASSERT_EQ(console::run_program("RECORDER.OVR", {"RECORDER.OVR", "program"}), 0);
  ASSERT_EQ(console::run_command("./RECORDER.OVR command"), 0);
  const std::string lock_path = std::filesystem::canonical(data_.file(std::string(console::kCompanyLockFile)));
  EXPECT_NE(read_file(data_.file("program_environment.txt")).find(std::string(console::kHoldVariable) + "="),
            std::string::npos);
  EXPECT_NE(read_file(data_.file("program_files.txt")).find(lock_path), std::string::npos);
  EXPECT_EQ(read_file(data_.file("command_environment.txt")).find(std::string(console::kHoldVariable) + "="),
            std::string::npos);
  EXPECT_EQ(read_file(data_.file("command_files.txt")).find(lock_path), std::string::npos);
  // Let go, the hold is handed on no more.
  hold_001.release();
  EXPECT_EQ(std::getenv(console::kHoldVariable), nullptr);
  ASSERT_EQ(console::run_program("RECORDER.OVR", {"RECORDER.OVR", "after"}), 0);
  EXPECT_EQ(read_file(data_.file("after_files.txt")).find(lock_path), std::string::npos);
}

}  // namespace
