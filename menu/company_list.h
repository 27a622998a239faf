// The list of the companies in the data directory, shown from the company
// field of the login screen. It only shows; the user then types the number.
#pragma once
#include <string>

#include "app/program_end.h"
#include "console/directory_listing.h"

namespace taviro {

// The file's last write as "dd-mm-yyyy hh:mm:ss" (19 characters).
std::string format_file_time(const console::FileEntry& entry);

// Lists every company record file "DITTA.*" of the current directory, the
// template among them, one line each, 18 lines at a time (Up and Down
// scroll, Esc or Enter close). company_record holds the template
// afterwards; a missing template ends the program (the end is returned).
app::ProgramEnd show_company_list();

}  // namespace taviro
