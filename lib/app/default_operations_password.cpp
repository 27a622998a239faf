#include "app/default_operations_password.h"

#include <cstdio>
#include <cstring>

#include "console/file_streams.h"

namespace app {

bool is_valid_operations_password(std::string_view password) {
  if (password.empty() || password.size() > kOperationsPasswordMax) return false;
  for (unsigned char c : password)
    if (c < 32 || c == 127) return false;
  return true;
}

std::optional<std::string> default_operations_password() {
  std::FILE* file = nullptr;
  if (!console::open_file(kOperationsPasswordFile, "r", file)) return std::nullopt;
  char line[64] = {};
  const bool read = console::read_text_line(line, sizeof line, file) != nullptr;
  if (!console::close_file(file) || !read) return std::nullopt;
  std::string password(line);
  if (!password.empty() && password.back() == '\n') password.pop_back();
  if (!is_valid_operations_password(password)) return std::nullopt;
  return password;
}

}  // namespace app
