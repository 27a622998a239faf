// The company's VAT table, made from the installation's default when the
// company has none.
#pragma once
#include "console/io_result.h"

namespace taviro {

// Success when "TASSE." + company number exists or has been made as a copy
// of "tasse.def" (data directory); the failed call when it cannot be made.
// An existing table is never overwritten. A table made whose directory
// could not be put on the disk is said and counts as made.
console::IoResult ensure_tax_file();

}  // namespace taviro
