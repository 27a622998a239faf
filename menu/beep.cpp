/*
 * Rings the console bell count times; a count of zero rings nothing.
 */
#include "menu/beep.h"

#include "console/screen.h"

namespace taviro {

void beep(std::uint16_t count) {
  for (std::uint16_t i = 0; i < count; ++i) console::put_char('\a');
}

}  // namespace taviro
