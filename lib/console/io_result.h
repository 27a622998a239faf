// What a file call of the platform layer did: success, or the call that
// failed, the file it failed on and why. Every open, read, write, sync,
// rename, remove and close of the suite's files comes back as one of these,
// and a caller that drops it does not compile: a failure is either handled
// or passed on, never lost.
#pragma once
#include <string>
#include <string_view>

#include "console/io_faults.h"

namespace console {

class [[nodiscard]] IoResult {
 public:
  // A call that did what was asked.
  IoResult() = default;

  // A call of kind `call` on the file `path` that failed with `error` (an
  // errno value; 0 for a record that lies past the end of its file).
  static IoResult failure(IoCall call, std::string_view path, int error);
  // A read of `path` that found the end of the file before all it was to
  // read: the file is shorter than its header promises (past_end()).
  static IoResult past_end_of(std::string_view path) { return failure(IoCall::read, path, 0); }
  // A call on the directory `directory` (its path ending with '/') that
  // failed while it was to put on the disk what became of the file at
  // `file_path` (its creation, rename or removal): the user is told that
  // file's name, the directory stays the path.
  static IoResult directory_failure(IoCall call, std::string_view directory, std::string_view file_path, int error);

  bool ok() const { return !failed_; }
  explicit operator bool() const { return !failed_; }

  IoCall call() const { return call_; }
  // The file's name as the user knows it (no directory), and its path. For
  // a failure on a directory, the name is that of the file whose change it
  // was to keep: a bookkeeper reads "VOSKNA.001", not ".".
  std::string_view file() const;
  const std::string& path() const { return path_; }
  int error() const { return error_; }
  // True for a read that found the end of the file before the record: the
  // file is shorter than its header promises, not a failing disk.
  bool past_end() const { return failed_ && call_ == IoCall::read && error_ == 0; }
  // True for a failure on a directory (its path ends with '/'), as a sync
  // of the directory after a rename reports it.
  bool on_directory() const { return failed_ && !path_.empty() && path_.back() == '/'; }

  // "read VOSKNA.001: Input/output error" and the like, for logs and tests.
  std::string describe() const;

 private:
  bool failed_ = false;
  IoCall call_ = IoCall::open;
  int error_ = 0;
  std::string path_;
  std::string kept_file_;  // for a failure on a directory: the file it was to keep
};

// The name of a path without its directory; a directory's path ends with
// '/', and its own name is given.
std::string_view file_name_of(std::string_view path);

// The first failure of two, or success when both succeeded: for work that
// goes on after a failed step and reports the first thing that went wrong.
inline IoResult first_failure(IoResult first, IoResult second) {
  return first.ok() ? second : first;
}

}  // namespace console
