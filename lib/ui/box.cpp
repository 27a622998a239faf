/*
 * Draws text-mode frames and dividers: draw_box picks, by style, a frame routine, a vertical
 * divider or a horizontal divider, and each of them positions the cursor with console::go_to and
 * writes box characters one cell at a time. The frame routine draws the top row, then each side
 * row, then the bottom row. For box_shadow it adds a two-column shadow in attribute 0. A title is
 * written last, so it overwrites the middle of the top rule.
 */
#include "ui/box.h"

#include <cstring>

#include "console/screen.h"
#include "ui/globals.h"
#include "ui/screen_primitives.h"

namespace ui {
namespace {

constexpr int kShadowAttribute = 0;

void draw_frame(int type, int left, int top, int right, int bottom, int attr, const char* title) {
  const bool titled = title && *title;
  // The columns between the two corners: left 10 and right 20 give 9 fill characters, so the frame
  // spans columns 10 to 20 inclusive.
  const int inside = right - left - 1;
  console::set_attribute(attr);
  console::go_to(left, top);
  console::put_char(0xDA);
  put_char_n(inside, titled ? 0xCD : 0xC4);
  console::put_char(0xBF);
  for (int y = top + 1; y < bottom; ++y) {
    console::go_to(left, y);
    console::put_char(0xB3);
    // box_frame and box_shadow clear the inside with blanks; only box_shaded fills it with the
    // shade character.
    put_char_n(inside, type == box_shaded ? 0xB1 : ' ');
    console::put_char(0xB3);
    // The attribute is switched back after the shadow cells so that the next row's border is drawn
    // in attr again.
    if (type == box_shadow) {
      console::set_attribute(kShadowAttribute);
      put_spaces(2);
      console::set_attribute(attr);
    }
  }
  console::go_to(left, bottom);
  console::put_char(0xC0);
  put_char_n(inside, 0xC4);
  console::put_char(0xD9);
  if (type == box_shadow) {
    console::set_attribute(kShadowAttribute);
    put_spaces(2);
    // The shadow row under the frame starts two columns right and is right - left + 1 wide,
    // matching the frame's width.
    console::go_to(left + 2, bottom + 1);
    put_spaces(right - left + 1);
    console::set_attribute(attr);
  }
  if (titled) {
    const int length = static_cast<int>(std::strlen(title));
    // Centres the padded title: left 10, right 30 and a 4-character title give 10 + 10 - 2 - 1 =
    // 17, so the title occupies columns 17 to 22 around column 20.
    console::go_to(left + (right - left) / 2 - length / 2 - 1, top);
    console::print(" %s ", title);
  }
}

void draw_vertical_divider(int top_tee, int left, int top, int bottom, int attr) {
  console::set_attribute(attr);
  console::go_to(left, top);
  // Only the top tee comes from the caller; the bottom cell is the same tee for both vertical
  // divider styles.
  console::put_char(top_tee);
  for (int y = top + 1; y < bottom; ++y) {
    console::go_to(left, y);
    console::put_char(0xB3);
  }
  console::go_to(left, bottom);
  console::put_char(0xC1);
}

// Sets no attribute, so the rule is drawn in whatever attribute is current.
void draw_horizontal_divider(int left_tee, int rule, int right_tee, int left, int top, int right) {
  console::go_to(left, top);
  console::put_char(left_tee);
  put_char_n(right - left - 1, rule);
  console::put_char(right_tee);
}

}  // namespace

void draw_box(int type, int left, int top, int right, int bottom, int attr, const char* title) {
  switch (type) {
    case box_frame:
    case box_shadow:
    case box_shaded:
      draw_frame(type, left, top, right, bottom, attr, title);
      break;
    case box_divider:
      draw_vertical_divider(0xC2, left, top, bottom, attr);
      break;
    case box_divider_double:
      draw_vertical_divider(0xD1, left, top, bottom, attr);
      break;
    case box_rule:
      draw_horizontal_divider(0xC3, 0xC4, 0xB4, left, top, right);
      break;
    case box_double_rule:
      draw_horizontal_divider(0xC6, 0xCD, 0xB5, left, top, right);
      break;
    case box_blank_line:
      // Writes right - left blanks, so column right itself is left untouched; screen profiles
      // without this flag draw nothing.
      if (screen_profile().has_blank_line_box) {
        console::go_to(left, top);
        put_spaces(right - left);
      }
      break;
    default:
      break;
  }
}

}  // namespace ui
