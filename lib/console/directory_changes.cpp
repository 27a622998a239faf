/*
 * Removes and renames files. remove_file and rename_file look the source name up without regard to
 * case, while clear_name and the _as_spelt calls use names exactly as given. Each failure carries
 * the call, the path and errno.
 */
#include "console/directory_changes.h"

#include "console/file_calls.h"
#include "console/file_lookup.h"

namespace console {

IoResult remove_file(const std::string& path) { return remove_as_spelt(resolve_path(path)); }

// Only the source is resolved; the target name is used exactly as given.
IoResult rename_file(const std::string& from, const std::string& to) { return rename_as_spelt(resolve_path(from), to); }

IoResult clear_name(const std::string& path) {
  // A directory at the name refuses the removal itself.
  return what_name_holds(path) != NameHolds::nothing ? remove_as_spelt(path) : IoResult{};
}

IoResult remove_as_spelt(const std::string& path) {
  if (remove_call(path) != 0) return failed(IoCall::remove, path);
  return {};
}

IoResult rename_as_spelt(const std::string& from, const std::string& to) {
  if (rename_call(from, to) != 0) return failed(IoCall::rename, from);
  return {};
}

}  // namespace console
