// Finding a file by its name. A name that does not exist as spelled is
// looked up without regard to case in its directory, as the old file
// system did.
#pragma once
#include <string>

namespace console {

// The existing file that path names, spelled as on disk: the path itself
// when it exists, else the one entry of its directory that matches it
// without regard to case; the path unchanged when there is none.
std::string resolve_path(const std::string& path);

bool file_exists(const std::string& path);
// True for an ordinary file (not a directory or a device).
bool is_regular_file(const std::string& path);

// The directory part of a path: "." for a bare name, "/" for a file of the
// root.
std::string directory_of(const std::string& path);

}  // namespace console
