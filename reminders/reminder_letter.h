// The reminder letter of a printing run, one per account taken: the head
// (letterhead, account number, addressee block, place and date, opening
// text, column headings), a posting line per entry shown, a page break that
// carries the sums forward and repeats the head, and the end (totals,
// balance, closing text, payment slip, end-of-job codes). Plain text for
// 80-column paper written to the run's printout, with the control strings
// of the active code set.
#pragma once

#include "console/io_result.h"
#include "records/journal_record.h"
#include "reminders/reminder_run.h"

namespace plomet {

// The line counter after a head, and the count at which a page is full
// (the letter's 72 lines less 14).
constexpr int kLetterFirstLine = 31;
constexpr int kLetterFullPage = 58;
// Empty rows after the carried totals of a page break, and the rows of the
// payment slip (empty in its place when no slip is printed).
constexpr int kBottomBlankRows = 13;
constexpr int kSlipRows = 24;

// Reads the opening and closing text blocks of the current address record
// (the run's account) into the run, before its letter begins. A failure
// when one could not be read.
console::IoResult read_letter_texts(ReminderRun& run);

// Letter start: the line counter, the start of job and of page (slots 9
// and 10), then the head.
void start_letter(ReminderRun& run);
void print_letter_head(ReminderRun& run);

// One entry as a posting line of the view, counted; a full page breaks.
// The home view prints the entry's amount with the home currency's code,
// the currency view the side amount with its account currency's code.
void print_letter_posting(ReminderRun& run, const records::JournalRecord& entry);
void print_posting_line(const ReminderRun& run, const records::JournalRecord& entry);
void print_posting_currency_line(const ReminderRun& run, const records::JournalRecord& entry);

// The page break: carried totals, the note that the letter goes on, the
// empty rows at the foot of the page, the head again.
void break_letter_page(ReminderRun& run);

// The letter end: totals, balance, closing text, the payment slip (or its
// empty rows), the end-of-job codes (slots 3 and 11).
void end_letter(ReminderRun& run);

}  // namespace plomet
