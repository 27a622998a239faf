// The writers of the suite as write paths (failure_runs.h): each a program,
// its keys and the company it starts from. The failing-disk tests fail
// their file calls, the stop tests stop them at their file calls; both
// run the same paths.
#pragma once
#include <string>

#include "io_failures/failure_runs.h"

namespace io_failures {

// The journal program: a posting with the automatic VAT line, the
// deletion of the last entry, a correction, the insertion of an empty
// entry, an account made from the entry form.
WritePath posting_path();
WritePath last_entry_deletion_path();
WritePath correction_path();
WritePath insertion_path();
WritePath account_creation_path();
// A path of the journal program on the standard company.
WritePath vosk_path(const std::string& name, const std::string& keys);
// The entry form's keys from its date (3 February 2024) to its accounts.
std::string entry_form_from(const std::string& debit, const std::string& credit);

// The chart-of-accounts program: an account appended, one deleted, the
// totals zeroed, and the three sorts (hotkey "t", "n" or "m").
WritePath chart_append_path();
WritePath chart_delete_path();
WritePath chart_zeroing_path();
WritePath chart_sort_path(const std::string& name, const std::string& hotkey);
// A path of the chart-of-accounts program that reports its work done as
// `done` sees it (none: nothing to see).
WritePath voridi_path(const std::string& name, const std::string& keys, std::function<bool(const RunView&)> done);
// Item 11's entries by their hotkeys, behind the operations password.
std::string chart_utility(const std::string& hotkey, const std::string& keys);

// The data exchange program: the import in either mode ("N" overwrites,
// "Y" appends) of a small company's exchange file, the import of many
// entries over many, and the widening of account numbers.
WritePath import_path(const std::string& name, const std::string& mode);
WritePath many_entries_import_path();
WritePath widening_path();

// The maintenance program: the rebuild, the three journal sorts, the
// account replacement (each followed by the rebuild), the renumbering and
// the settled marks.
WritePath rebuild_path();
WritePath date_sort_path();
WritePath stable_date_sort_path();
WritePath document_sort_path();
WritePath account_replacement_path();
WritePath renumbering_path();
WritePath settled_marks_path();

// The trial balance's account sort, and its previous-year balances taken
// from company 002.
WritePath trial_balance_sort_path();
WritePath previous_year_path();

// The closing of company 001 into company 005 on `drive` ("C", or "D": its
// directory "drive_d" below the data directory), over a company 005 there
// when replacing.
WritePath closing_path(const std::string& name, const std::string& drive, bool replacing);

// The menu program: a company made at login, and an old company brought
// up to date at its login.
WritePath company_creation_path();
WritePath upgrade_path();
// The files of a prepared installation copied into the directory.
void copy_installation(const std::string& directory);
// Company 001 as an old version left it (record version 4, login password
// "pw", accounts and journal in their old record sizes).
void write_old_company(const std::string& directory);

// The payment-reminder program: its text-block file made at the first
// start, and a block edited in the file that start made.
WritePath text_block_file_path();
WritePath text_block_editor_path();

}  // namespace io_failures
