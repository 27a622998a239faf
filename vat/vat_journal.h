// The VAT journal (menu items 1 and 2): for each VAT register and each VAT
// code met in the journal (and code 0 when asked for), the entries of the
// year, a quarter or a half year whose tested account belongs to one of the
// register's classes, with the taxable amount and the VAT summed per
// register and code; on screen a page at a time, or printed.
#pragma once

#include "app/printout.h"

namespace lumbra {

// Runs on the screen (item 1) or the printer (item 2). Writes no data file.
void build_vat_journal(app::ReportTo to);

}  // namespace lumbra
