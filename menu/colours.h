// The colour table of a company record that has none yet.
#pragma once
#include "console/record_file.h"

namespace taviro {

// Shows "init color", sets every colour of company_record to 0x0F, or to
// the default palette when the display mode is colour, and writes the
// record as record 0 of `file` (the template or the company file, open
// for writing).
console::IoResult init_colours(console::RecordFile& file);

}  // namespace taviro
