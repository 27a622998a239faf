#include "menu/tax_file.h"

#include <cerrno>

#include "app/failed_call.h"
#include "console/file_lookup.h"
#include "menu/taviro_lines.h"
#include "records/company_files.h"
#include "records/vat_table.h"
#include "ui/globals.h"

namespace taviro {

console::IoResult ensure_tax_file() {
  const auto path = records::vat_table_path(ui::path_prefix.data(), ui::company_number.data());
  // A company number that names no table: there is no file to make.
  if (!path) return console::IoResult::failure(console::IoCall::open, "", ENOENT);
  if (console::file_exists(console::resolve_path(*path))) return {};
  records::VatTable table{};
  if (records::VatTableRead read = records::read_vat_table("tasse.def", table);
      read.state != records::VatTableState::read)
    return read.failure;
  // Written whole under a temporary name first, so that a failed write
  // leaves no partial table that a later login would take for a good one.
  // A table in place whose directory could not be put on the disk serves
  // this login: should a power cut take it, the next login makes it again.
  const console::ReplaceResult written = records::write_vat_table(*path, table);
  if (written.outcome() == console::Replaced::in_place)
    app::show_failed_call(line::replaced_not_on_disk, written.failure(), app::FailureKind::replaced_not_on_disk);
  return written.in_place() ? console::IoResult{} : written.failure();
}

}  // namespace taviro
