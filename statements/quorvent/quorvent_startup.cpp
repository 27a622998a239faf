/*
 * Runs the balance-sheet program's start-up and builds its class names and sums.
 * balance_sheet_startup registers the profile and the statement form, then runs each step in
 * order, returning the first ProgramEnd that ends the program. It then draws the main screen,
 * stores today's packed date and opens the accounts file, handing every record to
 * gather_class_sums. Afterwards it names class 0, opens the journal, keeps the journal's count and
 * archive state, and draws the count row. gather_class_sums adds into the zero-initialised sums of
 * the shared quorvent state.
 */
#include "statements/quorvent/quorvent_startup.h"

#include <cstdio>
#include <string>

#include "app/company_hold_step.h"
#include "app/startup.h"
#include "console/screen.h"
#include "records/account_record.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "statements/quorvent/balance_period.h"
#include "statements/quorvent/quorvent_form.h"
#include "statements/quorvent/quorvent_lines.h"
#include "statements/quorvent/quorvent_profile.h"
#include "statements/quorvent/quorvent_screen.h"
#include "statements/quorvent/quorvent_state.h"
#include "statements/shared/statement_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace statements {
namespace {

// Callers pass a class from 0 to 9. snprintf, bounded by the slot's size, keeps at most 31
// characters and always terminates the name.
void set_class_name(int c, const char* text) {
  std::snprintf(quorvent.class_names[static_cast<std::size_t>(c)].data(), quorvent.class_names[0].size(), "%s",
                text);
}

}  // namespace

void gather_class_sums(const records::AccountRecord& record) {
  const long n = record.account_number;
  // Account numbers 0 to 9 are class headers and only give their class its name.
  if (n >= 0 && n <= 9) {
    set_class_name(static_cast<int>(n), records::slot_string(record.account_name).c_str());
    return;
  }
  // Numbers from 10 to 999 add nothing, and neither do negative ones, which also fall through to
  // this test.
  if (n <= 999) return;
  const int c = sum_class_of(record.account_number);
  // sum_class_of gives a negative value for an account outside every class, and such an account is
  // skipped. A class with no section still keeps its class sums.
  if (c < 0) return;
  const auto ci = static_cast<std::size_t>(c);
  quorvent.year.class_debit[ci] += record.debit_total;
  quorvent.year.class_credit[ci] += record.credit_total;
  quorvent.class_previous[ci] += record.previous_year_balance;
  const int s = sum_section_of(c);
  if (s < 0) return;
  const auto si = static_cast<std::size_t>(s);
  quorvent.year.section_debit[si] += record.debit_total;
  quorvent.year.section_credit[si] += record.credit_total;
  quorvent.section_previous[si] += record.previous_year_balance;
}

app::ProgramEnd balance_sheet_startup(int argc, char** argv) {
  app::ProgramFiles& files = state.files;
  // The steps below run in this order; the first one that ends the program stops start-up and
  // passes its ProgramEnd back.
  app::begin_program(program_profiles::quorvent());
  state.form = &quorvent_statement_form();
  if (app::ProgramEnd end = app::take_arguments(argc, argv); end.ends()) return end;
  if (app::ProgramEnd end = app::hold_program_company(); end.ends()) return end;
  if (app::ProgramEnd end = app::open_company_record(files); end.ends()) return end;
  if (app::ProgramEnd end = app::load_program_texts(); end.ends()) return end;
  if (app::ProgramEnd end = app::read_program_vat_table(files); end.ends()) return end;
  app::prepare_index();
  app::draw_main_screen([] {
    draw_report_bottom_lines(ReportLayout::statement);
    draw_report_column_titles(ReportLayout::statement);
  });
  const console::CalendarDate today = ui::system_date;
  state.today = records::pack_date(today.day, today.month, today.year);

  // Every account record reaches gather_class_sums as it is read, so the year sums are built in
  // this single pass.
  if (app::ProgramEnd end = app::open_accounts_file(
          files, [](int, const records::AccountRecord& record) { gather_class_sums(record); });
      end.ends())
    return end;
  // Class 0 is named after the accounts are read, so this message replaces any name an account
  // numbered 0 gave it.
  set_class_name(0, ui::message(quorvent::line::summary_by_class));

  if (app::ProgramEnd end = app::open_journal_file(files); end.ends()) return end;
  // journal_count is one more than the header's last_index.
  state.journal_count = files.journal_header.last_index + 1;
  state.archive_state = static_cast<int>(files.journal_header.archive_state);

  console::set_attribute(ui::colour(978));
  // Row H - 4 is blanked over the full width before the count is written, so no digits of an
  // earlier, longer count remain.
  console::go_to(1, ui::screen_height - 4);
  ui::put_spaces(ui::screen_width);
  show_journal_entry_count();
  // An empty ProgramEnd means start-up succeeded.
  return {};
}

}  // namespace statements
