// Putting files and directories on the disk, for the files that are not
// open as a RecordFile (which syncs itself) and for the renames, creations
// and removals made in a directory.
#pragma once
#include <set>
#include <string>

#include "console/io_result.h"

namespace console {

// Puts a file that is not open on the disk: opens it, syncs it and closes
// it (one open, sync and close call).
IoResult sync_file(const std::string& path);
// Puts the directory that holds `path` on the disk, with the renames,
// creations and removals made in it (a sync call). A failure has the
// directory as its path, with a closing '/' (on_directory), and names the
// file at `path` to the user: the file whose new name, creation or
// removal may not outlast a power cut.
IoResult sync_directory_of(const std::string& path);
// The same for each directory that holds one of `paths`, once.
IoResult sync_directories_of(const std::set<std::string>& paths);

}  // namespace console
