#include "convert/widen_accounts.h"

#include <set>
#include <string>
#include <utility>

#include "app/operations_password.h"
#include "console/screen.h"
#include "convert/convert_program.h"
#include "convert/convert_screen.h"
#include "convert/convert_texts.h"
#include "convert/kept_records.h"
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
[[nodiscard]] bool password_given() {
  console::set_attribute(0x02);
  convert_status_line(line::operations_password);
  return app::ask_operations_password(2, 23, kPasswordMask).matches;
}

// What the widening changes, as it was: every record it writes over, kept
// on the disk as it is written over (kept_records.h). When a record cannot
// be read or written, every record changed goes back, so that accounts and
// journal never name an account by two numbers.
class WideningUndo {
 public:
  // Makes the copies; the failure of a call that could not be made
  // (nothing is changed then).
  [[nodiscard]] console::IoResult begin(ConvertProgram& p) {
    console::IoResult begun = accounts_.open(p.files.accounts);
    if (begun) begun = journal_.open(p.files.journal);
    return begun;
  }
  // Keeps the record about to be written over.
  [[nodiscard]] console::IoResult keep_account(ConvertProgram& p, int record) {
    return accounts_.keep(p.files.accounts, record_offset(record, records::kAccountRecordSize),
                          records::kAccountRecordSize);
  }
  [[nodiscard]] console::IoResult keep_entry(ConvertProgram& p, int record) {
    return journal_.keep(p.files.journal, record_offset(record, records::kJournalRecordSize),
                         records::kJournalRecordSize);
  }
  // Every record changed back in its place (the rebuild cannot repair a
  // number, so one that fails does not stop the others); the first call
  // that failed, which names a file not put back.
  [[nodiscard]] console::IoResult put_back(ConvertProgram& p) {
    console::IoResult back = accounts_.put_back(p.files.accounts);
    return console::first_failure(std::move(back), journal_.put_back(p.files.journal));
  }

 private:
  static long record_offset(int record, int size) { return static_cast<long>(record) * size; }
  KeptRecords accounts_;
  KeptRecords journal_;
};

// Widens the accounts file.
console::IoResult widen_accounts(ConvertProgram& p, WideningUndo& undo) {
  long in_file = 0;
  if (console::IoResult sized = last_whole_record(p.files.accounts, records::kAccountRecordSize, in_file); !sized)
    return sized;
  // Each record is written after it was read: the scan never reads one
  // that was written.
  records::RecordScan scan(p.files.accounts, records::kAccountRecordSize, p.account_slot_count - 1);
  for (int record = 1; record < p.account_slot_count && record <= in_file; ++record) {
    if (console::IoResult read = scan.read(p.current_account, record); !read) return read;
    if (!is_short_account_number(p.current_account.account_number)) continue;
    if (console::IoResult kept = undo.keep_account(p, record); !kept) return kept;
    p.current_account.account_number = widened_account_number(p.current_account.account_number);
    if (console::IoResult written = records::write_record(p.files.accounts, p.current_account, record); !written)
      return written;
    show_convert_account_line(p.current_account, record);
  }
  return {};
}

// Widens both sides of every journal entry; an empty side (0) counts as
// short and stays 0.
console::IoResult widen_journal(ConvertProgram& p, WideningUndo& undo) {
  long in_file = 0;
  if (console::IoResult sized = last_whole_record(p.files.journal, records::kJournalRecordSize, in_file); !sized)
    return sized;
  records::RecordScan scan = records::journal_scan(p.files.journal, p.journal_count - 1);
  for (int record = 1; record < p.journal_count && record <= in_file; ++record) {
    records::JournalRecord& entry = p.current_entry;
    if (console::IoResult read = scan.read(entry, record); !read) return read;
    const bool debit_short = is_short_account_number(entry.debit_account);
    const bool credit_short = is_short_account_number(entry.credit_account);
    if (!debit_short && !credit_short) continue;
    if (console::IoResult kept = undo.keep_entry(p, record); !kept) return kept;
    entry.debit_account = widened_account_number(entry.debit_account);
    entry.credit_account = widened_account_number(entry.credit_account);
    if (console::IoResult written = records::write_record(p.files.journal, entry, record); !written) return written;
    show_convert_journal_line(entry, record);
  }
  return {};
}

}  // namespace

bool is_short_account_number(std::int32_t number) { return std::to_string(number).size() < 4; }

std::int32_t widened_account_number(std::int32_t number) {
  // A short number has at most three characters, so ten times it fits.
  return is_short_account_number(number) ? number * 10 : number;
}

console::IoResult widening_duplicate(std::optional<std::int32_t>& duplicate) {
  ConvertProgram& p = program();
  duplicate.reset();
  std::set<std::int32_t> staying;
  std::set<std::int32_t> widened;
  long in_file = 0;
  if (console::IoResult sized = last_whole_record(p.files.accounts, records::kAccountRecordSize, in_file); !sized)
    return sized;
  records::AccountRecord account{};
  records::RecordScan scan(p.files.accounts, records::kAccountRecordSize, p.account_slot_count - 1);
  for (int record = 1; record < p.account_slot_count && record <= in_file; ++record) {
    if (console::IoResult read = scan.read(account, record); !read) return read;
    if (is_short_account_number(account.account_number)) {
      widened.insert(widened_account_number(account.account_number));
    } else {
      staying.insert(account.account_number);
    }
  }
  for (std::int32_t number : widened) {
    if (staying.count(number)) {
      duplicate = number;
      break;
    }
  }
  return {};
}

int widen_account_numbers() {
  ConvertProgram& p = program();
  if (!password_given()) return -1;
  console::go_to(2, 23);
  ui::put_spaces(kPasswordWidth);
  std::optional<std::int32_t> duplicate;
  if (console::IoResult read = widening_duplicate(duplicate); !read) {
    show_failed_call(read);
    return -1;
  }
  if (duplicate) {
    show_convert_message(line::widening_duplicates, std::to_string(*duplicate));
    return -1;
  }
  WideningUndo undo;
  if (console::IoResult begun = undo.begin(p); !begun) {
    show_failed_call(begun);
    return -1;
  }
  enter_list_window();
  console::IoResult widened = widen_accounts(p, undo);
  if (widened) widened = widen_journal(p, undo);
  console::reset_window();
  if (widened) return 0;
  const console::IoResult back = undo.put_back(p);
  show_failed_call(widened);
  // Records left widened and others not: the company is marked for the
  // programs to warn of until it is seen to (a mark that cannot be written
  // either leaves the message alone to tell it).
  if (!back) {
    static_cast<void>(mark_imported(p));
    show_not_put_back(back);
  }
  return -1;
}

}  // namespace convert
