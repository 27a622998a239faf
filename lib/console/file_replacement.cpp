#include "console/file_replacement.h"

#include <fcntl.h>

#include <cerrno>
#include <utility>

#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/file_calls.h"
#include "console/file_lookup.h"

namespace console {

std::string replacement_working_path(const std::string& path) { return resolve_path(path) + ".new"; }

FileReplacement::FileReplacement(const std::string& path)
    : target_(resolve_path(path)), temporary_(replacement_working_path(path)) {
  // Made afresh: whatever stands at the working name goes first, and the
  // new file is never opened through a link planted there.
  failure_ = clear_name(temporary_);
  if (!failure_.ok()) return;
  fd_ = open_call(temporary_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (fd_ < 0) failure_ = failed(IoCall::open, temporary_);
}

FileReplacement::~FileReplacement() { abandon(); }

IoResult FileReplacement::write(const void* data, std::size_t size) {
  if (failure_.ok() && write_call(fd_, temporary_, -1, data, size) != static_cast<long>(size))
    failure_ = failed(IoCall::write, temporary_);
  return failure_;
}

ReplaceResult FileReplacement::commit() {
  const auto kept_old = [this] { return ReplaceResult(target_, Replaced::not_at_all, failure_); };
  if (!failure_.ok()) {
    abandon();
    return kept_old();
  }
  // The new content reaches the disk before it takes the old one's name,
  // and the rename reaches it before anyone is told the file is replaced.
  if (sync_call(fd_, temporary_) != 0) {
    failure_ = failed(IoCall::sync, temporary_);
    abandon();
    return kept_old();
  }
  if (close_call(std::exchange(fd_, -1), temporary_) != 0) {
    failure_ = failed(IoCall::close, temporary_);
  } else if (rename_call(temporary_, target_) != 0) {
    failure_ = failed(IoCall::rename, temporary_);
  } else {
    // The new file is in place and nothing is left to remove; should its
    // directory fail to reach the disk, the old name may come back after a
    // power cut, and the caller says so.
    failure_ = sync_directory_of(target_);
    return ReplaceResult(target_, failure_ ? Replaced::on_disk : Replaced::in_place, failure_);
  }
  static_cast<void>(remove_call(temporary_));
  return kept_old();
}

void FileReplacement::abandon() {
  if (fd_ < 0) return;
  static_cast<void>(close_call(std::exchange(fd_, -1), temporary_));
  static_cast<void>(remove_call(temporary_));
  if (failure_.ok()) failure_ = IoResult::failure(IoCall::write, temporary_, ECANCELED);
}

ReplaceResult replace_file(const std::string& path, const void* data, std::size_t size) {
  FileReplacement replacement(path);
  static_cast<void>(replacement.write(data, size));  // a failed write is kept for the commit
  return replacement.commit();
}

}  // namespace console
