#include "console/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "console/io_faults.h"

namespace console {

std::optional<std::string> drive_directory(std::string_view prefix) {
  if (prefix.empty()) return std::string(".");
  if (prefix.size() != 2 || prefix[1] != ':' || !std::isalpha(static_cast<unsigned char>(prefix[0])))
    return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(prefix[0])));
  if (letter == 'C') return std::string(".");
  const std::string variable = std::string("TAVIRO_DRIVE_") + letter;
  const char* dir = std::getenv(variable.c_str());
  if (!dir || !*dir) return std::nullopt;
  return std::string(dir);
}

std::optional<std::string> data_file_path(std::string_view prefix, std::string_view stem,
                                          std::string_view number) {
  auto dir = drive_directory(prefix);
  if (!dir) return std::nullopt;
  std::string name = std::string(stem) + std::string(number);
  if (*dir == ".") return name;
  return *dir + "/" + name;
}

bool file_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool is_regular_file(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// The directory part of a path: "." for a bare name.
std::string directory_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string resolve_path(const std::string& path) {
  if (path.empty() || file_exists(path)) return path;
  const auto slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* d = ::opendir(directory_of(path).c_str());
  if (!d) return path;
  std::string found;
  while (const dirent* entry = ::readdir(d)) {
    if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(d);
  if (found.empty()) return path;
  return slash == std::string::npos ? found : path.substr(0, slash + 1) + found;
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    static_cast<void>(close());
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

namespace {

// The open flags of a C library mode, or -1 for a mode not known here.
int open_flags(std::string_view mode) {
  if (mode == "rb" || mode == "r") return O_RDONLY;
  if (mode == "rb+" || mode == "r+b" || mode == "r+") return O_RDWR;
  if (mode == "wb" || mode == "w") return O_WRONLY | O_CREAT | O_TRUNC;
  if (mode == "wb+" || mode == "w+b" || mode == "w+") return O_RDWR | O_CREAT | O_TRUNC;
  if (mode == "ab" || mode == "a") return O_WRONLY | O_CREAT | O_APPEND;
  if (mode == "ab+" || mode == "a+b" || mode == "a+") return O_RDWR | O_CREAT | O_APPEND;
  return -1;
}

// The file calls every data, text and report file goes through; each
// counts as one call of its kind for TAVIRO_FAIL_IO and is traced for
// TAVIRO_TRACE_IO. Each returns 0 or the bytes moved, or -1 with errno set.
int open_call(const std::string& path, int flags) {
  trace_io_call(IoCall::open, path);
  if (io_call_fails(IoCall::open)) return -1;
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int close_call(int fd, const std::string& path) {
  trace_io_call(IoCall::close, path);
  const bool injected = io_call_fails(IoCall::close);
  const int saved = errno;
  // The descriptor is released even when the close reports a failure.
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

// Reads up to size bytes at offset (or at the file position for offset
// -1); the bytes read, short only at the end of the file, or -1.
long read_call(int fd, const std::string& path, long offset, void* buffer, std::size_t size) {
  trace_io_call(IoCall::read, path);
  if (io_call_fails(IoCall::read)) return -1;
  std::size_t done = 0;
  auto* bytes = static_cast<char*>(buffer);
  while (done < size) {
    const ssize_t n = offset < 0 ? ::read(fd, bytes + done, size - done)
                                 : ::pread(fd, bytes + done, size - done, offset + static_cast<long>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

// The most a single system write hands over: the system takes large
// writes in pieces of this size at a far lower cost than in one piece.
constexpr std::size_t kWritePiece = std::size_t{64} << 10;

std::size_t piece_of(std::size_t left) { return left < kWritePiece ? left : kWritePiece; }

// Writes size bytes at offset (or at the file position for offset -1);
// the bytes written, short or -1 when the disk refused the rest. A short
// write leaves errno at ENOSPC, as the disk refusing more means.
long write_call(int fd, const std::string& path, long offset, const void* buffer, std::size_t size) {
  trace_io_call(IoCall::write, path);
  if (io_call_fails(IoCall::write)) return -1;
  std::size_t done = 0;
  const auto* bytes = static_cast<const char*>(buffer);
  while (done < size) {
    const std::size_t piece = piece_of(size - done);
    const ssize_t n = offset < 0 ? ::write(fd, bytes + done, piece)
                                 : ::pwrite(fd, bytes + done, piece, offset + static_cast<long>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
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

IoResult failed(IoCall call, std::string_view path) { return IoResult::failure(call, path, errno); }

}  // namespace

IoResult RecordFile::failure(IoCall call) const { return failed(call, path_); }

IoResult RecordFile::open(const std::string& path, std::string_view mode) {
  static_cast<void>(close());
  path_ = path;
  const int flags = open_flags(mode);
  if (flags < 0 || (flags & O_APPEND) != 0) return IoResult::failure(IoCall::open, path, EINVAL);
  path_ = resolve_path(path);
  fd_ = open_call(path_, flags);
  if (fd_ < 0) return failure(IoCall::open);
  return {};
}

IoResult RecordFile::close() {
  if (fd_ < 0) return {};
  const int fd = std::exchange(fd_, -1);
  if (close_call(fd, path_) != 0) return failure(IoCall::close);
  return {};
}

IoResult RecordFile::read_at(long offset, void* buffer, std::size_t size, long& got) {
  got = 0;
  if (fd_ < 0 || offset < 0) return IoResult::failure(IoCall::read, path_, EBADF);
  const long n = read_call(fd_, path_, offset, buffer, size);
  if (n < 0) return failure(IoCall::read);
  got = n;
  return {};
}

IoResult RecordFile::write_at(long offset, const void* buffer, std::size_t size) {
  if (fd_ < 0 || offset < 0) return IoResult::failure(IoCall::write, path_, EBADF);
  if (write_call(fd_, path_, offset, buffer, size) != static_cast<long>(size)) return failure(IoCall::write);
  return {};
}

long RecordFile::size() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
  return static_cast<long>(st.st_size);
}

FileMapping::FileMapping(FileMapping&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

FileMapping& FileMapping::operator=(FileMapping&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void FileMapping::release() {
  if (data_) ::munmap(const_cast<unsigned char*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
}

FileMapping RecordFile::map_for_reading() const {
  const long bytes = size();
  if (bytes <= 0) return {};
  trace_io_call(IoCall::read, path_);
  if (io_call_fails(IoCall::read)) return {};
  void* p = ::mmap(nullptr, static_cast<std::size_t>(bytes), PROT_READ, MAP_SHARED | MAP_POPULATE, fd_, 0);
  if (p == MAP_FAILED) return {};
  return FileMapping(static_cast<const unsigned char*>(p), static_cast<std::size_t>(bytes));
}

IoResult RecordFile::truncate(long new_size) {
  if (fd_ < 0) return IoResult::failure(IoCall::write, path_, EBADF);
  trace_io_call(IoCall::write, path_);
  if (io_call_fails(IoCall::write) || ::ftruncate(fd_, new_size) != 0) return failure(IoCall::write);
  return {};
}

IoResult RecordFile::sync() {
  if (fd_ < 0) return IoResult::failure(IoCall::sync, path_, EBADF);
  if (sync_call(fd_, path_) != 0) return failure(IoCall::sync);
  return {};
}

IoResult RecordFile::open_scratch(std::string_view name) {
  static_cast<void>(close());
  path_ = std::string(name);
  trace_io_call(IoCall::open, path_);
  if (io_call_fails(IoCall::open)) return failure(IoCall::open);
  fd_ = ::memfd_create("kept", MFD_CLOEXEC);
  if (fd_ < 0) return failure(IoCall::open);
  return {};
}

IoResult RecordFile::copy_from(const RecordFile& from, long from_offset, long to_offset, long size) {
  if (fd_ < 0 || from.fd_ < 0 || from_offset < 0 || to_offset < 0 || size < 0)
    return IoResult::failure(IoCall::write, path_, EBADF);
  trace_io_call(IoCall::read, from.path_);
  if (io_call_fails(IoCall::read)) return from.failure(IoCall::read);
  trace_io_call(IoCall::write, path_);
  if (io_call_fails(IoCall::write)) return failure(IoCall::write);
  // sendfile writes at the file position of this file and reads at the
  // offset given; a short count means the source ended early.
  if (::lseek(fd_, to_offset, SEEK_SET) != to_offset) return failure(IoCall::write);
  off_t at = from_offset;
  long left = size;
  while (left > 0) {
    const ssize_t n = ::sendfile(fd_, from.fd_, &at, static_cast<std::size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) return IoResult::past_end_of(from.path_);
    if (n < 0) return failure(IoCall::write);
    left -= n;
  }
  return {};
}

namespace {

// A C library stream whose reads, writes and close are the calls above, so
// that text and report files fail as record files do. What the library
// buffers reaches the file (and any failure the caller) at a flush or at
// the close. The buffer is large: a printed report of a large journal is
// hundreds of megabytes, and a system call for every few kilobytes of it
// would cost more than the writing itself. The stream remembers the first
// failure of its calls, so that its close reports what went wrong where.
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
  auto* cookie = new StreamCookie{fd, resolved, {}, {}};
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

IoResult sync_file(const std::string& path) {
  const std::string resolved = resolve_path(path);
  const int fd = open_call(resolved, O_RDONLY);
  if (fd < 0) return failed(IoCall::open, resolved);
  IoResult result;
  if (sync_call(fd, resolved) != 0) result = failed(IoCall::sync, resolved);
  if (close_call(fd, resolved) != 0 && result.ok()) result = failed(IoCall::close, resolved);
  return result;
}

IoResult sync_directory_of(const std::string& path) {
  // The directory is named with a closing '/' in traces and messages, so
  // that its sync is told apart from a file's.
  const std::string directory = directory_of(path) + "/";
  trace_io_call(IoCall::sync, directory);
  if (io_call_fails(IoCall::sync)) return failed(IoCall::sync, directory);
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return failed(IoCall::sync, directory);
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  if (!synced) return IoResult::failure(IoCall::sync, directory, error);
  return {};
}

namespace {

constexpr int kFirstFatYear = 1980;
constexpr int kLastFatYear = kFirstFatYear + 127;

// The local time t in the packed FAT form, held to the years it covers.
void pack_fat_time(std::time_t t, FileEntry& entry) {
  std::tm local{};
  if (!::localtime_r(&t, &local)) return;
  int year = local.tm_year + 1900;
  int month = local.tm_mon + 1, day = local.tm_mday;
  int hour = local.tm_hour, minute = local.tm_min, second = local.tm_sec;
  if (year < kFirstFatYear) {
    year = kFirstFatYear, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  } else if (year > kLastFatYear) {
    year = kLastFatYear, month = 12, day = 31, hour = 23, minute = 59, second = 59;
  }
  entry.fat_date = static_cast<std::uint16_t>((year - kFirstFatYear) * 512 + month * 32 + day);
  entry.fat_time = static_cast<std::uint16_t>(hour * 2048 + minute * 32 + std::min(second, 59) / 2);
}

}  // namespace

std::vector<FileEntry> list_files(const std::string& directory, std::string_view pattern) {
  std::vector<FileEntry> entries;
  DIR* d = ::opendir(directory.c_str());
  if (!d) return entries;
  const std::string wanted(pattern);
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.' || ::fnmatch(wanted.c_str(), e->d_name, FNM_CASEFOLD) != 0) continue;
    struct stat st {};
    if (::stat((directory + "/" + e->d_name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    FileEntry entry;
    entry.name = e->d_name;
    pack_fat_time(st.st_mtime, entry);
    entries.push_back(std::move(entry));
  }
  ::closedir(d);
  return entries;
}

}  // namespace console
