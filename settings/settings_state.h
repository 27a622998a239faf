// The state of the company-settings program for its run: the company
// record file, kept open from start-up to item 0 (the record itself is
// ui::company_record), and the choices each menu remembers.
#pragma once
#include <array>

#include "app/startup.h"

namespace settings {

struct SettingsState {
  app::ProgramFiles files;
  // The entry last chosen in each pick list (1 at start).
  int company_data_entry = 1;
  int printer_entry = 1;
  int colour_entry = 1;
  // For each colour group, the entry last edited.
  std::array<int, 4> group_entry{};
};

SettingsState& state();

// Writes ui::company_record as record 0 of the company record file. A
// write that fails is told here: its message line is shown, and the
// editor goes on with the record as edited.
void write_company_record();
// The same report for a write made elsewhere.
void report_write(const console::IoResult& written);

}  // namespace settings
