// Listing the files of a directory with their last write times, in the
// packed form of the FAT file system that the old programs showed and
// compared.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// One file of a directory listing with its last write in local time:
//   fat_date = (year - 1980) x 512 + month x 32 + day
//   fat_time = hour x 2048 + minute x 32 + seconds / 2
// A time before 1980 or after 2107, which that form cannot hold, is given
// as the nearest one it can.
struct FileEntry {
  std::string name;
  std::uint16_t fat_date = 0;
  std::uint16_t fat_time = 0;
};

// The ordinary files of the directory (no directories, no names starting
// with '.') whose names match the pattern, '*' and '?' as wildcards,
// without regard to case; in the order the directory gives them. Empty
// when nothing matches or the directory cannot be read.
[[nodiscard]] std::vector<FileEntry> list_files(const std::string& directory, std::string_view pattern);

}  // namespace console
