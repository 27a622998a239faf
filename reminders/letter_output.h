// Writing the rows of a reminder letter and its payment slip to the open
// report_file: formatted text, empty rows, printer control strings of the
// active code set and the separator row.
#pragma once

namespace plomet {

// printf to report_file.
void letter_print(const char* format, ...) __attribute__((format(printf, 1, 2)));
// n blanks.
void letter_blanks(int n);
// n empty rows.
void letter_rows(int n);
// Control string `slot` of the active code set ("%s": an empty slot
// writes nothing).
void letter_code(int slot);
// A separator row: 80 rule characters with bit 1 of letter_options, else
// an empty row.
void separator_row();

}  // namespace plomet
