/*
 * Builds failure results and their text. A directory failure also keeps the file whose change it
 * was to record, so file() names that file while path() stays the directory.
 */
#include "console/io_result.h"

#include <cstring>

namespace console {

IoResult IoResult::failure(IoCall call, std::string_view path, int error) {
  IoResult result;
  result.failed_ = true;
  result.call_ = call;
  result.error_ = error;
  result.path_ = std::string(path);
  return result;
}

IoResult IoResult::directory_failure(IoCall call, std::string_view directory, std::string_view file_path, int error) {
  IoResult result = failure(call, directory, error);
  result.kept_file_ = std::string(file_path);
  return result;
}

std::string_view IoResult::file() const { return file_name_of(kept_file_.empty() ? path_ : kept_file_); }

std::string IoResult::describe() const {
  if (ok()) return "ok";
  std::string text = std::string(io_call_name(call_)) + " " + path_ + ": ";
  // past_end failures carry error 0, so strerror is never asked for that value.
  text += past_end() ? "past the end of the file" : std::strerror(error_);
  return text;
}

std::string_view file_name_of(std::string_view path) {
  // "data/" gives "data" and "a/b/c" gives "c"; a path without a slash comes back whole.
  if (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace console
