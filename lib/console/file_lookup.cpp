/*
 * Looks up what stands at a path with stat or lstat. When the exact name is absent, it finds a
 * file by a case-blind match in the name's directory.
 */
#include "console/file_lookup.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace console {

namespace {

// The type and mode of what stands at path, a link followed or not; 0 when
// nothing stands there.
mode_t mode_at(const std::string& path, bool follow_link) {
  struct stat st {};
  const int found = follow_link ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
  // 0 can stand for nothing, since the mode of any existing entry has type bits set.
  return found == 0 ? st.st_mode : 0;
}

}  // namespace

bool file_exists(const std::string& path) { return mode_at(path, true) != 0; }

bool is_regular_file(const std::string& path) { return S_ISREG(mode_at(path, true)); }

NameHolds what_name_holds(const std::string& path) {
  const mode_t mode = mode_at(path, false);
  if (mode == 0) return NameHolds::nothing;
  if (S_ISLNK(mode)) return NameHolds::link;
  return S_ISREG(mode) ? NameHolds::file : NameHolds::other;
}

std::string directory_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // a/b/c gives a/b and /x gives /; a trailing slash, as in a/, gives a.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string resolve_path(const std::string& path) {
  if (path.empty() || file_exists(path)) return path;
  const auto slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The directory is scanned in readdir order and the first case-blind match wins. An unreadable
  // directory or no match returns the path unchanged.
  DIR* d = ::opendir(directory_of(path).c_str());
  if (!d) return path;
  std::string found;
  while (const dirent* entry = ::readdir(d)) {
    if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(d);
  if (found.empty()) return path;
  // With data/Ledger missing and data/LEDGER present, the result is data/LEDGER; a bare name comes
  // back bare.
  return slash == std::string::npos ? found : path.substr(0, slash + 1) + found;
}

}  // namespace console
