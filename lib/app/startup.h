// The start-up frame that every program but the menu program follows, in
// steps a program's main calls in its own order:
//   1. begin_program             edit buffer, screen size, help command
//   2. take_arguments            drive prefix, company number, language
//      hold_program_company      the company held, or the program refused
//                                (app/company_hold_step.h)
//   3. open_company_record       "DITTA." + company number, after a change
//                                of the company's files that did not finish
//                                is put back (app/unfinished_change.h)
//   4. load_program_texts        the program's text file, then the line
//                                that says what that step found
//   5. read_program_vat_table    where the program needs it
//   6. prepare_index             the account index, the menu bar's start
//   7. draw_main_screen          header rows, the program's frame, banner
//   8. open_accounts_file, open_journal_file
// run_standard_startup runs them all in this order. Every failure shows
// its message (bell, pause) and returns the end of the program refused at
// its start (kRefusedAtStart, status 255), which the program's main
// returns; only a program started without its arguments ends with the
// no-argument code of its profile (app/program_profile.h).
#pragma once
#include <functional>
#include <string>

#include "app/program_end.h"
#include "console/record_file.h"
#include "records/account_index.h"
#include "records/account_record.h"
#include "records/journal_record.h"
#include "records/vat_table.h"
#include "app/program_profile.h"

namespace app {

// The files and headers a program keeps for its run.
struct ProgramFiles {
  console::RecordFile company;   // open when the program keeps it open
  console::RecordFile accounts;  // "rb+"
  console::RecordFile journal;   // "rb+"
  records::AccountFileHeader account_header{};
  records::JournalFileHeader journal_header{};
  records::VatTable vat_table{};
};

// The account index of the running program (cell j = account record j).
extern records::AccountIndex account_index;

// show_message of the text, and the end with the exit code.
ProgramEnd fail_start(const char* text, int exit_code);
// A fixed text of the program's profile with "%s" in it replaced by `name`.
std::string fixed_text_naming(const char* text, std::string_view name);
// The program's fixed text for a text file that cannot be loaded, naming
// it (stem and language, "VOSK.ENG"), and the end of a program refused at
// its start.
ProgramEnd fail_text_missing(std::string_view language);
// The same for a failed file call: message line `line` with the file and
// the reason.
ProgramEnd fail_start_on(int line, const console::IoResult& failure, int exit_code);

// Step 1: starts the console for the program, chooses the program's profile,
// sets W = 96, H = 25, the edit buffer and the help command.
void begin_program(const ProgramProfile& profile);

// Step 2: checks and stores the three arguments; with too few or a
// malformed one the program ends at once with its no-argument exit code,
// drawing nothing. Drive prefix: empty or a letter and ':'; company
// number: one to three digits; language: one to three letters or digits.
ProgramEnd take_arguments(int argc, char** argv);
// The same check without ending the program (tests).
[[nodiscard]] bool arguments_are_valid(int argc, char** argv);

// Step 3: first puts back a change of the company's files that did not
// finish (put_back_unfinished_change), then reads record 0 of the company
// record into ui::company_record;
// keeps the file open in files.company where the program does; computes
// printer_code_base where the program prints. A missing file ends the
// program with the program's fixed text naming it ("file DITTA.001 !");
// one that is there but cannot be opened or read whole with the program's
// line, the file's name and the reason (the texts loaded in the language
// of argument 3 for it).
ProgramEnd open_company_record(ProgramFiles& files);

// Step 4: loads the program's text file (stem + language code) into the
// message table; a missing file ends the program with its fixed text.
// Then says what step 3 found (tell_unfinished_change): a change that
// could not be put back ends the program.
ProgramEnd load_program_texts();
// The same in the given language (a program refused before it reads its
// company record speaks the language of argument 3).
ProgramEnd load_program_texts_in(const std::string& language);

// Step 5: reads the VAT table; when missing, shows the program's message
// line and leaves an all-zero table; when there but unreadable, the
// program ends (-1).
ProgramEnd read_program_vat_table(ProgramFiles& files);

// Step 6: empties the account index and puts the menu bar on item 1.
void prepare_index();

// Step 7: clears the screen in colour 1010, draws the header rows, calls
// the program's frame, then shows the banner where the program does.
void draw_main_screen(const std::function<void()>& draw_frame);

// Step 8: opens the accounts file, reads its header and builds the index;
// then the journal file and its header. The failures end the program with
// the program's message lines (a file that cannot be opened named with
// the reason); a header whose count the file cannot hold is a damaged file
// and ends the program before the count is used, and a chart of more
// accounts than the index holds is said with its count
// (end_if_beyond_index).
// on_record is called for every account record read into the index (the
// balance-sheet program gathers class names and sums on the way).
ProgramEnd open_accounts_file(ProgramFiles& files, const records::IndexRecordHook& on_record = {});
// The check of step 8 for a header read again later: a count the file
// cannot hold shows the program's damaged-file line and ends it (-1).
ProgramEnd end_if_damaged(const records::AccountFileHeader& header, const console::RecordFile& accounts);
ProgramEnd end_if_damaged(const records::JournalFileHeader& header, const console::RecordFile& journal);
// A chart of more accounts than the index holds (4999) shows the program's
// line with the count: the accounts past the index would be out of sight,
// and appending would write over them. A program that works through the
// index ends there; the others go on.
ProgramEnd end_if_beyond_index(const records::AccountFileHeader& header);
ProgramEnd open_journal_file(ProgramFiles& files);

// Steps 1 to 8 in order, up to the first that ends the program.
ProgramEnd run_standard_startup(const ProgramProfile& profile, int argc, char** argv, ProgramFiles& files,
                                const std::function<void()>& draw_frame);

}  // namespace app
