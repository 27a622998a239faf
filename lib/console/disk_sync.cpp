/*
 * Pushes files and directories to the disk through the traced calls of file_calls.h, returning the
 * first failing call as an IoResult.
 */
#include "console/disk_sync.h"

#include <fcntl.h>

#include <cerrno>

#include "console/file_calls.h"
#include "console/file_lookup.h"

namespace console {

IoResult sync_file(const std::string& path) {
  const std::string resolved = resolve_path(path);
  const int fd = open_call(resolved, O_RDONLY);
  if (fd < 0) return failed(IoCall::open, resolved);
  IoResult result;
  if (sync_call(fd, resolved) != 0) result = failed(IoCall::sync, resolved);
  // A close failure is reported only when the sync succeeded, so the first failure wins; the
  // descriptor is closed either way.
  if (close_call(fd, resolved) != 0 && result.ok()) result = failed(IoCall::close, resolved);
  return result;
}

IoResult sync_directory_of(const std::string& path) {
  const std::string directory = directory_of(path) + "/";
  if (directory_sync_call(directory) != 0) return IoResult::directory_failure(IoCall::sync, directory, path, errno);
  return {};
}

IoResult sync_directories_of(const std::set<std::string>& paths) {
  std::set<std::string> done;
  for (const std::string& p : paths) {
    // Directories are compared as directory_of spells them, so each distinct one is synced once.
    // The loop stops at the first failure.
    if (!done.insert(directory_of(p)).second) continue;
    if (IoResult synced = sync_directory_of(p); !synced) return synced;
  }
  return {};
}

}  // namespace console
