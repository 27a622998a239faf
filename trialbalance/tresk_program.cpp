#include "trialbalance/tresk_program.h"

#include <algorithm>

#include "app/company_hold_step.h"
#include "app/main_loop.h"
#include "app/failed_call.h"
#include "app/startup.h"
#include "records/account_index.h"
#include "records/record_file.h"
#include "trialbalance/account_lookup.h"
#include "trialbalance/balance_screen.h"
#include "trialbalance/class_sums.h"
#include "trialbalance/previous_year.h"
#include "trialbalance/tresk_lines.h"
#include "trialbalance/tresk_profile.h"
#include "trialbalance/trial_balance.h"
#include "trialbalance/tresk_state.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace tresk {

TreskState& program() {
  static TreskState state;
  return state;
}

int find_account_slot() {
  return records::find_account_slot_by_text(app::account_index, program().lookup_number_text.data());
}

console::IoResult read_account(int slot) {
  return records::read_record(program().files.accounts, program().account, slot);
}

namespace {

void close_files() {
  // The program ends whatever the close says; what it wrote (a sort, the
  // previous-year balances) went to the file record by record.
  static_cast<void>(program().files.accounts.close());
  app::account_index.account_slot_count = 1;
}

app::MainLoop trial_balance_loop() {
  app::MainLoop loop;
  // Items 1 and 2 both show the account query.
  loop.items[1] = show_account_balance;
  loop.items[2] = show_account_balance;
  loop.items[3] = [] { run_trial_balance(app::ReportTo::screen); };
  loop.items[4] = [] { run_trial_balance(app::ReportTo::printer); };
  loop.items[5] = [] { list_accounts_by_prefix(app::ReportTo::screen); };
  loop.items[6] = [] { list_accounts_by_prefix(app::ReportTo::printer); };
  loop.items[10] = [] {};
  // A failure has been shown, and this company's accounts are as they were.
  loop.items[11] = [] { static_cast<void>(import_previous_year_balances()); };
  loop.close_files = close_files;
  return loop;
}

}  // namespace

int trial_balance_main(int argc, char** argv) {
  TreskState& t = program();
  app::begin_program(program_profiles::tresk());
  if (app::ProgramEnd end = app::take_arguments(argc, argv); end.ends()) return end.status();
  if (app::ProgramEnd end = app::hold_program_company(); end.ends()) return end.status();
  if (app::ProgramEnd end = app::open_company_record(t.files); end.ends()) return end.status();
  if (app::ProgramEnd end = app::load_program_texts(); end.ends()) return end.status();
  app::prepare_index();
  app::draw_main_screen([] {
    draw_balance_bottom_lines();
    draw_balance_column_titles();
  });
  if (app::ProgramEnd end = app::open_accounts_file(t.files); end.ends()) return end.status();
  // Sums that could not be gathered whole are gathered again before the
  // trial balance uses them.
  const console::IoResult summed = sum_classes_from_file();
  t.sums_consumed = summed ? 0 : 1;
  if (!summed) app::show_failed_call(app::FailureKind::read, summed);
  t.class_names[0] = ui::message(line::summary_by_section);
  return app::run_main_loop(trial_balance_loop());
}

}  // namespace tresk
