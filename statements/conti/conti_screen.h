// The screen routines of the account-statement program: its column-title
// row, the separator above the prompt rows, the bottom row with the build
// line and the clearing of the two prompt rows.
#pragma once

#include "ui/screen_profile.h"

namespace statements {

// The column titles of the statement screen at (1, H - 21) in colour 981.
void draw_statement_column_titles();

// Row H - 4 blanked over the width in colour 978.
void draw_status_separator();

// Row H - 1 blanked in colour 978 and the build line centred on row 24.
void draw_conti_build_line();

// The prompt band, rows H - 3 to H - 2, and its clearing in the current
// colour.
constexpr ui::WorkArea kContiPromptBand{1, 3, 0, 2, true, -1};
void clear_conti_prompt_rows();

// The work area (rows 5 to H - 5) and the prompt rows cleared.
void clear_conti_statement_screen();

}  // namespace statements
