// The company's VAT table, made from the installation's default when the
// company has none.
#pragma once

namespace taviro {

// 0 when "TASSE." + company number exists or has been made as a copy of
// "tasse.def" (data directory); 1 when it cannot be made. An existing table
// is never overwritten.
int ensure_tax_file();

}  // namespace taviro
