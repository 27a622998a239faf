// Removing and renaming files. Such a change of a directory reaches the
// disk only with a sync of that directory (sync_directory_of in
// disk_sync.h), which whatever relies on it must come after.
#pragma once
#include <string>

#include "console/io_result.h"

namespace console {

IoResult remove_file(const std::string& path);
IoResult rename_file(const std::string& from, const std::string& to);

// The name exactly as spelt made free for a file made afresh: a file or a
// link standing there is removed (the link itself, never what it leads
// to); nothing to do when nothing stands there; a directory is a failure.
IoResult clear_name(const std::string& path);
// The same calls on names exactly as spelt, found without regard to case
// by nothing: the recovery of a change acts on the names its plan gives.
IoResult remove_as_spelt(const std::string& path);
IoResult rename_as_spelt(const std::string& from, const std::string& to);

}  // namespace console
