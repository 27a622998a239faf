// The installation setting default_operations_password: the operations
// password that an old company record (and an old template) gets when it is
// raised to version 3. The installation keeps it in a file of the data
// directory, written by ./run --prepare; it is never built into the program.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The setting's file in the data directory: the password on its first line.
inline constexpr const char* kOperationsPasswordFile = "operpass.def";
// A password fits the record's 32-byte slot with its NUL.
inline constexpr std::size_t kOperationsPasswordMax = 31;

// True for a password the setting can hold: 1 to 31 characters, none of
// them a control character.
bool is_valid_operations_password(std::string_view password);

// The setting, read from the data directory; nothing when the file is
// missing or holds no valid password.
[[nodiscard]] std::optional<std::string> default_operations_password();

}  // namespace app
