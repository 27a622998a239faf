// The start-up step that holds the company a program works on before
// anything of the company is read (console/company_hold.h), and the holds
// a program takes on a second company it works on. A company that another
// program holds is refused with the program's line naming the company.
#pragma once
#include <string_view>

#include "app/program_end.h"
#include "console/company_hold.h"

namespace app {

// The hold of the program's own company, kept for the whole run.
console::CompanyHold& program_company_hold();

// Shows why a hold was refused: the program's line with the company's
// number when another program holds it, or its line with the lock file's
// name when the lock file could not be opened or locked. Nothing for a
// hold that was taken or that had no directory.
void show_hold_refused(const console::HoldResult& result, std::string_view number);

// The step after the arguments: holds the company of the arguments (on the
// drive of the program's data files) and hands the hold on to the programs
// this one starts. Refused, the program loads its text file in the
// language of argument 3 (the company record is not read), shows the line
// and ends refused at its start (kRefusedAtStart), nothing of the company
// read or written.
ProgramEnd hold_program_company();

// Holds company `number` on drive `prefix` into `hold` (the menu's login,
// a second company a program works on): false, after the line was shown,
// when it is refused. A missing drive or directory holds nothing and is
// not refused: opening the company's files then says it is missing.
[[nodiscard]] bool take_company_hold(std::string_view prefix, std::string_view number, console::CompanyHold& hold);

}  // namespace app
