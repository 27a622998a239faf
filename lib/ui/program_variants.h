// Ready-made values for the program profile fields in which programs
// differ (see ProgramProfile): the rows of the programs name these.
#pragma once

#include "ui/program_profile.h"

namespace ui {

// draw_tee_line
constexpr unsigned char kDoubleTeeRule = 0xCD;
constexpr unsigned char kSingleTeeRule = 0xC4;  // Taviro

// clear_work_area: rows 5 to H - 5, full width (the common one, Lumbra's).
constexpr WorkArea kStandardWorkArea{1, 5, 0, 5, false, -1};
// Fespo: columns 2 to W - 1 of rows 6 to H - 2.
constexpr WorkArea kFespoWorkArea{2, 6, 1, 2, false, -1};
// Convert: columns 2 to W - 1 of rows 7 to H - 7.
constexpr WorkArea kConvertWorkArea{2, 7, 1, 7, false, -1};
// Tresk's body area: rows 4 (its column-title row) to H - 5, full width.
constexpr WorkArea kTreskBodyArea{1, 4, 0, 5, false, -1};
// conti's second band: rows H - 3 to H - 2 (for clear_area).
constexpr WorkArea kContiPromptBand{1, 3, 0, 2, true, -1};
// Convert's second band: columns 2 to W - 1 of rows 20 to H - 2 in
// attribute 0x60 (for clear_area).
constexpr WorkArea kConvertLowerBand{2, 20, 1, 2, false, 0x60};

// draw_column_titles of the four programs with list screens.
extern const ColumnTitles kPlometColumnTitles;
extern const ColumnTitles kFespoColumnTitles;
extern const ColumnTitles kLumbraColumnTitles;
extern const ColumnTitles kConvertColumnTitles;
extern const ColumnTitles kTreskColumnTitles;

// status_line
constexpr int kStatusLineWidth = 40;
constexpr int kNarrowStatusLineWidth = 39;  // Dazezid, Fespo, Lumbra

// show_message
constexpr int kMessagePauseSeconds = 3;  // Plomet: 0

// warn_message
extern const WarnVariant kDazezidWarning;
extern const WarnVariant kFespoWarning;
extern const WarnVariant kConvertWarning;

}  // namespace ui
