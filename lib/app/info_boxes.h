// Two information boxes that programs show from their menus: the company's
// identity and the active printer profile. Each waits for a key and puts
// the screen back. A program gives its lines and form as an InfoBoxVariant.
#pragma once

namespace app {

struct InfoBoxVariant {
  // Company box: title line, then six label lines from first_label.
  int company_title = -1;
  int company_first_label = -1;
  // The first line shows the current directory instead of the drive prefix.
  bool shows_current_directory = false;
  // Printer box: title line, then seven label lines from first_label.
  int printer_title = -1;
  int printer_first_label = -1;
};

// The drive and company number (or the current directory), then address
// lines 1 to 5, in a box from (10, 9) to (73, 16).
void show_company_info(const InfoBoxVariant& variant);
// The active profile's device name and its bytes 0 to 5, in a box from
// (18, 9) to (64, 17).
void show_printer_profile(const InfoBoxVariant& variant);

}  // namespace app
