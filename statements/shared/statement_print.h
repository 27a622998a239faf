// The printed side of the statement module: the device and the start of a
// printed job, the printed entry lines, the rows of a label with three
// amounts and a count (carry lines, totals, the opening line), the page
// break with its carry line, and the end of a job.
#pragma once
#include <optional>
#include <string_view>

#include "statements/shared/statement_form.h"

namespace statements {

// Start of a job: code slot 9, the line counter at top margin + 10, the
// condensed code below 115 columns.
void start_print_job();

// The printed line of the buffered entry (record number `record`), with
// home amounts or with the account side's currency and amounts.
void print_statement_line(int record);
void print_statement_currency_line(int record);

// A label, three amounts (debit, credit and debit - credit) and a count,
// in the row's formats, at the cursor of the screen or into the printout.
// On the screen a row without a count ends with blanks instead.
void print_sum_row(const SumRowForm& row, const char* label, std::string_view currency, double debit,
                   double credit, long count);
void show_sum_row(const SumRowForm& row, const char* label, double debit, double credit,
                  std::optional<long> count);

// The left margin, a 115-column rule, the left margin.
void print_rule_between_margins();

// Line ends while the line counter stays below the last line of the page.
void fill_page(const char* line_end);
// `count` line ends.
void print_line_ends(int count, const char* line_end);

// The running sums of the statement: the currency sums in currency mode,
// else the home sums.
double shown_debit(bool currency_mode);
double shown_credit(bool currency_mode);

// The page break of a statement or card: the counter restarted, the page
// number one up, the rule and the carry line with the sums so far, the
// bottom margin, end of page and the next page's header.
void break_statement_page(const SumRowForm& carry, int carry_label, const char* line_end, bool currency_mode,
                          bool statement);

// True when the line counter stands on the last line of the page.
bool page_is_full();

}  // namespace statements
