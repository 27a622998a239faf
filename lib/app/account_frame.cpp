#include "app/account_frame.h"

#include <cstring>

#include "console/screen.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"
#include "ui/work_area.h"

namespace app {

namespace {

FrameVariant voridi_frame() {
  FrameVariant v;
  v.build_line = "16-2-2022  version 009";
  return v;
}

FrameVariant lumbra_frame() {
  FrameVariant v;
  v.separator_line = 45;
  v.build_line = "21-2-2022  version 004";
  v.line_format = "%-s";
  v.list_band = ui::WorkArea{1, 22, 0, 2, false, 994};
  v.after_list_band = 994;
  return v;
}

FrameVariant darvik_frame() {
  FrameVariant v;
  v.status_band = ui::WorkArea{2, 5, 2, 5, false, 978};
  return v;
}

void centred_line(int row, const char* text) {
  const FrameVariant& v = frame_variant();
  const int attr = ui::colour_or_attribute(v.bottom_paint);
  console::reset_window();
  console::go_to(1, row);
  console::set_attribute(attr);
  ui::put_spaces(ui::screen_width);
  const int length = static_cast<int>(std::strlen(text));
  ui::print_at(ui::screen_width / 2 - length / 2, row, attr, v.line_format, text);
}

}  // namespace

const FrameVariant& frame_variant(ui::Program program) {
  static const FrameVariant voridi = voridi_frame();
  static const FrameVariant lumbra = lumbra_frame();
  static const FrameVariant darvik = darvik_frame();
  switch (program) {
    case ui::Program::lumbra: return lumbra;
    case ui::Program::darvik: return darvik;
    default: return voridi;
  }
}

const FrameVariant& frame_variant() { return frame_variant(ui::profile().program); }

void draw_bottom_lines() {
  const FrameVariant& v = frame_variant();
  centred_line(21, ui::message(v.separator_line));
  centred_line(24, v.build_line);
}

void clear_list_band() {
  const FrameVariant& v = frame_variant();
  ui::clear_area(v.list_band);
  console::set_attribute(ui::colour_or_attribute(v.after_list_band));
}

void clear_status_band() {
  const FrameVariant& v = frame_variant();
  ui::clear_area(v.status_band);
  console::set_attribute(ui::colour_or_attribute(v.after_status_band));
}

}  // namespace app
