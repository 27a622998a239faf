#include "journal/open_items.h"
#include "journal/posting_loop.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "app/failed_call.h"
#include "app/startup.h"
#include "console/screen.h"
#include "journal/account_panel.h"
#include "journal/entry_form.h"
#include "journal/frame.h"
#include "journal/journal_change.h"
#include "journal/journal_line.h"
#include "journal/posting.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "records/account_index.h"
#include "records/account_record.h"
#include "records/booked_amount.h"
#include "records/company_record.h"
#include "records/journal_record.h"
#include "records/record_file.h"
#include "records/vat_table.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace journal {
namespace {

int input_row() { return ui::screen_height - 9; }

// Sets (or clears) the next link of a predecessor on the side where it
// names `account`, with a fresh read of the record.
console::IoResult relink_predecessor(int predecessor, int account, int next) {
  if (predecessor == 0 || account == 0) return {};
  records::JournalRecord previous{};
  if (console::IoResult read = records::read_record(vosk.files.journal, previous, predecessor); !read) return read;
  if (previous.debit_account == account) previous.next_debit = next;
  if (previous.credit_account == account) previous.next_credit = next;
  return records::write_record(vosk.files.journal, previous, predecessor);
}

// The slot of an entry's account: 0 for an empty side, -1 when missing.
int slot_of(int account) { return account == 0 ? 0 : records::find_account_slot(app::account_index, account); }

// Both panels of the entry in current_entry, for its slots.
void show_both_panels() {
  show_posted_account_panel(0, vosk.debit_slot);
  show_posted_account_panel(1, vosk.credit_slot);
}

// The journal header as the file holds it, after a change was put back.
void reload_journal_header() {
  records::JournalFileHeader header{};
  if (records::read_record(vosk.files.journal, header, 0)) vosk.files.journal_header = header;
}

// The last entry of the account in `slot` (0 for the suspense record and
// for one that cannot be read: the posting then fails on it anyway).
int last_entry_of(int slot) {
  records::AccountRecord account{};
  if (slot <= 0 || !records::read_record(vosk.files.accounts, account, slot)) return 0;
  return account.last_entry;
}

// What posting entry `number` writes, kept ahead: both accounts (record 0
// for an empty side), the entry's place, the entries whose next links it
// sets, and both headers.
[[nodiscard]] bool keep_posting(JournalChange& change, int number) {
  return change.keep_accounts({0, vosk.debit_slot, vosk.credit_slot}) &&
         change.keep_entries({0, number, last_entry_of(vosk.debit_slot), last_entry_of(vosk.credit_slot)});
}

}  // namespace

bool yes_key(int key) {
  const char* yes = ui::message(line::yes);
  return key > 0 && key < 256 && yes[0] != '\0' &&
         std::toupper(key) == std::toupper(static_cast<unsigned char>(yes[0]));
}

int post_current_entry() {
  const int w = ui::screen_width;
  records::JournalRecord& entry = vosk.current_entry;
  const int number = vosk.next_entry_number;

  console::set_attribute(ui::colour(records::is_settled(entry) ? 1011 : 1023));
  show_number_on_form_row(number);
  show_status_text(-1);
  clear_open_item_sum();

  // All or nothing: the accounts, the entry, its predecessors' links and
  // the header, kept ahead with one sync; a failure puts them all back.
  const double imbalance_before = vosk.stored_amounts[stored_open_imbalance];
  JournalChange change(app::ChangeKind::posting);
  auto fail = [&] {
    vosk.stored_amounts[stored_open_imbalance] = imbalance_before;
    clear_entry_not_posted();
    report_change_failure(change);
    reload_journal_header();
    return -1;
  };
  if (!change.begun() || !keep_posting(change, number)) return fail();
  if (!change.step(post_to_account(0, vosk.debit_slot, EntryWork::posting_loop))) return fail();
  show_posted_account_panel(0, vosk.debit_slot);
  if (!change.step(post_to_account(1, vosk.credit_slot, EntryWork::posting_loop))) return fail();
  show_posted_account_panel(1, vosk.credit_slot);

  entry.prev_debit = entry.debit_account != 0 ? vosk.pending_prev_debit : 0;
  entry.prev_credit = entry.credit_account != 0 ? vosk.pending_prev_credit : 0;
  entry.next_debit = entry.next_credit = 0;
  if (!change.step(records::write_record(vosk.files.journal, entry, number)) ||
      !change.step(relink_predecessor(vosk.pending_prev_debit, vosk.entry_debit_number, number)) ||
      !change.step(relink_predecessor(vosk.pending_prev_credit, vosk.entry_credit_number, number)))
    return fail();
  ++vosk.next_entry_number;
  if (!change.step(rewrite_file_header()) || !change.commit()) {
    --vosk.next_entry_number;
    return fail();
  }

  ui::scroll_area_line(0, 1, 1, 5, w, input_row(), 0);
  console::set_attribute(ui::colour(1010));
  if (vosk.redraw_request) {
    vosk.redraw_request = 0;
    show_journal_window();
    console::set_attribute(ui::colour(978));
  }
  // The posted entry is on file and counted; a failed read back leaves
  // the form with the values it was posted with.
  records::JournalRecord posted{};
  if (records::read_record(vosk.files.journal, posted, number)) entry = posted;
  if (records::vat_automatic_line(ui::company_record) && entry.vat_code != 0) prepare_automatic_vat_line();
  entry.vat_code = 0;
  entry.entry_mark = 0;
  return 0;
}

