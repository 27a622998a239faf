// Replacing a file's content safely: the new content is written to a
// temporary file beside the old one, synced, renamed over it and the
// directory synced, so a failure or a power cut leaves the old file or the
// new one, whole.
#pragma once
#include <cstddef>
#include <string>

#include "console/io_result.h"

namespace console {

// The whole new content at once.
IoResult replace_file(const std::string& path, const void* data, std::size_t size);

// The same, for a content written piece by piece: the pieces go to the
// temporary file, and commit() puts it in the file's place once it is on
// the disk. Without a commit (a failed write, or a replacement abandoned)
// the temporary file is removed and the old file stays as it was.
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // A failure once any write failed (or the temporary file could not be
  // made); every later write reports the first failure again.
  IoResult write(const void* data, std::size_t size);
  IoResult commit();

 private:
  void abandon();

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  IoResult failure_;
};

}  // namespace console
