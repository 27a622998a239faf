/*
 * Writes the running company's VAT table back to its file and says how it went through the
 * failed_call lines. Nothing is returned, so the editor carries on with its table.
 */
#include "app/vat_table_save.h"

#include <cerrno>
#include <string>

#include "app/failed_call.h"
#include "console/file_replacement.h"
#include "records/company_files.h"
#include "ui/globals.h"

namespace app {

void save_company_vat_table(const records::VatTable& table, int not_written_line, int not_on_disk_line) {
  const auto path = records::vat_table_path(ui::path_prefix.data(), ui::company_number.data());
  // With no path, the table is reported as a failed open of stem plus company number with ENOENT,
  // and nothing is written.
  if (!path) {
    // The company's drive is missing: the table is as missing as its drive.
    const std::string name = std::string(records::kVatTableStem) + ui::company_number.data();
    return show_failed_call(not_written_line, console::IoResult::failure(console::IoCall::open, name, ENOENT));
  }
  const console::ReplaceResult written = records::write_vat_table(*path, table);
  // The in-place outcome is tested before the plain failure, so a table that was replaced but
  // whose directory did not reach the disk gets its own line and kind.
  if (written.outcome() == console::Replaced::in_place) {
    show_failed_call(not_on_disk_line, written.failure(), FailureKind::replaced_not_on_disk);
  } else if (!written) {
    show_failed_call(not_written_line, written.failure());
  }
}

}  // namespace app