void prepare_automatic_vat_line() {
  records::JournalRecord& entry = vosk.current_entry;
  const int code = entry.vat_code;
  std::swap(entry.debit_account, entry.credit_account);
  auto section = [](long account) {
    return records::section_of_class(ui::company_record, records::account_class_digit(account));
  };
  if (section(entry.debit_account) == records::Section::profit_and_loss)
    entry.credit_account = records::vat_account_b_of(vosk.files.vat_table, code);
  if (section(entry.credit_account) == records::Section::profit_and_loss)
    entry.debit_account = records::vat_account_a_of(vosk.files.vat_table, code);
  const double vat = vosk.stored_amounts[stored_last_vat];
  entry.amount = entry.debit_side_amount = entry.credit_side_amount = vat;
}

int delete_last_entry() {
  const int w = ui::screen_width;
  const int h = ui::screen_height;
  if (vosk.next_entry_number < 2) {
    ui::show_message(ui::message(line::number_of_entries));
    return -1;
  }
  const int last = vosk.next_entry_number - 1;
  records::JournalRecord entry{};
  if (const console::IoResult read = records::read_record(vosk.files.journal, entry, last); !read) {
    report_posting_failure(read);
    return -1;
  }
  const int debit_slot = slot_of(entry.debit_account);
  if (debit_slot < 0) {
    ui::show_message(ui::message(line::debit_account_not_found));
    return -1;
  }
  const int credit_slot = slot_of(entry.credit_account);
  if (credit_slot < 0) {
    ui::show_message(ui::message(line::credit_account_not_found));
    return -1;
  }

  ui::scroll_area_line(1, 1, 1, 5, w, h - 9, 0);
  const int top = vosk.next_entry_number - (h - 14);
  if (top > 0) {
    // The entry that scrolls into the window's top row; one that cannot
    // be read leaves it blank, and the message says so.
    console::go_to(1, 5);
    console::set_attribute(ui::colour(1022));
    if (console::IoResult shown = show_journal_entry(top); !shown) app::show_failed_call(app::FailureKind::read, shown);
  }

  vosk.next_entry_number = last;
  vosk.current_entry = entry;
  vosk.pending_prev_debit = entry.prev_debit;
  vosk.pending_prev_credit = entry.prev_credit;
  vosk.entry_debit_number = entry.debit_account;
  vosk.entry_credit_number = entry.credit_account;
  vosk.working_date = entry.entry_date;
  vosk.debit_slot = debit_slot;
  vosk.credit_slot = credit_slot;
  double& last_vat = vosk.stored_amounts[stored_last_vat];
  const double last_vat_before = last_vat;
  if (last_vat != 0) last_vat = records::whole_cents(last_vat - entry.vat_amount);

  // All or nothing, as the posting.
  const double imbalance_before = vosk.stored_amounts[stored_open_imbalance];
  JournalChange change(app::ChangeKind::entry_deletion);
  const bool done = change.begun() && change.keep_accounts({0, debit_slot, credit_slot}) &&
                    change.keep_entries({0, entry.prev_debit, entry.prev_credit}) &&
                    change.step(unpost_from_account(0, debit_slot, EntryWork::posting_loop)) &&
                    change.step(unpost_from_account(1, credit_slot, EntryWork::posting_loop)) &&
                    change.step(relink_predecessor(vosk.pending_prev_debit, vosk.entry_debit_number, 0)) &&
                    change.step(relink_predecessor(vosk.pending_prev_credit, vosk.entry_credit_number, 0)) &&
                    change.step(rewrite_file_header()) && change.commit();
  if (!done) {
    vosk.next_entry_number = last + 1;
    vosk.stored_amounts[stored_open_imbalance] = imbalance_before;
    last_vat = last_vat_before;
    report_change_failure(change);
    reload_journal_header();
    return -1;
  }
  if (!records::read_record(vosk.files.journal, vosk.current_entry, vosk.next_entry_number))
    vosk.current_entry = entry;
  show_both_panels();
  return 0;
}

void post_entries() {
  console::set_attribute(ui::colour(978));
  clear_journal_window();
  clear_bottom_panel();
  show_journal_window();
  for (;;) {
    vosk.current_entry.entry_mark = 0;
    const int key = edit_entry_form(EntryWork::posting_loop);
    if (key == ui::key::esc || key == ui::key::left) {
      clear_open_item_sum();
      return;
    }
    if (key == ui::key::up) {
      show_status_text(line::are_you_sure);
      if (yes_key(ui::read_key()) && delete_last_entry() == 0) {
        const records::JournalRecord offered = vosk.current_entry;
        show_journal_window();
        vosk.current_entry = offered;
      }
      continue;
    }
    if (!totals_take_current_entry(EntryWork::posting_loop)) continue;
    if (post_current_entry() != 0) return;
  }
}

}  // namespace journal
