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

std::string resolve_path(const std::string& path) {
  if (path.empty() || file_exists(path)) return path;
  const auto slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* d = ::opendir(dir.c_str());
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

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    other.fd_ = -1;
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
// counts as one call of its kind for TAVIRO_FAIL_IO.
int open_call(const std::string& path, int flags) {
  if (io_call_fails(IoCall::open)) return -1;
  int fd = -1;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int close_call(int fd) {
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

int sync_call(int fd) {
  if (io_call_fails(IoCall::sync)) return -1;
  return ::fsync(fd) == 0 ? 0 : -1;
}

// Reads up to size bytes at offset (or at the file position for offset
// -1); the bytes read, short only at the end of the file, or -1.
long read_call(int fd, long offset, void* buffer, std::size_t size) {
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
// the bytes written, short or -1 when the disk refused the rest.
long write_call(int fd, long offset, const void* buffer, std::size_t size) {
  if (io_call_fails(IoCall::write)) return -1;
  std::size_t done = 0;
  const auto* bytes = static_cast<const char*>(buffer);
  while (done < size) {
    const std::size_t piece = piece_of(size - done);
    const ssize_t n = offset < 0 ? ::write(fd, bytes + done, piece)
                                 : ::pwrite(fd, bytes + done, piece, offset + static_cast<long>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return done > 0 ? static_cast<long>(done) : -1;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

int remove_call(const std::string& path) {
  if (io_call_fails(IoCall::remove)) return -1;
  return ::unlink(path.c_str()) == 0 ? 0 : -1;
}

int rename_call(const std::string& from, const std::string& to) {
  if (io_call_fails(IoCall::rename)) return -1;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
}

}  // namespace

bool RecordFile::open(const std::string& path, std::string_view mode) {
  close();
  const int flags = open_flags(mode);
  if (flags < 0 || (flags & O_APPEND) != 0) return false;
  fd_ = open_call(resolve_path(path), flags);
  return fd_ >= 0;
}

int RecordFile::close() {
  if (fd_ < 0) return 0;
  const int fd = fd_;
  fd_ = -1;
  return close_call(fd);
}

long RecordFile::read_at(long offset, void* buffer, std::size_t size) {
  if (fd_ < 0 || offset < 0) return -1;
  return read_call(fd_, offset, buffer, size);
}

long RecordFile::write_at(long offset, const void* buffer, std::size_t size) {
  if (fd_ < 0 || offset < 0) return -1;
  return write_call(fd_, offset, buffer, size);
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
  if (bytes <= 0 || io_call_fails(IoCall::read)) return {};
  void* p = ::mmap(nullptr, static_cast<std::size_t>(bytes), PROT_READ, MAP_SHARED | MAP_POPULATE, fd_, 0);
  if (p == MAP_FAILED) return {};
  return FileMapping(static_cast<const unsigned char*>(p), static_cast<std::size_t>(bytes));
}

bool RecordFile::truncate(long new_size) {
  if (fd_ < 0 || io_call_fails(IoCall::write)) return false;
  return ::ftruncate(fd_, new_size) == 0;
}

bool RecordFile::sync() { return fd_ >= 0 && sync_call(fd_) == 0; }

bool RecordFile::open_scratch() {
  close();
  if (io_call_fails(IoCall::open)) return false;
  fd_ = ::memfd_create("kept", MFD_CLOEXEC);
  return fd_ >= 0;
}

bool RecordFile::copy_from(const RecordFile& from, long from_offset, long to_offset, long size) {
  if (fd_ < 0 || from.fd_ < 0 || from_offset < 0 || to_offset < 0 || size < 0) return false;
  if (io_call_fails(IoCall::read) || io_call_fails(IoCall::write)) return false;
  // sendfile writes at the file position of this file and reads at the
  // offset given; a short count means the source ended early.
  if (::lseek(fd_, to_offset, SEEK_SET) != to_offset) return false;
  off_t at = from_offset;
  long left = size;
  while (left > 0) {
    const ssize_t n = ::sendfile(fd_, from.fd_, &at, static_cast<std::size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    left -= n;
  }
  return true;
}

namespace {

// A C library stream whose reads, writes and close are the calls above, so
// that text and report files fail as record files do. What the library
// buffers reaches the file (and any failure the caller) at a flush or at
// fclose. The buffer is large: a printed report of a large journal is
// hundreds of megabytes, and a system call for every few kilobytes of it
// would cost more than the writing itself.
struct StreamCookie {
  static constexpr std::size_t kBufferSize = std::size_t{64} << 10;
  int fd;
  char buffer[kBufferSize];
};

ssize_t stream_read(void* cookie, char* buffer, std::size_t size) {
  return read_call(static_cast<StreamCookie*>(cookie)->fd, -1, buffer, size);
}

ssize_t stream_write(void* cookie, const char* buffer, std::size_t size) {
  const long n = write_call(static_cast<StreamCookie*>(cookie)->fd, -1, buffer, size);
  return n > 0 ? n : 0;  // 0 marks the stream's error
}

int stream_seek(void* cookie, off64_t* offset, int whence) {
  const off64_t at = ::lseek64(static_cast<StreamCookie*>(cookie)->fd, *offset, whence);
  if (at < 0) return -1;
  *offset = at;
  return 0;
}

int stream_close(void* cookie) {
  const int fd = static_cast<StreamCookie*>(cookie)->fd;
  delete static_cast<StreamCookie*>(cookie);
  return close_call(fd);
}

}  // namespace

std::FILE* open_file(const std::string& path, const char* mode) {
  const int flags = open_flags(mode);
  if (flags < 0) {
    errno = EINVAL;
    return nullptr;
  }
  const int fd = open_call(resolve_path(path), flags);
  if (fd < 0) return nullptr;
  auto* cookie = new StreamCookie;
  cookie->fd = fd;
  std::FILE* file = ::fopencookie(cookie, mode, {stream_read, stream_write, stream_seek, stream_close});
  if (!file) {
    delete cookie;
    ::close(fd);
    return nullptr;
  }
  std::setvbuf(file, cookie->buffer, _IOFBF, sizeof cookie->buffer);
  return file;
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
  failed_ = fd_ < 0;
}

FileReplacement::~FileReplacement() { abandon(); }

bool FileReplacement::write(const void* data, std::size_t size) {
  if (!failed_ && write_call(fd_, -1, data, size) != static_cast<long>(size)) failed_ = true;
  return !failed_;
}

bool FileReplacement::commit() {
  if (failed_ || sync_call(fd_) != 0) {
    abandon();
    return false;
  }
  const bool closed = close_call(std::exchange(fd_, -1)) == 0;
  if (!closed || rename_call(temporary_, target_) != 0) {
    failed_ = true;
    remove_call(temporary_);
    return false;
  }
  return true;
}

void FileReplacement::abandon() {
  if (fd_ < 0) return;
  close_call(std::exchange(fd_, -1));
  remove_call(temporary_);
  failed_ = true;
}

bool replace_file(const std::string& path, const void* data, std::size_t size) {
  FileReplacement replacement(path);
  return replacement.write(data, size) && replacement.commit();
}

bool remove_file(const std::string& path) { return remove_call(resolve_path(path)) == 0; }

bool rename_file(const std::string& from, const std::string& to) {
  return rename_call(resolve_path(from), to) == 0;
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
