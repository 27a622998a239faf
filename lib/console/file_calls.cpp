/*
 * Wraps each file system call this layer uses so that it is first traced, then checked with the
 * fault injector, and only then made, retrying on EINTR where the loops allow. A call failed by
 * injection makes no system call, except a close, which still releases the descriptor. Results
 * follow one rule: 0 or a count on success, -1 with errno on failure. failed() turns that errno
 * into an IoResult, so it must run before anything else changes errno.
 */
#include "console/file_calls.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <cerrno>

#include "console/io_faults.h"

namespace console {

int open_flags(std::string_view mode) {
  // Modes are matched as whole strings, and "b" makes no difference. Any other spelling, such as
  // "rb+x", gives -1.
  if (mode == "rb" || mode == "r") return O_RDONLY;
  if (mode == "rb+" || mode == "r+b" || mode == "r+") return O_RDWR;
  if (mode == "wb" || mode == "w") return O_WRONLY | O_CREAT | O_TRUNC;
  if (mode == "wb+" || mode == "w+b" || mode == "w+") return O_RDWR | O_CREAT | O_TRUNC;
  if (mode == "ab" || mode == "a") return O_WRONLY | O_CREAT | O_APPEND;
  if (mode == "ab+" || mode == "a+b" || mode == "a+") return O_RDWR | O_CREAT | O_APPEND;
  return -1;
}

int open_call(const std::string& path, int flags) {
  trace_io_call(IoCall::open, path);
  if (io_call_fails(IoCall::open)) return -1;
  int fd = -1;
  do {
    // O_CLOEXEC is always added; the 0644 mode applies only when O_CREAT creates the file.
    fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int close_call(int fd, const std::string& path) {
  trace_io_call(IoCall::close, path);
  const bool injected = io_call_fails(IoCall::close);
  // errno is saved before the close, so an injected failure reports errno as it stood before the
  // real close rather than what that close set.
  const int saved = errno;
  const int result = ::close(fd);
  if (injected) {
    errno = saved;
    return -1;
  }
  return result == 0 ? 0 : -1;
}

int sync_call(int fd, const std::string& path) {
  trace_io_call(IoCall::sync, path);
  if (io_call_fails(IoCall::sync)) return -1;
  return ::fsync(fd) == 0 ? 0 : -1;
}

long read_call(int fd, const std::string& path, long offset, void* buffer, std::size_t size) {
  trace_io_call(IoCall::read, path);
  if (io_call_fails(IoCall::read)) return -1;
  std::size_t done = 0;
  auto* bytes = static_cast<char*>(buffer);
  while (done < size) {
    // A negative offset reads at the file position and advances it. Otherwise pread reads at
    // offset plus what is already done, leaving the position alone. The loop stops early only at
    // end of file.
    const ssize_t n = offset < 0 ? ::read(fd, bytes + done, size - done)
                                 : ::pread(fd, bytes + done, size - done, offset + static_cast<long>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

namespace {

// The most a single system write hands over: the system takes large
// writes in pieces of this size at a far lower cost than in one piece.
constexpr std::size_t kWritePiece = std::size_t{64} << 10;

std::size_t piece_of(std::size_t left) { return left < kWritePiece ? left : kWritePiece; }

}  // namespace

long write_call(int fd, const std::string& path, long offset, const void* buffer, std::size_t size) {
  trace_io_call(IoCall::write, path);
  if (io_call_fails(IoCall::write)) return -1;
  std::size_t done = 0;
  const auto* bytes = static_cast<const char*>(buffer);
  while (done < size) {
    // At most 64 KiB go per system call: 150000 bytes go as 65536, 65536 and 18928.
    const std::size_t piece = piece_of(size - done);
    const ssize_t n = offset < 0 ? ::write(fd, bytes + done, piece)
                                 : ::pwrite(fd, bytes + done, piece, offset + static_cast<long>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    // A write that makes no progress is taken as a full disk. Once some bytes are in, their count
    // is returned instead of -1.
    if (n <= 0) return done > 0 ? static_cast<long>(done) : -1;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

int remove_call(const std::string& path) {
  trace_io_call(IoCall::remove, path);
  if (io_call_fails(IoCall::remove)) return -1;
  return ::unlink(path.c_str()) == 0 ? 0 : -1;
}

int rename_call(const std::string& from, const std::string& to) {
  trace_io_call(IoCall::rename, from, to);
  if (io_call_fails(IoCall::rename)) return -1;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
}

int truncate_call(int fd, const std::string& path, long size) {
  // Counted and failed as a write, so a fault set for writes also hits truncation.
  trace_io_call(IoCall::write, path);
  if (io_call_fails(IoCall::write)) return -1;
  return ::ftruncate(fd, size) == 0 ? 0 : -1;
}

const unsigned char* map_call(int fd, const std::string& path, std::size_t size) {
  trace_io_call(IoCall::read, path);
  if (io_call_fails(IoCall::read)) return nullptr;
  void* p = ::mmap(nullptr, size, PROT_READ, MAP_SHARED | MAP_POPULATE, fd, 0);
  return p == MAP_FAILED ? nullptr : static_cast<const unsigned char*>(p);
}

int scratch_open_call(const std::string& name) {
  trace_io_call(IoCall::open, name);
  if (io_call_fails(IoCall::open)) return -1;
  // The name only labels the trace; the memory file itself always gets the same fixed name.
  return ::memfd_create("kept", MFD_CLOEXEC);
}

int directory_sync_call(const std::string& directory) {
  trace_io_call(IoCall::sync, directory);
  if (io_call_fails(IoCall::sync)) return -1;
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const bool synced = ::fsync(fd) == 0;
  // errno is kept across the close so the caller sees the fsync error.
  const int error = errno;
  ::close(fd);
  if (synced) return 0;
  errno = error;
  return -1;
}

CopyEnd copy_call(int from_fd, const std::string& from_path, long from_offset, int to_fd, const std::string& to_path,
                  long to_offset, long size) {
  trace_io_call(IoCall::read, from_path);
  // Two calls are counted, read then write, so an injected read failure returns before the write
  // is counted.
  if (io_call_fails(IoCall::read)) return CopyEnd::read_failed;
  trace_io_call(IoCall::write, to_path);
  if (io_call_fails(IoCall::write)) return CopyEnd::write_failed;
  // sendfile writes at the file position of the target and reads at the
  // offset given; a short count means the source ended early.
  if (::lseek(to_fd, to_offset, SEEK_SET) != to_offset) return CopyEnd::write_failed;
  off_t at = from_offset;
  long left = size;
  while (left > 0) {
    // sendfile advances at itself and leaves the source's file position alone, while the target's
    // position moves with each piece.
    const ssize_t n = ::sendfile(to_fd, from_fd, &at, static_cast<std::size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) return CopyEnd::source_ended;
    // A negative result is reported as a write failure, whichever side failed.
    if (n < 0) return CopyEnd::write_failed;
    left -= n;
  }
  return CopyEnd::copied;
}

IoResult failed(IoCall call, std::string_view path) { return IoResult::failure(call, path, errno); }

}  // namespace console
