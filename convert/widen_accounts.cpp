#include "convert/widen_accounts.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/operations_password.h"
#include "console/screen.h"
#include "convert/convert_program.h"
#include "convert/convert_screen.h"
#include "convert/convert_texts.h"
#include "records/record_blocks.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/screen_primitives.h"

namespace convert {

namespace {

constexpr const char* kPasswordMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";
constexpr int kPasswordWidth = 31;

// Asks for the operations password at (2, 23); true when the text typed is
// the company's password exactly.
bool password_given() {
  console::set_attribute(0x02);
  convert_status_line(line::operations_password);
  return app::ask_operations_password(2, 23, kPasswordMask).matches;
}

// What the widening changed, as it was: when a record cannot be read or
// written, every record changed goes back, so that accounts and journal
// never name an account by two numbers.
struct WideningUndo {
  std::vector<std::pair<int, records::AccountRecord>> accounts;
  std::vector<std::pair<int, records::JournalRecord>> entries;

  // Should a record not go back, the message of the failure that stopped
  // the widening is shown all the same; the rebuild cannot repair a number,
  // so every other record is still put back.
  void put_back(ConvertProgram& p) const {
    for (const auto& [record, account] : accounts)
      static_cast<void>(records::write_record(p.files.accounts, account, record));
    for (const auto& [record, entry] : entries)
      static_cast<void>(records::write_record(p.files.journal, entry, record));
  }
};

enum class Widened { done, read_failed, write_failed };

// Widens the accounts file.
Widened widen_accounts(ConvertProgram& p, WideningUndo& undo) {
  long in_file = 0;
  if (!last_whole_record(p.files.accounts, records::kAccountRecordSize, in_file)) return Widened::read_failed;
  // Each record is written after it was read: the scan never reads one
  // that was written.
  records::RecordScan scan(p.files.accounts, records::kAccountRecordSize, p.account_slot_count - 1);
  for (int record = 1; record < p.account_slot_count && record <= in_file; ++record) {
    if (!scan.read(p.current_account, record)) return Widened::read_failed;
    if (!is_short_account_number(p.current_account.account_number)) continue;
    undo.accounts.emplace_back(record, p.current_account);
    p.current_account.account_number = widened_account_number(p.current_account.account_number);
    if (!records::write_record(p.files.accounts, p.current_account, record)) return Widened::write_failed;
    show_convert_account_line(p.current_account, record);
  }
  return Widened::done;
}

// Widens both sides of every journal entry; an empty side (0) counts as
// short and stays 0.
Widened widen_journal(ConvertProgram& p, WideningUndo& undo) {
  long in_file = 0;
  if (!last_whole_record(p.files.journal, records::kJournalRecordSize, in_file)) return Widened::read_failed;
  records::RecordScan scan = records::journal_scan(p.files.journal, p.journal_count - 1);
  for (int record = 1; record < p.journal_count && record <= in_file; ++record) {
    records::JournalRecord& entry = p.current_entry;
    if (!scan.read(entry, record)) return Widened::read_failed;
    const bool debit_short = is_short_account_number(entry.debit_account);
    const bool credit_short = is_short_account_number(entry.credit_account);
    if (!debit_short && !credit_short) continue;
    undo.entries.emplace_back(record, entry);
    entry.debit_account = widened_account_number(entry.debit_account);
    entry.credit_account = widened_account_number(entry.credit_account);
    if (!records::write_record(p.files.journal, entry, record)) return Widened::write_failed;
    show_convert_journal_line(entry, record);
  }
  return Widened::done;
}

}  // namespace

bool is_short_account_number(std::int32_t number) { return std::to_string(number).size() < 4; }

std::int32_t widened_account_number(std::int32_t number) {
  // A short number has at most three characters, so ten times it fits.
  return is_short_account_number(number) ? number * 10 : number;
}

std::optional<std::int32_t> widening_duplicate(bool* unreadable) {
  ConvertProgram& p = program();
  std::set<std::int32_t> staying;
  std::set<std::int32_t> widened;
  records::AccountRecord account{};
  if (unreadable) *unreadable = false;
  long in_file = 0;
  if (!last_whole_record(p.files.accounts, records::kAccountRecordSize, in_file)) {
    if (unreadable) *unreadable = true;
    return std::nullopt;
  }
  records::RecordScan scan(p.files.accounts, records::kAccountRecordSize, p.account_slot_count - 1);
  for (int record = 1; record < p.account_slot_count && record <= in_file; ++record) {
    if (!scan.read(account, record)) {
      if (unreadable) *unreadable = true;
      return std::nullopt;
    }
    if (is_short_account_number(account.account_number)) {
      widened.insert(widened_account_number(account.account_number));
    } else {
      staying.insert(account.account_number);
    }
  }
  for (std::int32_t number : widened)
    if (staying.count(number)) return number;
  return std::nullopt;
}

int widen_account_numbers() {
  ConvertProgram& p = program();
  if (!password_given()) return -1;
  console::go_to(2, 23);
  ui::put_spaces(kPasswordWidth);
  bool unreadable = false;
  if (const auto duplicate = widening_duplicate(&unreadable)) {
    show_convert_message(line::widening_duplicates, std::to_string(*duplicate));
    return -1;
  }
  if (unreadable) {
    show_convert_message(line::record_read_failed);
    return -1;
  }
  enter_list_window();
  WideningUndo undo;
  Widened widened = widen_accounts(p, undo);
  if (widened == Widened::done) widened = widen_journal(p, undo);
  console::reset_window();
  if (widened != Widened::done) {
    undo.put_back(p);
    show_convert_message(widened == Widened::read_failed ? line::record_read_failed : line::write_failed);
    return -1;
  }
  return 0;
}

}  // namespace convert
