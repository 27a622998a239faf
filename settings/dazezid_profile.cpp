#include "settings/dazezid_profile.h"

#include "settings/dazezid_lines.h"

namespace program_profiles {
namespace {

// A menu item without a function: its line on the bottom row, no pause.
const ui::WarnVariant kWarning{settings::line::no_function, 1022, 0, 1022};

app::ProgramProfile make_row() {
  namespace L = settings::line;
  app::ProgramProfile r;
  r.screen.name = "dazezid";
  r.screen.status_line_width = ui::kNarrowStatusLineWidth;
  r.screen.warn = &kWarning;
  auto& s = r.startup;
  s.text_stem = "DAZEZID.";
  s.text_language_from_argument = true;
  s.text_buffer_size = 31;
  s.company_missing_text = "File %s missing !";
  s.company_unreadable_line = L::company_unreadable;
  s.text_missing_text = "File %s missing !";
  s.no_argument_exit = -1;
  s.keeps_company_file_open = true;
  s.clears_status_after_menu = true;
  s.drains_typed_ahead = false;
  s.uses_warn_message = true;
  s.shared_block_line = L::shared_block;
  s.untrusted_change_line = L::untrusted_change;
  return r;
}

}  // namespace

const app::ProgramProfile& dazezid() {
  static const app::ProgramProfile row = make_row();
  return row;
}

}  // namespace program_profiles
