// The fixed parts of the trial-balance screen and the small helpers every
// list of the program writes with: the body area (rows 4 to H - 5, where
// the lists scroll), the prompt area (rows H - 3 and H - 2), the colours,
// amounts and percentages in their columns.
#pragma once
#include <string>

#include "records/account_record.h"

namespace tresk {

// Row 4: the column titles in the whole attribute colour 981.
void draw_balance_column_titles();
// Row H - 4 with message line 42 and row H - 1 with the build line, in the
// whole attribute colour 978.
void draw_balance_bottom_lines();
// Clear rows 4 to H - 5 (the current attribute) and restore the
// full-screen window.
void clear_body_area();
// Clear rows H - 3 and H - 2 (the current attribute) and restore the
// full-screen window.
void clear_prompt_area();
// The console window becomes the body area (1, 4)-(W, H - 5).
void body_window();
void full_window();

// Colour k as the whole attribute, and as the foreground only (keeping
// the background).
void whole_colour(int k);
void foreground(int k);

// The amount grouped by format_amount with "%<width>.2lf" (valid until the
// next call): for printouts, which print every figure whole.
const char* amount_text(int width, double value);

// At the cursor, the amount grouped in a screen field of `width` columns,
// filled with '*' when it does not fit.
void show_amount(int width, double value);
// At the cursor: debit, credit and their difference, each such a field,
// with a blank between them.
void show_amounts(int width, double debit, double credit);
// Message line 38 at (1, H - 2) in colour 1022, blanks after it up to
// column x, and at (x, H - 2) in colour 1023 the debit, credit and
// difference of a total.
void show_total_line(int x, double debit, double credit);

// A percentage printed with `format`, or `stars` when it lies below low or
// above high.
std::string percent_text(double value, double low, double high, const char* stars, const char* format);

// The first character of message line n: the letter an answer key is
// compared with.
int answer_letter(int line);
// Reads one key and upper-cases a letter.
int read_answer_key();

// The account number as decimal text ("%ld").
std::string number_text(long number);
// A header (class, group or sub-group): fewer than four digits.
bool is_header_account(const records::AccountRecord& account);

// The balance as a percentage of the previous-year balance: 0 unless both
// are not 0.
double percentage_of(double balance, double base);

}  // namespace tresk
