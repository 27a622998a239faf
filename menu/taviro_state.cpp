/*
 * Defines the menu program's run-long values, all starting empty or zero.
 */
#include "menu/taviro_state.h"

namespace taviro {

std::array<char, 4> text_language{};
std::array<char, 31> user_name{};
std::array<char, 64> installation_title{};
std::array<char, 32> template_name_line{};
int menu_cursor = 0;

}  // namespace taviro
