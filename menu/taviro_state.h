// What the menu program keeps for its whole run, beside the library values
// (company_record, path_prefix, company_number, edit_buffer).
#pragma once
#include <array>

namespace taviro {

// The language whose menu text file is loaded; argument 3 of every program
// started from the menu.
extern std::array<char, 4> text_language;
// The user name typed at login (30 characters); written into the run log.
extern std::array<char, 31> user_name;
// Message line 50, a blank and the template's title line (63 characters).
extern std::array<char, 64> installation_title;
// Address line 2 of the template, shown at the foot of the menu.
extern std::array<char, 32> template_name_line;
// The menu item marked with the cursor keys (1 to 32), 0 for none; kept
// across redraws and changes of company.
extern int menu_cursor;

// The build of the program, shown on the login screen and under the menu.
inline constexpr const char* kBuildLine = "Taviro 007 of 28-7-2022";

// The template company record in the data directory.
inline constexpr const char* kTemplateName = "DITTA.DEF";

}  // namespace taviro
