// The five companion programs that the journal program starts from its
// menu (items 7 to 11): chart of accounts, account statements, trial
// balance, balance sheet and company settings.
#pragma once

#include "app/program_end.h"

namespace journal {

constexpr const char* kAccountsProgram = "VORIDI.OVR";
constexpr const char* kStatementsProgram = "ZOZOV.EZO";
constexpr const char* kTrialBalanceProgram = "TRESK.OVR";
constexpr const char* kBalanceSheetProgram = "QUORVENT.OVR";
constexpr const char* kSettingsProgram = "DAZEZID.OVR";

// Starts the program file of that name from the current directory with
// the arguments [name, drive prefix, company number, language] and waits;
// a program that cannot be started is not reported. Afterwards the
// company's files are read again, the frame is redrawn and the counts show
// what the files now hold; files found damaged then end the program (the
// end is returned to the main loop) with nothing drawn or written.
app::ProgramEnd start_companion(const char* program_file);

}  // namespace journal
