#include "console/file_streams.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

#include "console/file_calls.h"
#include "console/file_lookup.h"

namespace console {
namespace {

// What a stream of open_file carries: its file, and the first failure of
// its calls, so that its close reports what went wrong where. What the
// library buffers reaches the file (and any failure the caller) at a flush
// or at the close. The buffer is large: a printed report of a large
// journal is hundreds of megabytes, and a system call for every few
// kilobytes of it would cost more than the writing itself.
struct StreamCookie {
  static constexpr std::size_t kBufferSize = std::size_t{64} << 10;
  int fd;
  std::string path;
  IoResult first_failure;
  char buffer[kBufferSize];

  void note(IoCall call) {
    if (first_failure.ok()) first_failure = failed(call, path);
  }
};

ssize_t stream_read(void* cookie, char* buffer, std::size_t size) {
  auto* c = static_cast<StreamCookie*>(cookie);
  const long n = read_call(c->fd, c->path, -1, buffer, size);
  if (n < 0) c->note(IoCall::read);
  return n;
}

ssize_t stream_write(void* cookie, const char* buffer, std::size_t size) {
  auto* c = static_cast<StreamCookie*>(cookie);
  const long n = write_call(c->fd, c->path, -1, buffer, size);
  if (n != static_cast<long>(size)) c->note(IoCall::write);
  return n > 0 ? n : 0;  // 0 marks the stream's error
}

int stream_seek(void* cookie, off64_t* offset, int whence) {
  const off64_t at = ::lseek64(static_cast<StreamCookie*>(cookie)->fd, *offset, whence);
  if (at < 0) return -1;
  *offset = at;
  return 0;
}

// The cookies of the open streams, so that a stream can name its file and
// report the first failure of its calls.
std::vector<std::pair<std::FILE*, StreamCookie*>>& open_streams() {
  static auto* streams = new std::vector<std::pair<std::FILE*, StreamCookie*>>;
  return *streams;
}

StreamCookie* cookie_of(std::FILE* file) {
  for (const auto& [stream, cookie] : open_streams())
    if (stream == file) return cookie;
  return nullptr;
}

int stream_close(void* cookie) {
  auto* c = static_cast<StreamCookie*>(cookie);
  const int result = close_call(c->fd, c->path);
  auto& streams = open_streams();
  std::erase_if(streams, [c](const auto& entry) { return entry.second == c; });
  delete c;
  return result;
}

// The path of a stream of open_file; empty for another stream.
std::string_view stream_path(std::FILE* file) {
  const StreamCookie* cookie = cookie_of(file);
  return cookie ? std::string_view(cookie->path) : std::string_view();
}

// Whether a write or read of the stream failed so far (what is still
// buffered is written first).
IoResult check_file(std::FILE* file) {
  const bool flushed = std::fflush(file) == 0;
  const StreamCookie* cookie = cookie_of(file);
  if (cookie && !cookie->first_failure.ok()) return cookie->first_failure;
  if (!flushed || std::ferror(file)) return IoResult::failure(IoCall::write, stream_path(file), EIO);
  return {};
}

}  // namespace

IoResult open_file(const std::string& path, const char* mode, std::FILE*& file) {
  file = nullptr;
  const int flags = open_flags(mode);
  if (flags < 0) return IoResult::failure(IoCall::open, path, EINVAL);
  const std::string resolved = resolve_path(path);
  const int fd = open_call(resolved, flags);
  if (fd < 0) return failed(IoCall::open, resolved);
  // The buffer is left as it comes: a stream that buffers nothing of its
  // own (a printout gathers its bytes itself) never touches its memory.
  auto* cookie = new StreamCookie;
  cookie->fd = fd;
  cookie->path = resolved;
  file = ::fopencookie(cookie, mode, {stream_read, stream_write, stream_seek, stream_close});
  if (!file) {
    const IoResult result = failed(IoCall::open, resolved);
    delete cookie;
    ::close(fd);
    return result;
  }
  std::setvbuf(file, cookie->buffer, _IOFBF, sizeof cookie->buffer);
  open_streams().emplace_back(file, cookie);
  return {};
}

IoResult read_stream(std::FILE* file, void* buffer, std::size_t size, long& got) {
  got = 0;
  StreamCookie* cookie = cookie_of(file);
  if (!cookie) return IoResult::failure(IoCall::read, {}, EBADF);
  const long n = read_call(cookie->fd, cookie->path, -1, buffer, size);
  if (n < 0) {
    const IoResult result = failed(IoCall::read, cookie->path);
    cookie->note(IoCall::read);
    return result;
  }
  got = n;
  return {};
}

IoResult close_file(std::FILE*& file) {
  if (!file) return {};
  std::FILE* stream = std::exchange(file, nullptr);
  IoResult result = check_file(stream);
  // The path goes with the stream at its close.
  const std::string path(stream_path(stream));
  // The close writes nothing more (the stream was flushed above) but can
  // still fail: the disk may report a deferred write error there.
  if (std::fclose(stream) != 0 && result.ok()) result = failed(IoCall::close, path);
  return result;
}

char* read_text_line(char* buffer, int size, std::FILE* file) {
  if (size <= 0) return nullptr;
  int n = 0;
  while (n < size - 1) {
    int c = std::fgetc(file);
    if (c == EOF) break;
    if (c == '\r') {
      const int next = std::fgetc(file);
      if (next == '\n') {
        c = '\n';
      } else if (next != EOF) {
        std::ungetc(next, file);
      }
    }
    buffer[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (n == 0) return nullptr;
  buffer[n] = '\0';
  return buffer;
}

}  // namespace console
