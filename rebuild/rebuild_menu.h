// The menu of the maintenance program: what each of the twelve items runs.
#pragma once

#include "app/main_loop.h"

namespace fespo {

app::MainLoop fespo_main_loop();

}  // namespace fespo
