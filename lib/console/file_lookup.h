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

// Whether anything is found at the path, a link followed; whether it is
// an ordinary file (not a directory or a device), also one that a link
// leads to. For the files a program opens by name.
bool file_exists(const std::string& path);
bool is_regular_file(const std::string& path);

// What stands at a name itself, a link never followed: nothing; an
// ordinary file that is no link; a link (one that leads nowhere
// included); anything else (a directory, a device). The changes of a
// company's files and their recovery act on ordinary files only, spelt
// exactly as given, and never through a link (change_may_use in
// change_file.h).
enum class NameHolds { nothing, file, link, other };
[[nodiscard]] NameHolds what_name_holds(const std::string& path);

// The directory part of a path: "." for a bare name, "/" for a file of the
// root.
std::string directory_of(const std::string& path);

}  // namespace console
