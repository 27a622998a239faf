// The main loop of every program but the menu program: the archive warning
// box, the status prompt, the menu bar, the chosen item, the typed-ahead
// keys dropped, and again until item 0.
#pragma once
#include <array>
#include <functional>

namespace app {

struct MainLoop {
  // Items 1 to 12 (index 0 unused); an empty one has no function.
  std::array<std::function<void()>, 13> items;
  // Item 0: close the program's files; the loop then returns exit code 0.
  std::function<void()> close_files;
  // The journal's archive state as the program keeps it; the warning box
  // is drawn before every choice while it is not 0 (null: never).
  const int* archive_state = nullptr;
  // The status prompt (message line 13 with status_line by default).
  std::function<void()> show_prompt;
};

// Draws the program's archive warning box (its row says where and how).
void draw_archive_warning();

// Runs the loop until item 0, or until an item requested the program's end
// (request_end); returns the exit status for the program's main.
int run_main_loop(const MainLoop& loop);

// Reads and drops every key typed ahead.
void drop_typed_ahead_keys();

}  // namespace app
