// The rows of a reminder letter and its payment slip beyond what the
// report writers of lib/app write: blanks, empty rows and the separator
// row, each written only while a printout is open.
#pragma once

namespace plomet {

// n blanks.
void letter_blanks(int n);
// n empty rows.
void letter_rows(int n);
// A separator row: 80 rule characters with bit 1 of letter_options, else
// an empty row.
void separator_row();

}  // namespace plomet
