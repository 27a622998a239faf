// The safety copy of the accounts file, "MASTMP." + company number in the
// current directory. The number sorts copy the chart into it before any
// record moves and keep it when a sort stops; the closing makes it as its
// working copy of the chart it closes. Neither makes it over a file that
// stands there already: that may be the only whole copy of a chart whose
// sort stopped half-way, and what becomes of it is the user's choice.
#pragma once
#include <optional>
#include <string>

namespace app {

// The copy's path for the running company; nothing for a number that
// makes no file name.
[[nodiscard]] std::optional<std::string> safety_copy_path();

// The name, as spelled on the disk, of an ordinary file that stands at the
// copy's place (found without regard to case); nothing when there is none.
// A directory of that name is no copy: making the copy fails on it.
std::optional<std::string> safety_copy_found();

}  // namespace app
