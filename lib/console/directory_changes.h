// Removing and renaming files. Such a change of a directory reaches the
// disk only with a sync of that directory (sync_directory_of in
// disk_sync.h), which whatever relies on it must come after.
#pragma once
#include <string>

#include "console/io_result.h"

namespace console {

IoResult remove_file(const std::string& path);
IoResult rename_file(const std::string& from, const std::string& to);

}  // namespace console
