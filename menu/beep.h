// The console bell, rung a number of times.
#pragma once
#include <cstdint>

namespace taviro {

// One bell character written to the console per time.
void beep(std::uint16_t count);

}  // namespace taviro
