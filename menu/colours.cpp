/*
 * Shows a notice, then writes a palette chosen by the company record's display mode into the file.
 */
#include "menu/colours.h"

#include "app/colour_palette.h"
#include "records/company_record.h"
#include "ui/globals.h"
#include "ui/messages.h"

namespace taviro {

console::IoResult init_colours(console::RecordFile& file) {
  ui::show_message("init color");
  return app::write_colour_palette(file, ui::company_record.display_mode);
}

}  // namespace taviro
