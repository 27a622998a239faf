// The terminal backend: the cells shown through ncurses, keys read through
// it. The terminal is taken over only when something is first shown or
// read, so a program that ends at once leaves the terminal alone.
#pragma once
#include <memory>

#include "console/console.h"

namespace console {

std::unique_ptr<Backend> make_terminal_backend();

}  // namespace console
