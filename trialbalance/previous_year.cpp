#include "trialbalance/previous_year.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/amounts.h"
#include "app/company_change.h"
#include "app/company_hold_step.h"
#include "app/failed_call.h"
#include "app/named_message.h"
#include "app/program_profile.h"
#include "app/startup.h"
#include "app/unfinished_change.h"
#include "console/company_hold.h"
#include "console/record_file.h"
#include "console/screen.h"
#include "records/account_record.h"
#include "records/booked_amount.h"
#include "records/company_files.h"
#include "records/header_counts.h"
#include "records/record_blocks.h"
#include "records/record_file.h"
#include "trialbalance/tresk_lines.h"
#include "trialbalance/tresk_state.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace tresk {

namespace {

struct Balances {
  double home = 0;
  double currency = 0;
};

using FoundBalances = std::vector<std::optional<Balances>>;

// The balances of the other company's accounts, by the slot of this
// company's account of the same number (a later record of the same number
// replaces an earlier one), into `found`. Records past the end of the file
// are passed over; the failure of a record the file holds that cannot be
// read. A balance of an account of this company's chart that a record
// cannot keep to the cent (records/booked_amount.h) stops the scan with
// that account's number in `too_large`.
console::IoResult balances_by_slot(console::RecordFile& other, int count, FoundBalances& found,
                                   std::int32_t& too_large) {
  TreskState& t = program();
  found.assign(static_cast<std::size_t>(app::account_index.account_slot_count), std::nullopt);
  records::AccountRecord record{};
  records::RecordScan scan(other, records::kAccountRecordSize, count);
  for (int i = 1; i <= count; ++i) {
    if (console::IoResult read = scan.read(record, i); !read) {
      if (records::holds_record(other, i, records::kAccountRecordSize)) return read;
      continue;
    }
    // Differences of sums: taken in whole cents, as they are shown.
    const Balances b{records::whole_cents(record.debit_total - record.credit_total),
                     records::whole_cents(record.debit_total_cur - record.credit_total_cur)};
    std::snprintf(t.lookup_number_text.data(), t.lookup_number_text.size(), "%ld",
                  static_cast<long>(record.account_number));
    const int k = find_account_slot();
    if (k < 0) continue;
    if (!records::is_bookable_amount(b.home) || !records::is_bookable_amount(b.currency)) {
      too_large = record.account_number;
      return {};
    }
    // The balance in its sixteen columns, filled with '*' where it does
    // not fit them.
    ui::print_at(1, ui::screen_height - 3, console::attribute(), "%08d --> %08d : %s", i, k,
                 app::screen_plain_amount(b.home, 16).c_str());
    found[static_cast<std::size_t>(k)] = b;
  }
  return {};
}

// The balances of the other company's accounts file, which is only read:
// its header must be readable and sound before anything of this company
// changes. False, with the message said, when it cannot be read whole.
bool read_other_company_balances(const std::string& number, FoundBalances& found) {
  const auto path = records::accounts_file_path(ui::path_prefix.data(), number);
  console::RecordFile other;
  records::AccountFileHeader header{};
  if (!path) {
    ui::show_message(ui::message(tresk::line::accounts_missing));
    return false;
  }
  if (const console::IoResult opened = other.open(*path, "rb"); !opened) {
    app::show_failed_call(tresk::line::accounts_missing, opened);
    return false;
  }
  if (const console::IoResult read = records::read_record(other, header, 0); !read) {
    // A file too short for its header is no accounts file; one whose
    // header the disk cannot give is named in the read-failure message.
    if (read.past_end()) {
      ui::show_message(ui::message(tresk::line::accounts_missing));
    } else {
      app::show_failed_call(app::FailureKind::read, read);
    }
    return false;
  }
  if (!records::account_count_is_sound(header, other)) {
    ui::show_message(ui::message(app::profile_lines().accounts_damaged));
    return false;
  }
  const int count = header.account_count;
  ui::print_at(6, ui::screen_height - 2, console::attribute(), "%08d", count + 1);
  std::int32_t too_large = 0;
  const console::IoResult read_other = balances_by_slot(other, count, found, too_large);
  // The other company's file was only read: its close changes nothing.
  static_cast<void>(other.close());
  if (!read_other) {
    app::show_failed_call(app::FailureKind::read, read_other);
    return false;
  }
  if (too_large != 0) {
    app::show_message_naming(line::balance_too_large, std::to_string(too_large));
    return false;
  }
  return true;
}

// Every account once: the other company's balance of its number, or 0;
// all or nothing (app/company_change.h): the chart kept ahead in one
// stretch, and a record that cannot be read or written puts every account
// back before the stop is said: the year's figures are never half from one
// company and half from none. 0 when written, -1 when not.
int write_previous_year_balances(const FoundBalances& found) {
  TreskState& t = program();
  app::CompanyChange change(app::ChangeKind::previous_year, {{&t.files.accounts}});
  const int n = app::account_index.account_slot_count - 1;
  console::IoResult done = change.begun() ? change.keep_records(t.files.accounts, 1, n, records::kAccountRecordSize)
                                          : change.failure();
  records::AccountRecord record{};
  // Each record is written after it was read: the scan never hands out one
  // that was written.
  records::RecordScan accounts(t.files.accounts, records::kAccountRecordSize, n);
  for (int j = 1; done && j <= n; ++j) {
    done = accounts.read(record, j);
    if (!done) break;
    const Balances b = found[static_cast<std::size_t>(j)].value_or(Balances{});
    record.previous_year_balance = b.home;
    record.previous_year_currency_balance = b.currency;
    done = records::write_record(t.files.accounts, record, j);
  }
  if (done && change.commit()) return 0;
  if (done) done = change.failure();
  const console::IoResult back = change.undo();
  if (done.call() == console::IoCall::read) {
    app::show_failed_call(app::FailureKind::read, done);
  } else {
    app::show_failed_call(tresk::line::accounts_not_written, done);
  }
  if (!back) app::show_failed_call(app::FailureKind::change_not_put_back, back);
  return -1;
}

}  // namespace

int import_previous_year_balances() {
  ui::status_line(line::previous_year_company_prompt);
  ui::set_edit_buffer("");
  if (ui::edit_field(ui::EditStart::recall_on_enter, 1, ui::screen_height - 2, "###") == ui::key::esc) return -1;
  const std::string number = ui::edit_buffer;
  if (number.empty() || number == ui::company_number.data()) return -1;

  // The other company is held while it is read: a program that posts or
  // sorts there could otherwise hand over balances it has half written.
  console::CompanyHold other_hold;
  if (!app::take_company_hold(ui::path_prefix.data(), number, other_hold)) return -1;
  // Its change that did not finish is put back first: half-written totals
  // are no balances.
  if (!app::put_back_other_company_change(ui::path_prefix.data(), number)) return -1;
  FoundBalances found;
  if (!read_other_company_balances(number, found)) return -1;
  return write_previous_year_balances(found);
}

}  // namespace tresk
