#include "console/company_hold.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "console/drive_paths.h"
#include "console/inherited_descriptor.h"

namespace console {
namespace {

// The byte of a company number: a leading 1 and the number's characters as
// base-256 digits, so that numbers of different lengths never meet (for
// the three characters a company number has; longer texts are kept within
// the offsets a lock can take).
off_t company_byte(std::string_view number) {
  std::uint64_t byte = 1;
  for (const char c : number) byte = ((byte << 8) | static_cast<unsigned char>(c)) & 0x3FFF'FFFF'FFFF'FFFFu;
  return static_cast<off_t>(byte);
}

// The variable as this program found it at start: what its parent handed
// on, given back when this program lets go of what it handed on itself.
// Never destroyed: a hold let go as the program ends still reads it.
const std::optional<std::string>& variable_at_start() {
  static const auto* value = new std::optional<std::string>([] {
    const char* v = std::getenv(kHoldVariable);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }());
  return *value;
}

// Locks the company's byte through the open file; 0, or the errno.
int lock_byte(int fd, off_t byte) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

bool someone_else_holds(int error) { return error == EAGAIN || error == EACCES; }

}  // namespace

CompanyHold::~CompanyHold() { release(); }

CompanyHold::CompanyHold(CompanyHold&& other) noexcept { *this = std::move(other); }

CompanyHold& CompanyHold::operator=(CompanyHold&& other) noexcept {
  if (this == &other) return *this;
  release();
  fd_ = other.fd_;
  inherited_ = other.inherited_;
  handed_on_ = other.handed_on_;
  key_ = std::move(other.key_);
  other.fd_ = -1;
  other.handed_on_ = false;
  return *this;
}

void CompanyHold::release() {
  if (fd_ < 0) return;
  if (handed_on_) {
    if (variable_at_start()) {
      ::setenv(kHoldVariable, variable_at_start()->c_str(), 1);
    } else {
      ::unsetenv(kHoldVariable);
    }
  }
  // The parent's open file stays open: the parent holds the company and
  // waits for this program to end.
  if (!inherited_) ::close(fd_);
  fd_ = -1;
  inherited_ = false;
  handed_on_ = false;
}

void CompanyHold::hand_on() {
  if (fd_ < 0) return;
  static_cast<void>(variable_at_start());  // kept before the variable changes
  const int flags = ::fcntl(fd_, F_GETFD);
  if (flags < 0 || ::fcntl(fd_, F_SETFD, flags & ~FD_CLOEXEC) != 0) return;
  ::setenv(kHoldVariable, (descriptor_tag(fd_) + key_).c_str(), 1);
  handed_on_ = true;
}

HoldResult hold_company(std::string_view prefix, std::string_view number, CompanyHold& hold) {
  hold.release();
  const auto path = data_file_path(prefix, kCompanyLockFile);
  if (!path) return {HoldState::no_directory, {}};
  const off_t byte = company_byte(number);
  const std::string key = ":" + std::to_string(byte);

  // The open file that the program which started this one handed on, when
  // it is the lock file of this company's directory and was handed on for
  // this company: locking its byte there takes nothing from anyone when
  // the parent holds it, and is refused when another program does.
  if (const int given = inherited_descriptor(kHoldVariable, *path, key); given >= 0) {
    const int error = lock_byte(given, byte);
    if (error == 0) {
      hold.fd_ = given;
      hold.inherited_ = true;
      hold.key_ = key;
      return {HoldState::held, {}};
    }
    if (someone_else_holds(error)) return {HoldState::held_elsewhere, {}};
  }

  const int fd = ::open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {HoldState::no_directory, {}};
    return {HoldState::failed, IoResult::failure(IoCall::open, *path, errno)};
  }
  if (const int error = lock_byte(fd, byte); error != 0) {
    ::close(fd);
    if (someone_else_holds(error)) return {HoldState::held_elsewhere, {}};
    return {HoldState::failed, IoResult::failure(IoCall::open, *path, error)};
  }
  hold.fd_ = fd;
  hold.key_ = key;
  return {HoldState::held, {}};
}

int handed_on_hold_descriptor() {
  const char* tag = std::getenv(kHoldVariable);
  if (!tag) return -1;
  const int fd = std::atoi(tag);
  const std::string open_as = descriptor_tag(fd);
  if (open_as.empty() || std::string_view(tag).substr(0, open_as.size() + 1) != open_as + ":") return -1;
  return fd;
}

}  // namespace console
