#include "menu/company_login.h"

#include <string>

#include "app/company_hold_step.h"
#include "app/failed_call.h"
#include "app/startup.h"
#include "app/unfinished_change.h"
#include "console/file_lookup.h"
#include "console/record_file.h"
#include "console/screen.h"
#include "menu/colours.h"
#include "menu/company_creation.h"
#include "menu/file_conversion.h"
#include "menu/taviro_lines.h"
#include "menu/tax_file.h"
#include "menu/version_steps.h"
#include "records/company_files.h"
#include "records/company_record.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace taviro {
namespace {

// A company that cannot be brought into order ends the program, refused.
app::ProgramEnd stop(int message_line) {
  ui::show_message(ui::message(message_line));
  return app::ProgramEnd::refused();
}

int conversion_message(ConversionResult result) {
  switch (result) {
    case ConversionResult::accounts_unreadable: return line::old_accounts_unreadable;
    case ConversionResult::journal_unreadable: return line::old_journal_unreadable;
    case ConversionResult::not_written: return line::converted_files_not_written;
    case ConversionResult::abandoned: return line::conversion_abandoned;
    default: return line::converted_files_not_stored;
  }
}

app::ProgramEnd raise_company(console::RecordFile& file) {
  const StepResult raised = run_company_steps_to_4(file);
  switch (raised.outcome) {
    case StepResult::Outcome::done: break;
    case StepResult::Outcome::no_operations_password: return app::fail_start_on(line::no_operations_password, raised.failure, app::kRefusedAtStart);
    case StepResult::Outcome::not_written: return app::fail_start_on(line::company_record_not_written, raised.failure, app::kRefusedAtStart);
  }
  auto& record = ui::company_record;
  if (record.record_version >= records::kUpgradedCompanyVersion) return {};
  const records::CompanyRecord before = record;
  // The record at version 5 says that the new files are the company's: it
  // is on the disk before the old files go. When it cannot be put there,
  // the record as it was is written back, as the old files come back.
  const ConversionResult result =
      upgrade_company_files(ui::path_prefix.data(), ui::company_number.data(), file, [&file, &record, &before] {
        record.record_version = records::kUpgradedCompanyVersion;
        static_cast<void>(records::set_slot_text(record.print_note, ""));  // an empty text always fits
        console::IoResult written = records::write_record(file, record, 0);
        if (written) written = file.sync();
        // Should even that fail, the login reports the upgrade as failed.
        if (!written) static_cast<void>(records::write_record(file, before, 0));
        return written;
      });
  if (result != ConversionResult::done) {
    record = before;
    return stop(conversion_message(result));
  }
  return {};
}

// The password typed for the company, which this program holds: its
// record opened (the company made when it has none), and with the right
// password brought into order.
PasswordOutcome open_held_company(std::string_view typed, app::ProgramEnd& end) {
  // Before anything reads the company's files: a change of them that did
  // not finish is put back (or finished) and said. One that cannot be put
  // back leaves the company closed to the login.
  app::put_back_unfinished_change(ui::path_prefix.data(), ui::company_number.data());
  if (app::tell_unfinished_change().ends()) return PasswordOutcome::login_again;
  const auto path = records::company_file_path(ui::path_prefix.data(), ui::company_number.data());
  console::RecordFile file;
  console::IoResult opened;
  if (path) opened = file.open(*path, "rb+");
  if (!path || !opened) {
    // A record that is there but cannot be opened is no company to make.
    if (path && console::is_regular_file(console::resolve_path(*path))) {
      app::show_failed_call(line::company_record_unreadable, opened);
      return PasswordOutcome::login_again;
    }
    end = create_company(typed);
    return end.ends() ? PasswordOutcome::program_ends : PasswordOutcome::login_again;
  }
  records::CompanyRecord read{};
  if (console::IoResult got = records::read_record(file, read, 0); !got) {
    app::show_failed_call(line::company_record_unreadable, got);
    return PasswordOutcome::login_again;
  }
  auto& record = ui::company_record;
  record = read;
  // Compared exactly, whole. A password that fills its slot without an end
  // (a damaged record) is read to the slot's end only, never into the next
  // field; being longer than any password typed, it opens nothing.
  if (records::slot_text(record.login_password) != typed) return PasswordOutcome::refused;

  if (record.colours[0] == 0) {
    if (console::IoResult coloured = init_colours(file); !coloured)
      end = app::fail_start_on(line::company_record_not_written, coloured, app::kRefusedAtStart);
  }
  if (!end.ends()) end = raise_company(file);
  if (end.ends()) return PasswordOutcome::program_ends;
  if (console::IoResult taxed = ensure_tax_file(); !taxed) {
    app::show_failed_call(line::vat_table_failed, taxed);
    console::set_attribute(15);
    end = app::ProgramEnd::with_status(1);
    return PasswordOutcome::program_ends;
  }
  // Every write was checked when it was made: the close adds nothing.
  static_cast<void>(file.close());
  return PasswordOutcome::accepted;
}

}  // namespace

PasswordOutcome handle_password(std::string_view typed, app::ProgramEnd& end) {
  // The company is held before its record is read: a company that another
  // program works on refuses the login, and a company made here is held
  // while it is made. Only the company logged in to stays held, and the
  // programs started from the menu work on it.
  console::CompanyHold& hold = app::program_company_hold();
  if (!app::take_company_hold(ui::path_prefix.data(), ui::company_number.data(), hold))
    return PasswordOutcome::login_again;
  const PasswordOutcome outcome = open_held_company(typed, end);
  if (outcome == PasswordOutcome::accepted) {
    hold.hand_on();
  } else {
    hold.release();
  }
  return outcome;
}

}  // namespace taviro
