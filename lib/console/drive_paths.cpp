/*
 * Maps a drive prefix to a directory and builds data file paths under it.
 */
#include "console/drive_paths.h"

#include <cctype>
#include <cstdlib>

namespace console {

std::optional<std::string> drive_directory(std::string_view prefix) {
  if (prefix.empty()) return std::string(".");
  if (prefix.size() != 2 || prefix[1] != ':' || !std::isalpha(static_cast<unsigned char>(prefix[0])))
    return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(prefix[0])));
  // C: never consults the environment. For "d:" the letter is raised to D and TAVIRO_DRIVE_D is
  // read, with an unset or empty value meaning a missing drive.
  if (letter == 'C') return std::string(".");
  const std::string variable = std::string(kDriveVariablePrefix) + letter;
  const char* dir = std::getenv(variable.c_str());
  if (!dir || !*dir) return std::nullopt;
  return std::string(dir);
}

std::optional<std::string> data_file_path(std::string_view prefix, std::string_view stem,
                                          std::string_view number) {
  auto dir = drive_directory(prefix);
  if (!dir) return std::nullopt;
  std::string name = std::string(stem) + std::string(number);
  // For the current directory the bare name is returned with no "./" before it: stem "AB" and
  // number "07" give "AB07".
  if (*dir == ".") return name;
  return *dir + "/" + name;
}

}  // namespace console
