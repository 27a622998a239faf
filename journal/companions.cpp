#include "journal/companions.h"

#include <string>
#include <vector>

#include "console/process.h"
#include "journal/frame.h"
#include "journal/startup.h"
#include "ui/globals.h"

namespace journal {

void start_companion(const char* program_file) {
  const std::vector<std::string> arguments = {program_file, ui::path_prefix.data(), ui::company_number.data(),
                                              ui::language_argument.data()};
  console::run_program(program_file, arguments);
  reread_company_files();
  draw_journal_frame(0);
  show_entry_count();
  show_account_count();
}

}  // namespace journal
