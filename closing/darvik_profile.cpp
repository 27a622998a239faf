#include "closing/darvik_profile.h"

#include "app/account_frame.h"
#include "closing/darvik_lines.h"

namespace program_profiles {
namespace {

// The frame of the chart's screens: the status band on columns 2 to W - 2
// of rows 5 to H - 5.
app::FrameVariant frame() {
  app::FrameVariant v;
  v.status_band = ui::WorkArea{2, 5, 2, 5, false, 978};
  return v;
}

const app::FrameVariant kFrame = frame();

app::ProgramProfile make_row() {
  namespace L = darvik::line;
  app::ProgramProfile r;
  r.screen.name = "darvik";
  r.account_frame = &kFrame;
  auto& s = r.startup;
  s.text_stem = "DARVIK.";
  s.text_stem_after_prefix = true;
  s.text_buffer_size = 33;
  s.company_missing_text = "File %s !";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  s.text_missing_text = "File %s !";
  s.banner_paint = 978;
  s.hides_banner_after_menu = true;
  s.accounts_missing_line = L::accounts_missing;
  s.accounts_damaged_line = L::accounts_damaged;
  s.shared_block_line = L::shared_block;
  s.untrusted_change_line = L::untrusted_change;
  s.written_not_on_disk_line = L::written_not_on_disk;
  s.read_failed_line = L::read_failed;
  return r;
}

}  // namespace

const app::ProgramProfile& darvik() {
  static const app::ProgramProfile row = make_row();
  return row;
}

}  // namespace program_profiles
