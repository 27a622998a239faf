// Tresk, the trial-balance program: start-up from the company record and
// the accounts file alone, the class names and sums, and the menu.
#pragma once

namespace tresk {

// The entry point: start-up, then the menu until item 0; the exit status
// of either for main.
[[nodiscard]] int trial_balance_main(int argc, char** argv);

}  // namespace tresk
