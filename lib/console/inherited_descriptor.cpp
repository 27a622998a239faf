/*
 * Finds a descriptor a parent process passed through an environment variable: its value must equal
 * descriptor_tag of that descriptor (number, device, inode) followed by the suffix, and the path
 * must still name the same file.
 */
#include "console/inherited_descriptor.h"

#include <sys/stat.h>

#include <cstdlib>

namespace console {

std::string descriptor_tag(int fd) {
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) return {};
  return std::to_string(fd) + ":" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

int inherited_descriptor(const char* variable, const std::string& path, std::string_view suffix) {
  const char* tag = std::getenv(variable);
  if (!tag) return -1;
  const int fd = std::atoi(tag);
  const std::string by_fd = descriptor_tag(fd);
  // A descriptor since reused for another file has another device or inode, so its tag no longer
  // matches.
  if (by_fd.empty() || by_fd + std::string(suffix) != tag) return -1;
  struct stat by_path {};
  struct stat opened {};
  if (::stat(path.c_str(), &by_path) != 0 || ::fstat(fd, &opened) != 0) return -1;
  // A file put at the path since the tag was made fails here.
  if (opened.st_dev != by_path.st_dev || opened.st_ino != by_path.st_ino) return -1;
  return fd;
}

}  // namespace console
