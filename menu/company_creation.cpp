#include "menu/company_creation.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/company_change.h"
#include "app/failed_call.h"
#include "app/startup.h"
#include "console/console.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/file_lookup.h"
#include "console/record_file.h"
#include "console/screen.h"
#include "menu/menu_texts.h"
#include "menu/taviro_lines.h"
#include "menu/taviro_state.h"
#include "records/account_record.h"
#include "records/company_files.h"
#include "records/company_record.h"
#include "records/journal_record.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace taviro {
namespace {

struct NewFile {
  std::string_view stem;
  std::optional<std::string> path;
  const void* record;
  int size;
  int failure_line;  // shown when the file cannot be made
};

// Removes the files made so far, the removals then put on the disk, and
// ends the program. The message says the creation failed; a file that
// cannot be removed, or whose removal does not reach the disk, stays for
// the user to see (the next creation refuses to overwrite it).
app::ProgramEnd give_up(const NewFile& failed, const console::IoResult& failure, const std::vector<std::string>& made,
                        app::CompanyChange& change) {
  for (const auto& path : made) static_cast<void>(console::remove_file(path));
  if (!made.empty()) static_cast<void>(console::sync_directory_of(made.front()));
  // What the removals left, the change removes (or the next start does).
  static_cast<void>(change.undo());
  app::show_failed_call(failed.failure_line, failure);
  return app::ProgramEnd::refused();
}

// The file made with its record 0 and put on the disk.
console::IoResult make_file(const std::string& path, const void* record, int size) {
  console::RecordFile file;
  if (console::IoResult opened = file.create_afresh(path); !opened) return opened;
  console::IoResult written = records::write_record(file, record, 0, size);
  if (written) written = file.sync();
  return console::first_failure(std::move(written), file.close());
}

}  // namespace

app::ProgramEnd create_company(std::string_view password) {
  ui::draw_box(ui::box_shadow, 12, 8, 68, 17, ui::colour(965), ui::message(line::new_company_title));
  console::go_to(14, 10);
  console::print("%s ", ui::message(line::new_company_question));
  if (!is_yes_key(ui::read_key())) return {};
  console::set_attribute(ui::colour(974));

  const char* prefix = ui::path_prefix.data();
  const char* number = ui::company_number.data();
  records::CompanyRecord company{};
  const records::AccountFileHeader accounts_header{};
  const records::JournalFileHeader journal_header{};
  const NewFile files[] = {
      {records::kCompanyFileStem, records::company_file_path(prefix, number), &company,
       records::kCompanyRecordSize, line::company_record_not_made},
      {records::kAccountsFileStem, records::accounts_file_path(prefix, number), &accounts_header,
       records::kAccountRecordSize, line::accounts_file_not_made},
      {records::kJournalFileStem, records::journal_file_path(prefix, number), &journal_header,
       records::kJournalRecordSize, line::journal_file_not_made},
  };
  for (const auto& f : files) {
    if (f.path && console::file_exists(console::resolve_path(*f.path))) {
      ui::show_message(ui::message(line::company_files_exist));
      return {};
    }
  }

  console::RecordFile template_file;
  console::IoResult read = template_file.open(kTemplateName, "rb");
  if (read) read = records::read_record(template_file, company, 0);
  if (!read) {
    app::show_failed_call(line::template_unreadable, read);
    return app::ProgramEnd::refused();
  }
  // Only read: the close has nothing to tell.
  static_cast<void>(template_file.close());
  ui::company_record = company;
  // Cut to the slot, so it always fits.
  static_cast<void>(
      records::set_slot_text(company.login_password, password.substr(0, sizeof company.login_password - 1)));

  // All or nothing: a creation that stops half-way leaves no company that
  // every program refuses; the next start removes what it made, and the
  // login offers the creation again.
  app::CompanyChange change(app::ChangeKind::company_creation);
  for (const auto& f : files)
    if (f.path) change.creates(*f.path);
  if (console::IoResult begun = change.begin(); !begun) {
    app::show_failed_call(files[0].failure_line, begun);
    return app::ProgramEnd::refused();
  }
  std::vector<std::string> made;
  int row = 12;
  for (const auto& f : files) {
    console::go_to(14, row++);
    console::print("%s --> %s%.*s%s", ui::message(line::creating_file), prefix, static_cast<int>(f.stem.size()),
                   f.stem.data(), number);
    // Without a path there is no file to name: the line alone is said.
    const console::IoResult made_file = f.path ? make_file(*f.path, f.record, f.size) : console::IoResult{};
    if (f.path) made.push_back(*f.path);  // a partly written file goes too
    if (!f.path || !made_file) {
      std::memset(company.login_password, 0, sizeof company.login_password);
      return give_up(f, made_file, made, change);
    }
  }
  std::memset(company.login_password, 0, sizeof company.login_password);
  // The three names reach the disk before the login goes on: a power cut
  // must not leave a company that every login refuses. Should they not, the
  // creation fails as one whose company record could not be made.
  if (console::IoResult synced = console::sync_directory_of(*files[0].path); !synced)
    return give_up(files[0], synced, made, change);
  // The company is made: a change file that cannot go would only take
  // it away again at the next start.
  if (!change.commit()) return give_up(files[0], change.failure(), made, change);
  console::pause_seconds(1);
  return {};
}

}  // namespace taviro
