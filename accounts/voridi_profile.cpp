#include "accounts/voridi_profile.h"

#include "accounts/voridi_lines.h"
#include "app/account_frame.h"

namespace program_profiles {
namespace {

// The frame of the chart's screens: the balance line over the build line.
app::FrameVariant frame() {
  app::FrameVariant v;
  v.separator_line = voridi::line::balance;
  v.build_line = "16-2-2022  version 009";
  return v;
}

const app::FrameVariant kFrame = frame();

app::ProgramProfile make_row() {
  namespace L = voridi::line;
  app::ProgramProfile r;
  r.screen.name = "voridi";
  r.account_frame = &kFrame;
  auto& s = r.startup;
  s.text_stem = "VORIDI.";
  s.text_buffer_size = 33;
  s.company_missing_text = "file : %s !";
  s.company_unreadable_line = L::company_unreadable;
  s.chart_too_large_line = L::chart_too_large;
  s.text_missing_text = "file : %s";
  s.no_argument_exit = -1;
  s.keeps_company_file_open = true;
  s.computes_printer_code_base = true;
  s.vat_table_missing_line = L::vat_table_missing;
  s.banner_paint = 1002;
  s.hides_banner_after_menu = true;
  s.read_failed_line = L::read_failed;
  s.incomplete_line = L::incomplete;
  s.printer_open_failed_line = L::printer_open_failed;
  s.printout_failed_line = L::printout_failed;
  s.shared_block_line = L::shared_block;
  s.untrusted_change_line = L::untrusted_change;
  s.written_not_on_disk_line = L::written_not_on_disk;
  return r;
}

}  // namespace

const app::ProgramProfile& voridi() {
  static const app::ProgramProfile row = make_row();
  return row;
}

}  // namespace program_profiles
