#include "convert/widen_accounts.h"

#include <set>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "app/company_change.h"
#include "app/operations_password.h"
#include "console/console.h"
#include "console/screen.h"
#include "convert/convert_program.h"
#include "convert/convert_screen.h"
#include "convert/convert_lines.h"
#include "convert/import_echo.h"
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
  clear_convert_dialog_band();
  console::set_attribute(0x02);
  convert_status_line(line::operations_password);
  return app::ask_operations_password(2, 23, kPasswordMask).matches;
}

// The row of the password prompt, where the widening then says where it
// stands.
int progress_row() { return ui::screen_height - 2; }

// Where the widening stands, as the import shows where it stands: the kind
// of record and its number ("type : G", "record : 1700") on the row of the
// password prompt, in a window of its own; the list window, its cursor and
// attribute are kept for the widened lines.
void show_where(ExchangeKind kind, int record) {
  const console::ConsoleInfo list = console::console_info();
  console::set_window(2, progress_row(), ui::screen_width - 1, progress_row());
  const char letter = kind == ExchangeKind::account ? 'M' : 'G';
  const std::string number = std::to_string(record);
  const std::string_view fields[] = {std::string_view(&letter, 1), number};
  show_head_now(head_attribute(kind), fields);
  console::set_window(list.window_left, list.window_top, list.window_right, list.window_bottom);
  console::go_to(list.cursor_x, list.cursor_y);
  console::set_attribute(list.attribute);
}

// The same while the work runs, whenever the terminal is due to show it.
void show_progress(ExchangeKind kind, int record) {
  if (!console::progress_due()) return;
  show_where(kind, record);
  console::show();
}

// Records per batch of the widening: the records a batch changes are all
// kept first, put on the disk with one sync, and then written.
constexpr int kBatchRecords = 32768;

// A batch of changed records of one file, each with its record number.
template <typename Record>
class WidenedBatch {
 public:
  WidenedBatch(app::CompanyChange& change, console::RecordFile& file) : change_(change), file_(file) {}

  void add(int record, const Record& widened) { records_.emplace_back(record, widened); }

  // Every record of the batch kept, then written and shown; the terminal
  // shows the lines as they come, and where the widening stands (the kind
  // and the last record read, `read_up_to`).
  template <typename Show>
  console::IoResult write(Show show, ExchangeKind kind, int read_up_to) {
    for (const auto& [record, widened] : records_) {
      if (console::IoResult kept = change_.keep_records(file_, record, record, records::kRecordSizeOf<Record>); !kept)
        return kept;
    }
    for (const auto& [record, widened] : records_) {
      if (console::IoResult written = records::write_record(file_, widened, record); !written) return written;
      show(widened, record);
      show_progress(kind, read_up_to);
    }
    records_.clear();
    return {};
  }

 private:
  app::CompanyChange& change_;
  console::RecordFile& file_;
  std::vector<std::pair<int, Record>> records_;
};

// Widens the accounts file.
console::IoResult widen_accounts(ConvertProgram& p, app::CompanyChange& change) {
  long in_file = 0;
  if (console::IoResult sized = last_whole_record(p.files.accounts, records::kAccountRecordSize, in_file); !sized)
    return sized;
  // Each record is written after the scan read it: the scan never reads
  // one that was written.
  records::RecordScan scan(p.files.accounts, records::kAccountRecordSize, p.account_slot_count - 1);
  WidenedBatch<records::AccountRecord> batch(change, p.files.accounts);
  const auto show = [](const records::AccountRecord& account, int record) {
    show_convert_account_line(account, record);
  };
  int record = 1;
  for (; record < p.account_slot_count && record <= in_file; ++record) {
    show_progress(ExchangeKind::account, record);
    if (console::IoResult read = scan.read(p.current_account, record); !read) return read;
    if (!is_short_account_number(p.current_account.account_number)) continue;
    p.current_account.account_number = widened_account_number(p.current_account.account_number);
    batch.add(record, p.current_account);
    if (record % kBatchRecords == 0) {
      if (console::IoResult written = batch.write(show, ExchangeKind::account, record); !written) return written;
    }
  }
  if (console::IoResult written = batch.write(show, ExchangeKind::account, record - 1); !written) return written;
  if (record > 1) show_where(ExchangeKind::account, record - 1);
  return {};
}

// Widens both sides of every journal entry; an empty side (0) counts as
// short and stays 0.
console::IoResult widen_journal(ConvertProgram& p, app::CompanyChange& change) {
  long in_file = 0;
  if (console::IoResult sized = last_whole_record(p.files.journal, records::kJournalRecordSize, in_file); !sized)
    return sized;
  records::RecordScan scan = records::journal_scan(p.files.journal, p.journal_count - 1);
  WidenedBatch<records::JournalRecord> batch(change, p.files.journal);
  const auto show = [](const records::JournalRecord& entry, int record) { show_convert_journal_line(entry, record); };
  int record = 1;
  for (; record < p.journal_count && record <= in_file; ++record) {
    show_progress(ExchangeKind::journal, record);
    records::JournalRecord& entry = p.current_entry;
    if (console::IoResult read = scan.read(entry, record); !read) return read;
    const bool debit_short = is_short_account_number(entry.debit_account);
    const bool credit_short = is_short_account_number(entry.credit_account);
    if (debit_short || credit_short) {
      entry.debit_account = widened_account_number(entry.debit_account);
      entry.credit_account = widened_account_number(entry.credit_account);
      batch.add(record, entry);
    }
    if (record % kBatchRecords == 0) {
      if (console::IoResult written = batch.write(show, ExchangeKind::journal, record); !written) return written;
    }
  }
  if (console::IoResult written = batch.write(show, ExchangeKind::journal, record - 1); !written) return written;
  if (record > 1) show_where(ExchangeKind::journal, record - 1);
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
    show_convert_failure(read);
    return -1;
  }
  if (duplicate) {
    show_convert_message(line::widening_duplicates, std::to_string(*duplicate));
    return -1;
  }
  // All or nothing: accounts and journal never name an account by two
  // numbers.
  app::CompanyChange change(app::ChangeKind::widening, {{&p.files.accounts}, {&p.files.journal}});
  if (!change.begun()) {
    show_convert_failure(change.failure());
    return -1;
  }
  enter_list_window();
  console::IoResult widened = widen_accounts(p, change);
  if (widened) widened = widen_journal(p, change);
  if (widened && !change.commit()) widened = change.failure();
  console::reset_window();
  if (widened) return 0;
  // Everything back before the stop is said; records that cannot be put
  // back stay in the change file for the next start, which puts them back.
  const console::IoResult back = change.undo();
  show_convert_failure(widened);
  if (!back) show_not_put_back(back);
  return -1;
}

}  // namespace convert
