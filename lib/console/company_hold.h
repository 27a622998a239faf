// The hold a program has on a company while it works on it, so that no
// second program works on the same company's files at the same time.
//
// A hold is a write lock on one byte of the file COMPANY.LCK in the
// directory of the company's files, the byte chosen by the company number
// as typed ("001" and "1" name different files, and different companies).
// It is a lock of the open file (an open file description lock), which the
// kernel drops when the last descriptor of that open file closes: the hold
// goes with the program however it ends, killed or crashed included, and
// the file it leaves behind means nothing. Nothing renames over COMPANY.LCK
// or writes in it, unlike the company's own files (the year-end closing
// renames new files over a company it replaces), so a hold is never lost
// under a running program; the file's open and its lock are not among the
// data-file calls that the test hooks of io_faults.h count or fail.
//
// The programs a program starts work on its company: the descriptor of the
// hold it hands on stays open in them, and TAVIRO_HOLD names it with the
// company's byte. A started program of that company takes its hold through
// the open file it was given, which holds the company already; a program
// started any other way opens COMPANY.LCK itself and is refused while
// another program holds the company. The variable only says where to try:
// the lock is taken every time, so a company that another program holds is
// refused whatever the variable says.
#pragma once
#include <string>
#include <string_view>

#include "console/io_result.h"

namespace console {

inline constexpr std::string_view kCompanyLockFile = "COMPANY.LCK";
// The environment variable that names the hold handed on to started programs.
inline constexpr const char* kHoldVariable = "TAVIRO_HOLD";

enum class HoldState {
  held,            // the company is this program's now
  held_elsewhere,  // another program holds it: nothing of it may be touched
  no_directory,    // the drive or its directory is missing: there is no company to hold
  failed,          // the lock file could not be opened or locked (the failure names it)
};

class CompanyHold;

struct [[nodiscard]] HoldResult {
  HoldState state = HoldState::failed;
  IoResult failure;  // for HoldState::failed
};

class CompanyHold {
 public:
  CompanyHold() = default;
  ~CompanyHold();
  CompanyHold(CompanyHold&& other) noexcept;
  CompanyHold& operator=(CompanyHold&& other) noexcept;
  CompanyHold(const CompanyHold&) = delete;
  CompanyHold& operator=(const CompanyHold&) = delete;

  [[nodiscard]] bool held() const { return fd_ >= 0; }

  // Lets the company go, unless the hold was handed to this program by the
  // program that started it (that one still holds it and waits for us).
  void release();

  // Hands the hold on to the programs this program starts. One hold at a
  // time is handed on; releasing it hands on again what this program was
  // given, if anything.
  void hand_on();

 private:
  friend HoldResult hold_company(std::string_view prefix, std::string_view number, CompanyHold& hold);
  int fd_ = -1;
  bool inherited_ = false;  // the descriptor came from the program that started this one
  bool handed_on_ = false;
  std::string key_;         // the company's byte, as TAVIRO_HOLD carries it
};

// Takes the hold of company `number` whose files are on drive `prefix`
// into `hold` (which lets go of what it held before).
HoldResult hold_company(std::string_view prefix, std::string_view number, CompanyHold& hold);

// The descriptor of the hold handed on to started programs, -1 for none.
// Commands run through the shell (help viewer, backup, editor) do not get
// it: a command that left something running in the background would keep
// the company held after the program has ended.
[[nodiscard]] int handed_on_hold_descriptor();

}  // namespace console
