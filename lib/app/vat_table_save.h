// The running company's VAT table written back from an editor: whole,
// through a temporary file renamed into place, so that a failure leaves the
// old table as it was. How it went is said through app/failed_call.h.
#pragma once
#include "records/vat_table.h"

namespace app {

// Writes `table` over the running company's VAT table. A table not written
// is said with `not_written_line`, the file and the reason; one in place
// whose directory did not reach the disk with `not_on_disk_line` and the
// file. The editor goes on with its table either way.
void save_company_vat_table(const records::VatTable& table, int not_written_line, int not_on_disk_line);

}  // namespace app
