// Start-up of the balance-sheet program: the arguments, the company record
// (kept open), the text file, the VAT table, the main screen, the accounts
// file with the account index, the class names and the year sums per class
// and section, the journal file and its entry count. A failure shows its
// message and returns the end of the program.
#pragma once

#include "app/program_end.h"
#include "records/account_record.h"

namespace statements {

app::ProgramEnd balance_sheet_startup(int argc, char** argv);

// Adds one account record read at start to the class names and sums: a
// class header (0 to 9) names its class, a posting account (above 999)
// adds its totals and previous-year balance to its class and its class's
// section; group headers add nothing.
void gather_class_sums(const records::AccountRecord& record);

}  // namespace statements
