// The colour table of the company record in memory, set whole: the default
// palette of the colour display mode, or one attribute everywhere for the
// monochrome one, written at once as record 0 of the company file.
#pragma once
#include "console/record_file.h"
#include "records/company_record.h"

namespace app {

// Puts the palette of `mode` into ui::company_record (the default palette
// for colour, 0x0F in all 64 bytes otherwise) and writes the record as
// record 0 of `file`.
console::IoResult write_colour_palette(console::RecordFile& file, records::DisplayMode mode);

}  // namespace app
