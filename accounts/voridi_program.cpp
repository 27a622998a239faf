#include "accounts/voridi_program.h"

#include <cctype>

#include "accounts/frame.h"
#include "accounts/operations.h"
#include "accounts/voridi_lines.h"
#include "accounts/voridi_profile.h"
#include "accounts/voridi_state.h"
#include "app/account_frame.h"
#include "app/company_hold_step.h"
#include "app/main_loop.h"
#include "app/startup.h"
#include "records/company_files.h"
#include "records/header_counts.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/messages.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace voridi {

namespace {

char first_letter(int line, char fallback) {
  const char* text = ui::message(line);
  return text[0] != '\0' ? static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))) : fallback;
}

app::ProgramEnd open_accounts() {
  app::ProgramFiles& files = voridi.files;
  const auto path = records::accounts_file_path(ui::path_prefix.data(), ui::company_number.data());
  if (!path) return app::fail_start(ui::message(voridi::line::accounts_missing), -1);
  if (console::IoResult opened = files.accounts.open(*path, "rb+"); !opened) return app::fail_start_on(voridi::line::accounts_missing, opened, -1);
  if (console::IoResult read = records::read_record(files.accounts, files.account_header, 0); !read) {
    // A header the file holds but that cannot be read is a failing file,
    // not a new one whose count is still to be set.
    if (records::holds_record(files.accounts, 0, records::kAccountRecordSize))
      return app::fail_start_on(voridi::line::accounts_damaged, read, -1);
    if (app::ProgramEnd end = set_account_count(); end.ends()) return end;
  }
  // A count the file cannot hold is reported and offered to the set-count
  // utility like an unreadable header; left damaged, it ends the program
  // before anything uses it.
  if (!records::account_count_is_sound(files.account_header, files.accounts)) {
    ui::show_message(ui::message(voridi::line::accounts_damaged));
    if (app::ProgramEnd end = set_account_count(); end.ends()) return end;
    if (!records::account_count_is_sound(files.account_header, files.accounts))
      return app::ProgramEnd::with_status(-1);
  }
  return app::end_if_beyond_index(files.account_header);
}

// The index, with the record counter at (W - 4, H - 4). A file shorter than
// its count stops the loading with its note; only the records read are
// counted then, so nothing beyond the end of the file is ever used. A
// record the file holds that cannot be read ends the program: appending or
// sorting on part of the chart would overwrite the accounts after it.
app::ProgramEnd load_index() {
  const int w = ui::screen_width;
  const int h = ui::screen_height;
  const int count = voridi.files.account_header.account_count;
  if (console::IoResult built = records::build_account_index(
          index(), voridi.files.accounts, count, false,
          [&](int slot, const records::AccountRecord&) { ui::print_at(w - 4, h - 4, ui::colour(978), "%4d", slot); });
      !built)
    return app::fail_start_on(voridi::line::accounts_damaged, built, -1);
  const int read = slot_count() - 1;
  const int expected = count < 0 ? 0 : (count < records::kMaxIndexedAccounts ? count : records::kMaxIndexedAccounts);
  if (read < expected) {
    ui::print_at(1, h - 1, ui::colour(978), "Err:read.%d", -1);
    ui::read_key();
  }
  // The count stands one column right of the counter: the counter's first
  // digit of a four-digit number would stay in front of it.
  ui::print_at(w - 4, h - 4, ui::colour(978), " ");
  show_account_count(w - 3, 4);
  return {};
}

app::MainLoop voridi_main_loop() {
  app::MainLoop loop;
  loop.items[1] = append_accounts;
  loop.items[2] = [] { browse_accounts(BrowserUse::viewing); };
  loop.items[3] = [] { browse_accounts(BrowserUse::editing); };
  loop.items[4] = [] { list_accounts(app::ReportTo::screen); };
  loop.items[5] = [] { list_accounts(app::ReportTo::printer); };
  loop.items[7] = sort_menu;
  loop.items[11] = account_utilities_menu;
  // Every record was written when it was changed, and a failed write was
  // reported then; the close at the end has nothing left to report.
  loop.close_files = [] {
    static_cast<void>(voridi.files.accounts.close());
    static_cast<void>(voridi.files.company.close());
  };
  return loop;
}

}  // namespace

int chart_of_accounts_main(int argc, char** argv) {
  app::ProgramFiles& files = voridi.files;
  app::begin_program(program_profiles::voridi());
  if (app::ProgramEnd end = app::take_arguments(argc, argv); end.ends()) return end.status();
  if (app::ProgramEnd end = app::hold_program_company(); end.ends()) return end.status();
  if (app::ProgramEnd end = app::open_company_record(files); end.ends()) return end.status();
  if (app::ProgramEnd end = app::load_program_texts(); end.ends()) return end.status();
  if (app::ProgramEnd end = app::read_program_vat_table(files); end.ends()) return end.status();
  app::prepare_index();
  voridi.yes_letter = first_letter(line::yes_letter, 'Y');
  voridi.no_letter = first_letter(line::no_letter, 'N');
  app::draw_main_screen([] {
    app::draw_bottom_lines();
    draw_account_column_titles();
  });
  if (app::ProgramEnd end = open_accounts(); end.ends()) return end.status();
  if (app::ProgramEnd end = load_index(); end.ends()) return end.status();
  return app::run_main_loop(voridi_main_loop());
}

}  // namespace voridi
