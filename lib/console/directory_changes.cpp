#include "console/directory_changes.h"

#include <sys/stat.h>

#include <cerrno>

#include "console/file_calls.h"
#include "console/file_lookup.h"

namespace console {

IoResult remove_file(const std::string& path) {
  const std::string resolved = resolve_path(path);
  if (remove_call(resolved) != 0) return failed(IoCall::remove, resolved);
  return {};
}

IoResult rename_file(const std::string& from, const std::string& to) {
  const std::string resolved = resolve_path(from);
  if (rename_call(resolved, to) != 0) return failed(IoCall::rename, resolved);
  return {};
}

IoResult clear_name(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  if (S_ISDIR(st.st_mode)) return IoResult::failure(IoCall::remove, path, EISDIR);
  return remove_as_spelt(path);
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
