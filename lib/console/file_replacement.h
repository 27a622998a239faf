// Replacing a file's content safely: the new content is written to a
// temporary file beside the old one, synced, renamed over it and the
// directory synced, so a failure or a power cut leaves the old file or the
// new one, whole.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "console/io_result.h"

namespace console {

// How a replacement ended. Between the old file kept and the new one safe
// on the disk lies a third outcome: the new file took the old one's name,
// but the directory holding the name could not be put on the disk, so a
// power cut may still bring the old file back. The program then works
// with the new file and says that it may not outlast a power cut.
enum class Replaced {
  on_disk,    // the new content is in the file's place and on the disk
  in_place,   // the new content is in the file's place; its directory is not on the disk
  not_at_all  // the old file is as it was
};

class [[nodiscard]] ReplaceResult {
 public:
  // A replacement of the file at `path` that ended as `outcome`; `failure`
  // is the call that failed (none for on_disk).
  ReplaceResult(std::string_view path, Replaced outcome, IoResult failure = {})
      : path_(path), outcome_(outcome), failure_(std::move(failure)) {}

  Replaced outcome() const { return outcome_; }
  // True for a replacement on the disk.
  bool ok() const { return outcome_ == Replaced::on_disk; }
  explicit operator bool() const { return ok(); }
  // True when the new content is under the file's name, synced or not.
  bool in_place() const { return outcome_ != Replaced::not_at_all; }
  // The call that failed: a write, sync, close or rename of the temporary
  // file when the old file stayed, the directory's sync when the new one is
  // in place but not on the disk.
  const IoResult& failure() const { return failure_; }
  // The file replaced (or to be), as the user knows it, and its path.
  std::string_view file() const { return file_name_of(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  Replaced outcome_;
  IoResult failure_;
};

// The working name a replacement of `path` writes under until it takes
// the file's name: the name as spelled on the disk with ".new" added.
std::string replacement_working_path(const std::string& path);

// The whole new content at once.
ReplaceResult replace_file(const std::string& path, const void* data, std::size_t size);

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
  ReplaceResult commit();

 private:
  void abandon();

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  IoResult failure_;
};

}  // namespace console
