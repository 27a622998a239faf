/*
 * Lists a directory's ordinary files that match a case-blind wildcard. Each file's modification
 * time is packed into FAT date and time words, with years outside 1980 to 2107 clamped to the
 * nearest end.
 */
#include "console/directory_listing.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

namespace console {
namespace {

constexpr int kFirstFatYear = 1980;
constexpr int kLastFatYear = kFirstFatYear + 127;

// The local time t in the packed FAT form, held to the years it covers.
void pack_fat_time(std::time_t t, FileEntry& entry) {
  std::tm local{};
  // When the time cannot be converted, the entry keeps its zero date and time.
  if (!::localtime_r(&t, &local)) return;
  int year = local.tm_year + 1900;
  int month = local.tm_mon + 1, day = local.tm_mday;
  int hour = local.tm_hour, minute = local.tm_min, second = local.tm_sec;
  if (year < kFirstFatYear) {
    year = kFirstFatYear, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  } else if (year > kLastFatYear) {
    year = kLastFatYear, month = 12, day = 31, hour = 23, minute = 59, second = 59;
  }
  // For 15 March 2024 at 13:45:31: date = 44*512 + 3*32 + 15 = 22639 and time = 13*2048 + 45*32 +
  // 31/2 = 28079. A second of 60 is held to 59 first.
  entry.fat_date = static_cast<std::uint16_t>((year - kFirstFatYear) * 512 + month * 32 + day);
  entry.fat_time = static_cast<std::uint16_t>(hour * 2048 + minute * 32 + std::min(second, 59) / 2);
}

}  // namespace

std::vector<FileEntry> list_files(const std::string& directory, std::string_view pattern) {
  std::vector<FileEntry> entries;
  DIR* d = ::opendir(directory.c_str());
  if (!d) return entries;
  const std::string wanted(pattern);
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.' || ::fnmatch(wanted.c_str(), e->d_name, FNM_CASEFOLD) != 0) continue;
    struct stat st {};
    // stat follows links, so a link to an ordinary file is listed under the link's name. A name
    // that vanished since readdir is skipped.
    if (::stat((directory + "/" + e->d_name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    FileEntry entry;
    entry.name = e->d_name;
    pack_fat_time(st.st_mtime, entry);
    entries.push_back(std::move(entry));
  }
  ::closedir(d);
  return entries;
}

}  // namespace console
