// Start-up of the journal program and the re-read of the company's files
// after a companion program has run.
#pragma once

#include "app/program_end.h"

namespace journal {

// The thirteen start-up steps: arguments, company record, text file,
// function-key texts, VAT table, index cells, main screen, accounts file
// and index, journal file, counts, the last entry as the first form's
// values. A failure shows its message and returns the program's end.
app::ProgramEnd journal_startup(int argc, char** argv);

// After a companion program: the company record, the VAT table, the
// accounts header with a fresh account index and the journal header are
// read again, so that nothing a child changed (sorted, added or removed
// accounts, new currency rates) is overwritten with stale copies. A
// header whose count its file cannot hold, or an account record the file
// holds that cannot be read into the index, shows the damaged-file line
// and returns the end of the program (-1), with nothing of it taken over:
// the program must not post against files it cannot trust.
app::ProgramEnd reread_company_files();

}  // namespace journal
