// The installation setting default_operations_password: the operations
// password that an old company record (and an old template) gets when it is
// raised to version 3. The installation keeps it in a file of the data
// directory, written by ./run --prepare; it is never built into the program.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "console/io_result.h"

namespace app {

// The setting's file in the data directory: the password on its first line.
inline constexpr const char* kOperationsPasswordFile = "operpass.def";
// A password fits the record's 32-byte slot with its NUL.
inline constexpr std::size_t kOperationsPasswordMax = 31;

// True for a password the setting can hold: 1 to 31 characters, none of
// them a control character.
bool is_valid_operations_password(std::string_view password);

// The setting as read from the data directory: the password, or why there
// is none. A file that could not be opened or read gives its failed call;
// one that was read but holds no valid password gives a result that did
// not fail.
struct OperationsPasswordSetting {
  std::optional<std::string> password;
  console::IoResult read;
};

[[nodiscard]] OperationsPasswordSetting default_operations_password();

}  // namespace app
