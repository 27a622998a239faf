/*
 * Locates the running company's safety copy: safety_copy_path builds its path, and
 * safety_copy_found resolves it on the disk, keeping only a regular file's spelled name.
 */
#include "app/safety_copy.h"

#include "console/drive_paths.h"
#include "console/file_lookup.h"
#include "console/io_result.h"
#include "records/company_files.h"
#include "ui/globals.h"

namespace app {

std::optional<std::string> safety_copy_path() {
  return console::data_file_path("", records::kAccountsCopyStem, ui::company_number.data());
}

std::optional<std::string> safety_copy_found() {
  const auto path = safety_copy_path();
  if (!path) return std::nullopt;
  const std::string there = console::resolve_path(*path);
  if (!console::is_regular_file(there)) return std::nullopt;
  return std::string(console::file_name_of(there));
}

}  // namespace app
