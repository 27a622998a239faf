#include "journal/companions.h"

#include <string>
#include <vector>

#include "console/process.h"
#include "journal/frame.h"
#include "journal/startup.h"
#include "ui/globals.h"

namespace journal {

app::ProgramEnd start_companion(const char* program_file) {
  const std::vector<std::string> arguments = {program_file, ui::path_prefix.data(), ui::company_number.data(),
                                              ui::language_argument.data()};
  // The companion's exit status is not looked at, and a program file that
  // cannot be started is not reported: the journal's screen comes back
  // either way.
  static_cast<void>(console::run_program(program_file, arguments));
  // Files found damaged end the program before anything is drawn or
  // written again; the main loop ends it before the next choice.
  if (app::ProgramEnd end = reread_company_files(); end.ends()) return end;
  draw_journal_frame();
  show_entry_count();
  show_account_count();
  return {};
}

}  // namespace journal
