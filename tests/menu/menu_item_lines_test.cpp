// The preparation of an installation keeps the menu items' lines that the
// user changed with F9 (tools/menu_item_lines.h): they must be the lines
// the menu program edits.
#include <gtest/gtest.h>

#include "menu/menu_items.h"
#include "menu/menu_texts.h"
#include "menu_item_lines.h"

namespace {

static_assert(menu_item_lines::kFirstItemTitle == taviro::line::first_item_title);
static_assert(menu_item_lines::kFirstItemCommand == taviro::line::first_item_command);
static_assert(menu_item_lines::kItems == taviro::kMenuItems);

TEST(MenuItemLines, AreTheLinesF9Edits) {
  for (int k = 1; k <= taviro::kMenuItems; ++k) {
    EXPECT_TRUE(menu_item_lines::is_item_line(taviro::line::first_item_title + k)) << k;
    EXPECT_TRUE(menu_item_lines::is_item_line(taviro::line::first_item_command + k)) << k;
  }
  for (int n : {0, taviro::line::first_item_title, taviro::line::first_item_command, taviro::line::yes_letter,
                taviro::line::display_question, taviro::line::company_files_exist})
    EXPECT_FALSE(menu_item_lines::is_item_line(n)) << n;
}

}  // namespace
