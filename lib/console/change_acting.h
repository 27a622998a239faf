// Acting on a change file judged trusted (change_judging.h): the files of
// its plan put back as they were before the change, or the change
// finished where it was decided. Each step can be made again over what an
// earlier run of it left, so that a recovery stopped half-way is run again
// from the start. Only ordinary files are the change's, at the names its
// plan spells: a link, directory or device standing at a name it uses is
// never written, removed or renamed (change_may_use in change_file.h).
#pragma once
#include "console/io_result.h"

namespace console {

class ChangeBytes;
struct ChangeContents;

// The regions written back, last first (their bytes read from `change`),
// the guarded files cut to their old sizes and synced, the files the
// change made removed, the replacements taken back, the directories
// synced.
[[nodiscard]] IoResult put_back(ChangeBytes& change, const ChangeContents& contents);

// The renames finished (every working file still there takes its target's
// name), the files put aside and the files the change made for its own
// use removed, the directories synced.
[[nodiscard]] IoResult finish(const ChangeContents& contents);

}  // namespace console
