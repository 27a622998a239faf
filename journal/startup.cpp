#include "journal/startup.h"

#include "app/company_hold_step.h"
#include "app/program_profile.h"
#include "app/startup.h"
#include "console/screen.h"
#include "journal/frame.h"
#include "journal/function_keys.h"
#include "journal/vosk_profile.h"
#include "journal/vosk_state.h"
#include "records/company_files.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace journal {

VoskState vosk;

app::ProgramEnd journal_startup(int argc, char** argv) {
  app::ProgramFiles& files = vosk.files;
  app::begin_program(program_profiles::vosk());
  vosk.console_information = console::console_info();
  if (app::ProgramEnd end = app::take_arguments(argc, argv); end.ends()) return end;
  if (app::ProgramEnd end = app::hold_program_company(); end.ends()) return end;
  if (app::ProgramEnd end = app::open_company_record(files); end.ends()) return end;
  if (app::ProgramEnd end = app::load_program_texts(); end.ends()) return end;
  if (app::ProgramEnd end = load_function_key_labels(vosk.fkey_labels); end.ends()) return end;
  if (app::ProgramEnd end = app::read_program_vat_table(files); end.ends()) return end;
  app::prepare_index();
  app::draw_main_screen([] { draw_journal_frame(); });
  const console::CalendarDate today = ui::system_date;
  vosk.today_date = records::pack_date(today.day, today.month, today.year);
  vosk.month_index = today.month;

  if (app::ProgramEnd end = app::open_accounts_file(files); end.ends()) return end;
  if (app::ProgramEnd end = app::open_journal_file(files); end.ends()) return end;
  vosk.next_entry_number = files.journal_header.last_index + 1;
  vosk.archive_state_at_start = static_cast<int>(files.journal_header.archive_state);
  vosk.stored_amounts.fill(0.0);

  show_entry_count();
  show_account_count();

  vosk.current_entry = records::JournalRecord{};
  if (files.journal_header.last_index > 0) {
    // The last entry only offers the first form's values: one that cannot
    // be read offers an empty form.
    if (!records::read_record(files.journal, vosk.current_entry, files.journal_header.last_index))
      vosk.current_entry = records::JournalRecord{};
    vosk.working_date = vosk.current_entry.entry_date;
  }
  return {};
}

app::ProgramEnd reread_company_files() {
  app::ProgramFiles& files = vosk.files;
  // What cannot be read again is kept as it was: a record read in part is
  // never used (nor written back later).
  records::CompanyRecord company{};
  if (records::read_record(files.company, &company, 0, records::kCompanyRecordSize)) {
    ui::company_record = company;
    ui::printer_code_base = records::printer_code_base(ui::company_record);
  }

  const auto vat_path = records::vat_table_path(ui::path_prefix.data(), ui::company_number.data());
  records::VatTable table{};
  const records::VatTableState vat_state =
      vat_path ? records::read_vat_table(*vat_path, table).state : records::VatTableState::missing;
  if (vat_state != records::VatTableState::unreadable) files.vat_table = table;

  records::AccountFileHeader header{};
  if (records::read_record(files.accounts, header, 0)) {
    if (app::ProgramEnd end = app::end_if_damaged(header, files.accounts); end.ends()) return end;
    // An index that stops before a record the file holds would hide
    // accounts from the form and the search: the file fails as at start.
    if (!records::build_account_index(app::account_index, files.accounts, header.account_count,
                                      app::startup_profile().index_name_keys))
      return app::fail_start(ui::message(app::profile_lines().accounts_damaged), -1);
    files.account_header = header;
  }

  records::JournalFileHeader journal_header{};
  if (records::read_record(files.journal, journal_header, 0)) {
    if (app::ProgramEnd end = app::end_if_damaged(journal_header, files.journal); end.ends()) return end;
    files.journal_header = journal_header;
    vosk.next_entry_number = journal_header.last_index + 1;
    // A warning raised during this run stays until the rebuild clears it.
    if (journal_header.archive_state != records::ArchiveState::normal)
      vosk.archive_state_at_start = static_cast<int>(journal_header.archive_state);
  }
  return {};
}

}  // namespace journal
