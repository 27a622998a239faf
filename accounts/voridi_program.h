// The chart-of-accounts program: start-up, then the menu until item 0.
#pragma once

namespace voridi {

// The program's exit status.
[[nodiscard]] int chart_of_accounts_main(int argc, char** argv);

}  // namespace voridi
