#include "menu/taviro_profile.h"

#include "menu/taviro_lines.h"

namespace program_profiles {
namespace {

app::ProgramProfile make_row() {
  namespace L = taviro::line;
  app::ProgramProfile r;
  r.screen.name = "taviro";
  r.screen.tee_rule = ui::kSingleTeeRule;
  r.startup.text_stem = "TAVIRO.";
  r.startup.text_buffer_size = 33;
  r.startup.company_missing_text = "Error file DITTA.DEF lost";
  r.startup.text_missing_text = "CAN'T OPEN FILE : %s";
  r.startup.shared_block_line = L::shared_block;
  r.startup.untrusted_change_line = L::untrusted_change;
  r.startup.written_not_on_disk_line = L::replaced_not_on_disk;
  return r;
}

}  // namespace

const app::ProgramProfile& taviro() {
  static const app::ProgramProfile row = make_row();
  return row;
}

}  // namespace program_profiles
