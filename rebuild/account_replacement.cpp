#include "rebuild/account_replacement.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/journal_record_line.h"
#include "rebuild/rebuild_frame.h"
#include "app/operations_password.h"
#include "console/screen.h"
#include "rebuild/fespo_lines.h"
#include "rebuild/fespo_program.h"
#include "rebuild/journal_rewrite.h"
#include "records/packed_date.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"
#include "ui/work_area.h"

namespace fespo {

namespace {

// The whole operations password fits the field.
constexpr const char* kPasswordMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";
constexpr int kPasswordPlaces = 31;
constexpr const char* kNumberMask = "#######";
static_assert(std::char_traits<char>::length(kNumberMask) == kTypedAccountPlaces);
// Posting accounts have at least this many digits.
constexpr int kPostingDigits = 4;

bool is_posting_account(std::int32_t number) {
  char text[16];
  return std::snprintf(text, sizeof text, "%ld", static_cast<long>(number)) >= kPostingDigits &&
         find_account_by_typed_number() >= 0;
}

// Esc, Up and Left leave an account number field.
bool leaves(int key) { return key == ui::key::esc || key == ui::key::up || key == ui::key::left; }

// Asks for an account number at (2, 23) until it is 0 (also an empty
// field) or a posting account of the chart, or until Esc, Up or Left.
// Returns the key that ended the field.
int ask_account_number(int prompt_line, std::int32_t& number) {
  FespoProgram& fespo = program();
  for (;;) {
    ui::status_line(prompt_line);
    const int key = ui::edit_field(ui::EditStart::recall_on_enter, 2, 23, kNumberMask);
    if (leaves(key)) return key;
    std::snprintf(fespo.typed_account_text.data(), fespo.typed_account_text.size(), "%s", ui::edit_buffer);
    const long typed = records::parse_long(fespo.typed_account_text.data());
    number = static_cast<std::int32_t>(typed);
    if (typed == 0 || is_posting_account(number)) return key;
    ui::show_message(ui::message(line::not_a_posting_account));
  }
}

// The old and the new number; false when the user left. Up or Left in the
// new number goes back to the old one.
[[nodiscard]] bool ask_numbers(std::int32_t& old_number, std::int32_t& new_number) {
  for (;;) {
    if (leaves(ask_account_number(line::old_account_number, old_number))) return false;
    const int key = ask_account_number(line::new_account_number, new_number);
    if (key == ui::key::esc) return false;
    if (!leaves(key)) return true;
  }
}

}  // namespace

bool replace_account_in_entry(std::int32_t& debit_account, std::int32_t& credit_account, std::int32_t old_number,
                              std::int32_t new_number) {
  const std::int32_t debit_before = debit_account, credit_before = credit_account;
  if (debit_account == old_number && credit_account != new_number) {
    debit_account = new_number;
  } else if (credit_account == old_number && debit_account != new_number) {
    credit_account = new_number;
  }
  return debit_account != debit_before || credit_account != credit_before;
}

int replace_account_in_journal() {
  // The prompts stand on the work area's last row: nothing of an earlier
  // item's rows (the settled marks' accounts) stays beside them.
  console::set_attribute(ui::colour(1010));
  ui::clear_work_area();
  ui::status_line(line::operations_password);
  const app::PasswordAnswer password = app::ask_operations_password(2, 23, kPasswordMask);
  if (password.key == ui::key::esc) return 0;
  console::set_attribute(ui::colour(988));
  console::go_to(2, 23);
  ui::put_spaces(kPasswordPlaces + 1);
  if (!password.matches) return 0;

  std::int32_t old_number = 0, new_number = 0;
  if (!ask_numbers(old_number, new_number)) return 0;

  FespoProgram& fespo = program();
  JournalImage journal;
  int n = 0;
  if (!load_journal(fespo, journal, n)) return 0;
  console::set_window(2, 6, ui::screen_width - 1, ui::screen_height - 3);
  bool changed = false;
  for (int j = 1; j <= n; ++j) {
    records::JournalRecord& entry = journal[j];
    if (entry.debit_account != old_number && entry.credit_account != old_number) continue;
    if (replace_account_in_entry(entry.debit_account, entry.credit_account, old_number, new_number)) changed = true;
    app::show_journal_record_line(entry, j, kEntryLine);
  }
  console::reset_window();
  // The new journal is marked for the rebuild that follows: until that is
  // done, its accounts' totals and chains still name the old number. A
  // journal that could not be stored has been told and is as it was; the
  // rebuild follows either way.
  if (changed) {
    journal.set_header(records::marked_for_rebuild(journal.header()));
    static_cast<void>(store_journal(fespo, journal));
  }
  return 0;
}

}  // namespace fespo
