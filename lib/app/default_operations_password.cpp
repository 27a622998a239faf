/*
 * Reads the default operations password from its file in the data directory. The file is opened,
 * its first line read and the file closed, then a trailing newline is dropped. The password is
 * returned only when is_valid_operations_password accepts it. An open or close failure comes back
 * as the result; an empty, unread or invalid line gives no password and a result that did not
 * fail.
 */
#include "app/default_operations_password.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "console/file_streams.h"

namespace app {

bool is_valid_operations_password(std::string_view password) {
  if (password.empty() || password.size() > kOperationsPasswordMax) return false;
  for (unsigned char c : password)
    if (c < 32 || c == 127) return false;
  return true;
}

OperationsPasswordSetting default_operations_password() {
  std::FILE* file = nullptr;
  if (console::IoResult opened = console::open_file(kOperationsPasswordFile, "r", file); !opened)
    return {std::nullopt, std::move(opened)};
  char line[64] = {};
  const bool read = console::read_text_line(line, sizeof line, file) != nullptr;
  // The close reports a read of the stream that failed.
  if (console::IoResult closed = console::close_file(file); !closed) return {std::nullopt, std::move(closed)};
  if (!read) return {};
  std::string password(line);
  if (!password.empty() && password.back() == '\n') password.pop_back();
  if (!is_valid_operations_password(password)) return {};
  return {std::move(password), {}};
}

}  // namespace app
