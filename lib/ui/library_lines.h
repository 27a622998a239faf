// The message lines that the library shows itself at the same number in
// every program's text file (what each line says is the program's own).
// The lines a program places at numbers of its own come from its profile
// (app/profile_lines.h), the lines every text file holds word for word
// from app/shared_lines.h.
#pragma once

namespace ui::line {

constexpr int program_title = 0;  // on header row 3, before the screen's size
constexpr int main_prompt = 13;   // the main loop's status prompt
constexpr int no_function = 19;   // a menu item without a function (show_message)

}  // namespace ui::line
