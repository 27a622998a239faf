#include "menu/tax_file.h"

#include "console/file_lookup.h"
#include "records/company_files.h"
#include "records/vat_table.h"
#include "ui/globals.h"

namespace taviro {

bool ensure_tax_file() {
  const auto path = records::vat_table_path(ui::path_prefix.data(), ui::company_number.data());
  if (!path) return false;
  if (console::file_exists(console::resolve_path(*path))) return true;
  records::VatTable table{};
  if (records::read_vat_table("tasse.def", table).state != records::VatTableState::read) return false;
  // Written whole under a temporary name first, so that a failed write
  // leaves no partial table that a later login would take for a good one.
  return records::write_vat_table(*path, table).ok();
}

}  // namespace taviro
