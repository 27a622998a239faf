#include "console/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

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

bool RecordFile::open(const std::string& path, std::string_view mode) {
  close();
  int flags = 0;
  if (mode == "rb" || mode == "r") {
    flags = O_RDONLY;
  } else if (mode == "rb+" || mode == "r+b" || mode == "r+") {
    flags = O_RDWR;
  } else if (mode == "wb" || mode == "w") {
    flags = O_WRONLY | O_CREAT | O_TRUNC;
  } else if (mode == "wb+" || mode == "w+b" || mode == "w+") {
    flags = O_RDWR | O_CREAT | O_TRUNC;
  } else {
    return false;
  }
  fd_ = ::open(resolve_path(path).c_str(), flags | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

int RecordFile::close() {
  if (fd_ < 0) return 0;
  const int result = ::close(fd_);
  fd_ = -1;
  return result == 0 ? 0 : -1;
}

long RecordFile::read_at(long offset, void* buffer, std::size_t size) {
  if (fd_ < 0 || offset < 0) return -1;
  std::size_t done = 0;
  auto* bytes = static_cast<char*>(buffer);
  while (done < size) {
    const ssize_t n = ::pread(fd_, bytes + done, size - done, offset + static_cast<long>(done));
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

namespace {

// The most a single write call hands over: the system takes large writes
// in pieces of this size at a far lower cost than in one piece.
constexpr std::size_t kWritePiece = std::size_t{64} << 10;

std::size_t piece_of(std::size_t left) { return left < kWritePiece ? left : kWritePiece; }

}  // namespace

long RecordFile::write_at(long offset, const void* buffer, std::size_t size) {
  if (fd_ < 0 || offset < 0) return -1;
  std::size_t done = 0;
  const auto* bytes = static_cast<const char*>(buffer);
  while (done < size) {
    const ssize_t n = ::pwrite(fd_, bytes + done, piece_of(size - done), offset + static_cast<long>(done));
    if (n <= 0) return done > 0 ? static_cast<long>(done) : -1;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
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
  void* p = ::mmap(nullptr, static_cast<std::size_t>(bytes), PROT_READ, MAP_SHARED | MAP_POPULATE, fd_, 0);
  if (p == MAP_FAILED) return {};
  return FileMapping(static_cast<const unsigned char*>(p), static_cast<std::size_t>(bytes));
}

bool RecordFile::truncate(long new_size) { return fd_ >= 0 && ::ftruncate(fd_, new_size) == 0; }

std::FILE* open_file(const std::string& path, const char* mode) {
  std::FILE* f = std::fopen(resolve_path(path).c_str(), mode);
  return f;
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
  fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  failed_ = fd_ < 0;
}

FileReplacement::~FileReplacement() { abandon(); }

bool FileReplacement::write(const void* data, std::size_t size) {
  std::size_t done = 0;
  const auto* bytes = static_cast<const char*>(data);
  while (!failed_ && done < size) {
    const ssize_t n = ::write(fd_, bytes + done, piece_of(size - done));
    if (n <= 0) {
      failed_ = true;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return !failed_;
}

bool FileReplacement::commit() {
  if (failed_ || ::fsync(fd_) != 0) {
    abandon();
    return false;
  }
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    failed_ = true;
    ::unlink(temporary_.c_str());
    return false;
  }
  return true;
}

void FileReplacement::abandon() {
  if (fd_ < 0) return;
  ::close(std::exchange(fd_, -1));
  ::unlink(temporary_.c_str());
  failed_ = true;
}

bool replace_file(const std::string& path, const void* data, std::size_t size) {
  FileReplacement replacement(path);
  return replacement.write(data, size) && replacement.commit();
}

bool remove_file(const std::string& path) { return ::unlink(resolve_path(path).c_str()) == 0; }

bool rename_file(const std::string& from, const std::string& to) {
  return ::rename(resolve_path(from).c_str(), to.c_str()) == 0;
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
