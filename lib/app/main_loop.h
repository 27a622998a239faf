// The main loop of every program but the menu program: the archive warning
// box, the status prompt, the menu bar, the chosen item, the typed-ahead
// keys dropped, and again until item 0.
#pragma once
#include <array>
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "app/program_end.h"

namespace app {

// The function of a menu item. Work after which the program cannot go on
// (files found damaged, the year closed) returns the ProgramEnd it needs;
// work that always goes on returns nothing.
class MenuItem {
 public:
  MenuItem() = default;
  template <typename Work>
    requires(!std::same_as<std::remove_cvref_t<Work>, MenuItem> && std::invocable<Work&> &&
             (std::is_void_v<std::invoke_result_t<Work&>> ||
              std::same_as<std::invoke_result_t<Work&>, ProgramEnd>))
  MenuItem(Work work) {
    if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
      run_ = [work = std::move(work)]() mutable {
        work();
        return ProgramEnd{};
      };
    } else {
      run_ = std::move(work);
    }
  }

  explicit operator bool() const { return static_cast<bool>(run_); }
  // Runs the item; the program's end when it cannot go on.
  ProgramEnd operator()() const { return run_(); }

 private:
  std::function<ProgramEnd()> run_;
};

struct MainLoop {
  // Items 1 to 12 (index 0 unused); an empty one has no function.
  std::array<MenuItem, 13> items;
  // Item 0: close the program's files; the loop then returns exit code 0.
  std::function<void()> close_files;
  // The journal's archive state as the program keeps it; the warning box
  // is drawn before every choice while it is not 0 (null: never).
  const int* archive_state = nullptr;
  // The status prompt (ui::line::main_prompt with status_line by default).
  std::function<void()> show_prompt;
};

// Draws the program's archive warning box (its profile says where and how).
void draw_archive_warning();

// Runs the loop until item 0, or until an item returns the program's end;
// returns the exit status for the program's main.
[[nodiscard]] int run_main_loop(const MainLoop& loop);

// Reads and drops every key typed ahead.
void drop_typed_ahead_keys();

}  // namespace app
