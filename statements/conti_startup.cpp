/*
 * Starts the account-statement program. It takes the arguments, opens the company record while
 * showing its file name, loads the texts, prepares the index and draws the main screen. It then
 * stores today's date packed, opens the accounts and journal files, and takes the entry count and
 * archive state from the journal header. Last it shows the last record number and loads the last
 * entry as the entry buffer's starting value.
 */
#include <cstdio>
#include <string>

#include "app/startup.h"
#include "console/screen.h"
#include "records/company_files.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "statements/conti_program.h"
#include "statements/conti_screen.h"
#include "statements/statement_state.h"
#include "ui/globals.h"

namespace statements {

void account_statements_startup(int argc, char** argv) {
  app::ProgramFiles& files = state.files;
  app::begin_program(ui::Program::conti);
  app::take_arguments(argc, argv);
  // The company record's file name, shown while it is opened.
  const std::string company_file = std::string(ui::path_prefix.data()) + "DITTA." + ui::company_number.data();
  console::print("-- %s --", company_file.c_str());
  app::open_company_record(files);
  app::load_program_texts();
  app::prepare_index();
  app::draw_main_screen([] {
    draw_status_separator();
    draw_conti_build_line();
    draw_statement_column_titles();
  });
  const console::CalendarDate today = ui::system_date;
  state.today = records::pack_date(today.day, today.month, today.year);

  app::open_accounts_file(files);
  app::open_journal_file(files);
  // One past the last index, so the last entry, and the number shown at the right edge, is
  // journal_count - 1.
  state.journal_count = files.journal_header.last_index + 1;
  state.archive_state = static_cast<int>(files.journal_header.archive_state);

  console::set_attribute(ui::colour(978));
  console::go_to(ui::screen_width - 4, ui::screen_height - 4);
  console::print("%5d", state.journal_count - 1);
  if (state.journal_count > 1 &&
      records::read_record(files.journal, state.entry, state.journal_count - 1) != 0)
    state.entry = records::JournalRecord{};
}

}  // namespace statements
