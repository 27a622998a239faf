/*
 * Replaces the whole colour table of the in-memory company record for a display mode and writes
 * that record back as record 0.
 */
#include "app/colour_palette.h"

#include "records/record_file.h"
#include "ui/globals.h"

namespace app {

console::IoResult write_colour_palette(console::RecordFile& file, records::DisplayMode mode) {
  auto& record = ui::company_record;
  record.colours = mode == records::DisplayMode::colour ? records::kDefaultColours : records::kMonochromeColours;
  return records::write_record(file, record, 0);
}

}  // namespace app
