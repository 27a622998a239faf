// Drives and data file names. Every data file name is built here from a
// drive prefix, a stem and a company number. "C:" and the empty prefix are
// the current directory (the data directory); another drive letter X is the
// directory named by TAVIRO_DRIVE_X, and without it the drive is missing,
// so every open on it fails.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace console {

// The environment variable of drive X is this prefix and the letter.
inline constexpr const char* kDriveVariablePrefix = "TAVIRO_DRIVE_";

// The directory of a drive prefix, or nothing for a missing drive.
[[nodiscard]] std::optional<std::string> drive_directory(std::string_view prefix);

// prefix + stem + number as a path, or nothing on a missing drive or a
// malformed prefix.
[[nodiscard]] std::optional<std::string> data_file_path(std::string_view prefix, std::string_view stem,
                                                        std::string_view number = {});

}  // namespace console
