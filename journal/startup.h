// Start-up of the journal program and the re-read of the company's files
// after a companion program has run.
#pragma once

namespace journal {

// The thirteen start-up steps: arguments, company record, text file,
// function-key texts, VAT table, index cells, main screen, accounts file
// and index, journal file, counts, the last entry as the first form's
// values. A failure shows its message and ends the program.
void journal_startup(int argc, char** argv);

// After a companion program: the company record, the VAT table, the
// accounts header with a fresh account index and the journal header are
// read again, so that nothing a child changed (sorted, added or removed
// accounts, new currency rates) is overwritten with stale copies.
void reread_company_files();

}  // namespace journal
