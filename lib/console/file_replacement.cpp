#include "console/file_replacement.h"

#include <fcntl.h>

#include <cerrno>
#include <utility>

#include "console/disk_sync.h"
#include "console/file_calls.h"
#include "console/file_lookup.h"

namespace console {

FileReplacement::FileReplacement(const std::string& path)
    : target_(resolve_path(path)), temporary_(target_ + ".new") {
  fd_ = open_call(temporary_, O_WRONLY | O_CREAT | O_TRUNC);
  if (fd_ < 0) failure_ = failed(IoCall::open, temporary_);
}

FileReplacement::~FileReplacement() { abandon(); }

IoResult FileReplacement::write(const void* data, std::size_t size) {
  if (failure_.ok() && write_call(fd_, temporary_, -1, data, size) != static_cast<long>(size))
    failure_ = failed(IoCall::write, temporary_);
  return failure_;
}

IoResult FileReplacement::commit() {
  if (!failure_.ok()) {
    abandon();
    return failure_;
  }
  // The new content reaches the disk before it takes the old one's name,
  // and the rename reaches it before anyone is told the file is replaced.
  if (sync_call(fd_, temporary_) != 0) {
    failure_ = failed(IoCall::sync, temporary_);
    abandon();
    return failure_;
  }
  if (close_call(std::exchange(fd_, -1), temporary_) != 0) {
    failure_ = failed(IoCall::close, temporary_);
  } else if (rename_call(temporary_, target_) != 0) {
    failure_ = failed(IoCall::rename, temporary_);
  } else {
    // The new file is in place; should its directory fail to reach the
    // disk, the old name may come back after a power cut, so the caller
    // hears of it, but nothing is left to remove.
    failure_ = sync_directory_of(target_);
    return failure_;
  }
  static_cast<void>(remove_call(temporary_));
  return failure_;
}

void FileReplacement::abandon() {
  if (fd_ < 0) return;
  static_cast<void>(close_call(std::exchange(fd_, -1), temporary_));
  static_cast<void>(remove_call(temporary_));
  if (failure_.ok()) failure_ = IoResult::failure(IoCall::write, temporary_, ECANCELED);
}

IoResult replace_file(const std::string& path, const void* data, std::size_t size) {
  FileReplacement replacement(path);
  if (IoResult written = replacement.write(data, size); !written) return written;
  return replacement.commit();
}

}  // namespace console
