// The preparation of an installation keeps the menu items' lines that the
// user changed with F9 (taviro::line::is_item_line, which
// tools/lay_menu_texts reads): they must be the lines the menu program
// edits, and no other.
#include <gtest/gtest.h>

#include "menu/menu_items.h"
#include "menu/taviro_lines.h"

namespace {

TEST(MenuItemLines, AreTheLinesF9Edits) {
  for (int k = 1; k <= taviro::kMenuItems; ++k) {
    EXPECT_TRUE(taviro::line::is_item_line(taviro::line::first_item_title + k)) << k;
    EXPECT_TRUE(taviro::line::is_item_line(taviro::line::first_item_command + k)) << k;
  }
  for (int n : {0, taviro::line::first_item_title, taviro::line::first_item_command, taviro::line::yes_letter,
                taviro::line::display_question, taviro::line::company_files_exist,
                taviro::line::first_item_title + taviro::kMenuItems + 1,
                taviro::line::first_item_command + taviro::kMenuItems + 1})
    EXPECT_FALSE(taviro::line::is_item_line(n)) << n;
}

}  // namespace
