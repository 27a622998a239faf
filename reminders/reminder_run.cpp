#include "reminders/reminder_run.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/amounts.h"
#include "app/printout.h"
#include "app/failed_call.h"
#include "app/startup.h"
#include "console/console.h"
#include "console/file_streams.h"
#include "console/screen.h"
#include "records/account_chain.h"
#include "records/booked_amount.h"
#include "records/company_record.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "reminders/dialog_keys.h"
#include "reminders/plomet_lines.h"
#include "reminders/plomet_program.h"
#include "reminders/posting_rows.h"
#include "reminders/reminder_frame.h"
#include "reminders/reminder_letter.h"
#include "ui/date_field.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"
#include "ui/work_area.h"

namespace plomet {

namespace {

constexpr int kHomePageEntries = 14;
// The payee and the filter take every number the account form can create.
constexpr const char* kAccountMask = "#######";
constexpr int kAccountPlaces = 7;
constexpr int kCurrencyPageEntries = 7;
// Where the figures of the account's row and of the totals row begin.
constexpr int kFiguresColumn = 27;

// The dialog; false when it was left with Esc (or Up, Left at the view).
[[nodiscard]] bool run_dialog(ReminderRun& run) {
  enum class Step { view, from_date, to_date, payee, filter };
  const bool asks_payee = records::letter_option(ui::company_record, records::letter_slip_payee);
  PlometProgram& p = program();
  Step step = Step::view;
  for (;;) {
    switch (step) {
      case Step::view: {
        ui::status_line(line::with_currency_question);
        console::go_to(2, 22);
        const int key = ui::read_key();
        if (key == ui::key::esc || goes_back(key)) return false;
        ui::status_line(-1);
        run.currency_view = key_is_first_letter_of(key, line::screen);
        step = Step::from_date;
        break;
      }
      case Step::from_date: {
        ui::status_line(line::from_date_open_prompt);
        const int key = ui::date_field(ui::DateMode::edit, &run.from_date, 2, 22);
        if (key == ui::key::esc) return false;
        step = goes_back(key) ? Step::view : Step::to_date;
        break;
      }
      case Step::to_date: {
        ui::status_line(line::to_date_open_prompt);
        const int key = ui::date_field(ui::DateMode::edit, &run.to_date, 2, 23);
        if (key == ui::key::esc) return false;
        if (goes_back(key)) {
          step = Step::from_date;
          break;
        }
        console::set_attribute(ui::colour(1010));
        step = asks_payee ? Step::payee : Step::filter;
        break;
      }
      case Step::payee: {
        ui::set_edit_buffer("");
        ui::status_line(line::payee_number_prompt);
        const int key = ui::edit_field(ui::EditStart::recall_on_enter, 12, 22, kAccountMask);
        if (key == ui::key::esc) return false;
        if (goes_back(key)) {
          step = Step::to_date;
          break;
        }
        const long number = records::parse_long(ui::edit_buffer);
        const int slot = find_address_slot(p.address_keys, static_cast<std::int32_t>(number));
        if (slot == 0) break;  // asked again
        run.payee_slot = slot;
        if (console::IoResult read = read_address(slot); !read) {
          app::show_failed_call(app::FailureKind::read, read);
          return false;
        }
        run.payee = p.address;
        const std::string name = address_line(p.address, 1);
        // A blank before the number keeps it apart from the build line
        // under it, whatever its digits.
        ui::print_at(36 - static_cast<int>(name.size()) / 2, 24, ui::colour(988), " %6ld %-31s", number, name.c_str());
        step = Step::filter;
        break;
      }
      case Step::filter: {
        ui::set_edit_buffer("");
        ui::status_line(line::account_prefix_prompt);
        const int key = ui::edit_field(ui::EditStart::recall_on_enter, 12, 23, kAccountMask);
        if (key == ui::key::esc) return false;
        if (goes_back(key)) {
          step = asks_payee ? Step::payee : Step::to_date;
          break;
        }
        run.filter = std::string(ui::edit_buffer).substr(0, kAccountPlaces);
        ui::print_at(2, 22, ui::colour(1023), "%-*s", kAccountPlaces, run.filter.c_str());
        return true;
      }
    }
  }
}

void reset_sums(ReminderRun& run) {
  run.debit_sum = run.credit_sum = 0;
  run.debit_currency_sum = run.credit_currency_sum = 0;
  run.shown_count = 0;
}

// The balance, the debit and the credit at the cursor, "%15.2lf" each with
// a blank between them, a figure too wide filling its field with '*'.
void show_row_figures(double debit, double credit) {
  console::print("%s %s %s", app::screen_plain_amount(debit - credit, 15).c_str(),
                 app::screen_plain_amount(debit, 15).c_str(), app::screen_plain_amount(credit, 15).c_str());
}

void show_account_row(const records::AccountRecord& account) {
  // The name stands between the number and the figures, which begin at
  // column 27: it is cut to leave a blank before them.
  char number[16];
  const int number_length = std::snprintf(number, sizeof number, "%-7lu ",
                                          static_cast<unsigned long>(static_cast<std::uint32_t>(account.account_number)));
  const int name_width = std::max(kFiguresColumn - 2 - number_length - 1, 0);
  const std::string name = records::slot_string(account.account_name).substr(0, 23);
  console::go_to(2, 23);
  console::set_foreground(ui::colour(1023));
  console::print("%s%-*.*s ", number, name_width, name_width, name.c_str());
  console::go_to(kFiguresColumn, 23);
  show_row_figures(account.debit_total, account.credit_total);
  console::print(" %5d", static_cast<int>(account.movement_count));
  console::set_foreground(ui::colour(1010));
}

void show_totals_row(const ReminderRun& run) {
  full_window();
  // The label covers what the dialog left before the figures: the filter
  // and the payee number.
  console::go_to(2, 22);
  console::print("%-25s", ui::message(line::totals));
  console::go_to(kFiguresColumn, 22);
  show_row_figures(run.debit_sum, run.credit_sum);
  console::print(" %5ld", static_cast<long>(run.shown_count));
}

// The pause of the screen list; false when it was left with Esc.
[[nodiscard]] bool screen_pause() {
  full_window();
  ui::status_line(line::press_a_key);
  return ui::read_key() != ui::key::esc;
}

// A read of the run failed: the run stops there, the letter begun ends
// with the line that says the printout is incomplete, and the message
// names the file. Returns false, as the end of the run.
[[nodiscard]] bool stop_run(const console::IoResult& failure) {
  app::show_failed_call(app::FailureKind::report_read, failure);
  return false;
}

// One account of the run; false when the run ends (Esc at a pause, or a
// read that failed).
[[nodiscard]] bool remind_account(ReminderRun& run, records::RecordCache& journal, int slot) {
  PlometProgram& p = program();
  reset_sums(run);
  const int page_entries = run.currency_view ? kCurrencyPageEntries : kHomePageEntries;
  console::set_attribute(ui::colour(1010));
  clear_reminder_area(0);
  if (console::IoResult read = records::read_record(p.files.accounts, run.account, slot); !read)
    return stop_run(read);
  if (!account_is_reminded(run.account, run.filter)) return true;

  run.reminder_account = run.account.account_number;
  run.address_slot = find_address_slot(p.address_keys, run.reminder_account);
  if (run.address_slot == 0 && run.printing) {
    ui::show_message(ui::message(line::no_address));
    return true;
  }
  if (console::IoResult read = read_address(run.address_slot); !read) return stop_run(read);
  if (console::IoResult read = read_info(p.address.info_index); !read) return stop_run(read);
  if (run.printing) {
    if (console::IoResult read = read_letter_texts(run); !read) return stop_run(read);
  }
  show_account_row(run.account);

  text_window(2, 6, 79, run.printing ? 20 : 21);
  if (run.printing) start_letter(run);

  bool run_goes_on = true;
  records::ChainWalk walk = records::account_chain(run.account);
  walk.rule.end_beyond_chain_end = true;
  const auto result = records::walk_chain(
      journal, p.journal_count - 1, walk,
      [&](std::int32_t entry_number, const records::JournalRecord& entry, records::ChainSide) {
        if (!entry_in_run(run, entry)) return true;
        ++run.shown_count;
        show_posting_line(run, entry_number, entry);
        if (run.currency_view) show_posting_currency_line(run, entry);
        if (!run.printing && run.shown_count % page_entries == 0) {
          if (!screen_pause()) {
            run_goes_on = false;
            return false;
          }
          clear_reminder_area(0);
          text_window(2, 7, 79, 21);
        }
        if (run.printing) print_letter_posting(run, entry);
        return true;
      });
  if (!run_goes_on) {
    full_window();
    return false;
  }
  // An entry that could not be read stops the run; a chain that names the
  // account no more, points outside the journal or runs in a circle ends
  // this account's list.
  if (result.broken() && result.fault == records::ChainBreak::read_failed) return stop_run(result.read_failure);
  if (result.broken()) console::ring_bell();

  show_totals_row(run);
  if (run.printing) {
    end_letter(run);
    return true;
  }
  return screen_pause();
}

}  // namespace

bool account_is_reminded(const records::AccountRecord& account, const std::string& filter) {
  if (!filter.empty() && std::to_string(static_cast<long>(account.account_number)).rfind(filter, 0) != 0)
    return false;
  // Amounts carry two decimals; the balance is compared to the cent, so a
  // difference that a double holds as 0.0100000001 is still one cent.
  const double balance = account.debit_total - account.credit_total;
  if (!(balance > 0)) return false;
  if (balance > 1) return true;
  return records::amount_in_cents(balance) > 1;
}

bool entry_in_run(const ReminderRun& run, const records::JournalRecord& entry) {
  if (run.from_date != 0 && entry.entry_date < run.from_date) return false;
  if (run.to_date != 0 && entry.entry_date > run.to_date) return false;
  return !records::is_settled(entry);
}

void add_to_sums(ReminderRun& run, const records::JournalRecord& entry) {
  switch (records::chain_side(entry, run.reminder_account)) {
    case records::ChainSide::debit:
      run.debit_sum += entry.amount;
      run.debit_currency_sum += entry.debit_side_amount;
      break;
    case records::ChainSide::credit:
      run.credit_sum += entry.amount;
      run.credit_currency_sum += entry.credit_side_amount;
      break;
    case records::ChainSide::none:
      break;
  }
}

void run_reminders(app::ReportTo to) {
  ReminderRun run;
  run.printing = to == app::ReportTo::printer;
  console::set_attribute(ui::colour(978));
  clear_reminder_area(0);
  clear_reminder_area(2);
  ui::draw_column_titles();
  if (!run_dialog(run)) return;
  app::Printout printout;
  if (run.printing && !printout.open()) return;

  // The run walks the chains of many accounts: the journal records read
  // are kept until it ends.
  records::RecordCache journal = records::journal_cache(program().files.journal);
  for (int slot = 1; slot < app::account_index.account_slot_count; ++slot)
    if (!remind_account(run, journal, slot)) break;
  full_window();
  // A run stopped by a failed read has closed the printout already.
  if (run.printing) static_cast<void>(printout.close());
}

}  // namespace plomet
