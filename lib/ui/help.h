// The help command: registered once at start, run by Ctrl+End anywhere.
#pragma once

namespace ui {

// With no help command registered yet: registers `command` (39 characters
// at most) and returns. Otherwise `command` is not read: the registered
// command runs through the command interpreter while the whole screen and
// the cursor are kept, and both are put back when it returns. Its exit
// status is not looked at.
void show_help(const char* command);

}  // namespace ui
