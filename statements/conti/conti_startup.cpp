#include <cstdio>
#include <string>

#include "app/company_hold_step.h"
#include "app/startup.h"
#include "console/screen.h"
#include "records/company_files.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "statements/conti/conti_form.h"
#include "statements/conti/conti_profile.h"
#include "statements/conti/conti_program.h"
#include "statements/conti/conti_screen.h"
#include "statements/shared/statement_rows.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"

namespace statements {

app::ProgramEnd account_statements_startup(int argc, char** argv) {
  app::ProgramFiles& files = state.files;
  app::begin_program(program_profiles::conti());
  state.form = &conti_statement_form();
  if (app::ProgramEnd end = app::take_arguments(argc, argv); end.ends()) return end;
  if (app::ProgramEnd end = app::hold_program_company(); end.ends()) return end;
  // The company record's file name, shown while it is opened.
  const std::string company_file = std::string(ui::path_prefix.data()) + "DITTA." + ui::company_number.data();
  console::print("-- %s --", company_file.c_str());
  if (app::ProgramEnd end = app::open_company_record(files); end.ends()) return end;
  if (app::ProgramEnd end = app::load_program_texts(); end.ends()) return end;
  app::prepare_index();
  app::draw_main_screen([] {
    draw_status_separator();
    draw_conti_build_line();
    draw_statement_column_titles();
  });
  const console::CalendarDate today = ui::system_date;
  state.today = records::pack_date(today.day, today.month, today.year);

  if (app::ProgramEnd end = app::open_accounts_file(files); end.ends()) return end;
  if (app::ProgramEnd end = app::open_journal_file(files); end.ends()) return end;
  state.journal_count = files.journal_header.last_index + 1;
  state.archive_state = static_cast<int>(files.journal_header.archive_state);

  console::set_attribute(ui::colour(978));
  show_count_at_right_edge(state.journal_count - 1, ui::screen_height - 4, 5, 0);
  // The last entry is only a starting value of the entry buffer, which
  // every run reads again before it uses it: one that cannot be read
  // leaves the buffer empty.
  if (state.journal_count > 1 && !records::read_record(files.journal, state.entry, state.journal_count - 1))
    state.entry = records::JournalRecord{};
  return {};
}

}  // namespace statements
