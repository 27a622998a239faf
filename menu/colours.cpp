#include "menu/colours.h"

#include "records/company_record.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/messages.h"

namespace taviro {

int init_colours(console::RecordFile& file) {
  ui::show_message("init color");
  auto& record = ui::company_record;
  record.colours = record.display_mode == records::DisplayMode::colour ? records::kDefaultColours
                                                                       : records::kMonochromeColours;
  return records::write_record(file, record, 0);
}

}  // namespace taviro
