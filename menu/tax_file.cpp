#include "menu/tax_file.h"

#include "app/replacement_message.h"
#include "console/file_lookup.h"
#include "menu/menu_texts.h"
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
  // A table in place whose directory could not be put on the disk serves
  // this login: should a power cut take it, the next login makes it again.
  const console::ReplaceResult written = records::write_vat_table(*path, table);
  if (written.outcome() == console::Replaced::in_place)
    app::show_replaced_not_on_disk(line::replaced_not_on_disk, written.file());
  return written.in_place();
}

}  // namespace taviro
