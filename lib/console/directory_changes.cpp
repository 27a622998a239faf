#include "console/directory_changes.h"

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

}  // namespace console
