// Dazezid, the company-settings program: edits the company record of one
// company. Started with the drive prefix, the company number and the
// language of its texts; ends through item 0 of its menu bar or a start-up
// failure.
#pragma once

namespace settings {

// Start-up, then the menu bar until item 0; returns the program's exit
// status.
[[nodiscard]] int company_settings_main(int argc, char** argv);

// The main frame: the box under the header rows, titled with the program
// title, and the build line on its bottom row.
void show_settings_banner();

// Menu item 1: address lines, entry options, language.
void company_data_menu();
// Menu item 2: printer devices, control codes, profiles.
void printer_menu();

}  // namespace settings
