/*
 * Wraps a raw file descriptor together with the path it was opened under, so that every failure
 * reported by the open, read, write, resize, sync and copy helpers names that path. Each opening
 * method first closes whatever is held, then stores the path, then opens. The move operations hand
 * over the descriptor and guard and leave the source with -1 and no guard, so its destructor
 * closes nothing. Writes, truncations and copies ask the WriteGuard before the file changes, and
 * sync tells it afterwards.
 */
#include "console/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "console/directory_changes.h"
#include "console/file_calls.h"
#include "console/file_lookup.h"

namespace console {

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), guard_(std::exchange(other.guard_, nullptr)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  // Without this check, self-assignment would close the descriptor and then take back -1 from
  // itself.
  if (this != &other) {
    // The descriptor held now is closed before it is replaced; its result is dropped because this
    // operator is noexcept and returns only *this.
    static_cast<void>(close());
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    guard_ = std::exchange(other.guard_, nullptr);
  }
  return *this;
}

IoResult RecordFile::failure(IoCall call) const { return failed(call, path_); }

IoResult RecordFile::open(const std::string& path, std::string_view mode) {
  return open_with(path, mode, Lookup::without_case);
}

IoResult RecordFile::open_as_spelt(const std::string& path, std::string_view mode) {
  return open_with(path, mode, Lookup::as_spelt);
}

IoResult RecordFile::open_with(const std::string& path, std::string_view mode, Lookup lookup) {
  static_cast<void>(close());
  path_ = path;
  const int flags = open_flags(mode);
  // open_flags gives a negative value for a mode it does not know; a mode that yields O_APPEND is
  // refused as well, with EINVAL, before anything is opened.
  if (flags < 0 || (flags & O_APPEND) != 0) return IoResult::failure(IoCall::open, path, EINVAL);
  // path_ takes the resolved name, so later failures name the file that was actually opened rather
  // than the spelling asked for.
  if (lookup == Lookup::without_case) path_ = resolve_path(path);
  // For as_spelt, O_NOFOLLOW makes the open fail on a symbolic link at the name instead of
  // following it.
  fd_ = open_call(path_, lookup == Lookup::as_spelt ? flags | O_NOFOLLOW : flags);
  if (fd_ < 0) return failure(IoCall::open);
  return {};
}

IoResult RecordFile::create_new(const std::string& path) {
  static_cast<void>(close());
  path_ = path;
  // O_EXCL with O_NOFOLLOW fails when any entry, even a link that leads nowhere, already stands at
  // the name.
  fd_ = open_call(path_, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (fd_ < 0) return failure(IoCall::open);
  return {};
}

IoResult RecordFile::create_afresh(const std::string& path) {
  static_cast<void>(close());
  path_ = path;
  // A failure to clear the name is returned as it is, leaving the file closed with path_ set, so
  // nothing is created.
  if (IoResult cleared = clear_name(path); !cleared) return cleared;
  return create_new(path);
}

IoResult RecordFile::close() {
  if (fd_ < 0) return {};
  // fd_ is set to -1 before the close call, so even a failing close leaves the object closed and a
  // second close() reports success.
  const int fd = std::exchange(fd_, -1);
  if (close_call(fd, path_) != 0) return failure(IoCall::close);
  return {};
}

IoResult RecordFile::read_at(long offset, void* buffer, std::size_t size, long& got) {
  // got is zeroed first, so on every failure path the caller sees 0 bytes read.
  got = 0;
  if (fd_ < 0 || offset < 0) return IoResult::failure(IoCall::read, path_, EBADF);
  const long n = read_call(fd_, path_, offset, buffer, size);
  if (n < 0) return failure(IoCall::read);
  got = n;
  return {};
}

IoResult RecordFile::write_at(long offset, const void* buffer, std::size_t size) {
  if (fd_ < 0 || offset < 0) return IoResult::failure(IoCall::write, path_, EBADF);
  if (guard_) {
    // The guard sees the range before any byte changes; a failure from it is returned and nothing
    // is written.
    if (IoResult kept = guard_->before_write(*this, offset, static_cast<long>(size)); !kept) return kept;
  }
  // A short write counts as a failure: asking for 100 bytes and getting 60 returns failure(write).
  if (write_call(fd_, path_, offset, buffer, size) != static_cast<long>(size)) return failure(IoCall::write);
  return {};
}

IoResult RecordFile::size(long& bytes) const {
  bytes = 0;
  if (fd_ < 0) return IoResult::failure(IoCall::read, path_, EBADF);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return failure(IoCall::read);
  bytes = static_cast<long>(st.st_size);
  return {};
}

FileMapping RecordFile::map_for_reading() const {
  long bytes = 0;
  // A failed size query or an empty file gives an empty mapping, and no map call is made.
  if (!size(bytes) || bytes <= 0) return {};
  const unsigned char* data = map_call(fd_, path_, static_cast<std::size_t>(bytes));
  if (!data) return {};
  return FileMapping(data, static_cast<std::size_t>(bytes));
}

IoResult RecordFile::truncate(long new_size) {
  if (fd_ < 0) return IoResult::failure(IoCall::write, path_, EBADF);
  if (guard_) {
    if (IoResult kept = guard_->before_resize(*this, new_size); !kept) return kept;
  }
  if (truncate_call(fd_, path_, new_size) != 0) return failure(IoCall::write);
  return {};
}

IoResult RecordFile::sync() {
  if (fd_ < 0) return IoResult::failure(IoCall::sync, path_, EBADF);
  if (sync_call(fd_, path_) != 0) return failure(IoCall::sync);
  // The guard hears of the sync only after it succeeded.
  if (guard_) guard_->after_sync(*this);
  return {};
}

IoResult RecordFile::open_scratch(std::string_view name) {
  static_cast<void>(close());
  path_ = std::string(name);
  // The name is kept in path_ only so that failures can name the file.
  fd_ = scratch_open_call(path_);
  if (fd_ < 0) return failure(IoCall::open);
  return {};
}

IoResult RecordFile::copy_from(const RecordFile& from, long from_offset, long to_offset, long size) {
  if (fd_ < 0 || from.fd_ < 0 || from_offset < 0 || to_offset < 0 || size < 0)
    return IoResult::failure(IoCall::write, path_, EBADF);
  if (guard_) {
    if (IoResult kept = guard_->before_write(*this, to_offset, size); !kept) return kept;
  }
  // Each outcome is matched to the file it concerns: a read failure is named after the source, a
  // short source becomes past_end_of the source path, and a write failure falls through to a
  // failure on this file.
  switch (copy_call(from.fd_, from.path_, from_offset, fd_, path_, to_offset, size)) {
    case CopyEnd::copied:
      return {};
    case CopyEnd::read_failed:
      return from.failure(IoCall::read);
    case CopyEnd::source_ended:
      return IoResult::past_end_of(from.path_);
    case CopyEnd::write_failed:
      break;
  }
  return failure(IoCall::write);
}

}  // namespace console
