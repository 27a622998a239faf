#include "journal/correction.h"

#include <algorithm>
#include <string_view>

#include "app/operations_password.h"
#include "app/startup.h"
#include "console/screen.h"
#include "journal/account_panel.h"
#include "journal/browser.h"
#include "journal/entry_form.h"
#include "journal/frame.h"
#include "journal/journal_change.h"
#include "journal/journal_line.h"
#include "journal/posting.h"
#include "journal/posting_loop.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "records/account_index.h"
#include "records/account_record.h"
#include "records/company_record.h"
#include "records/journal_record.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace journal {
namespace {

constexpr const char* kPasswordMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";  // 31 places

[[nodiscard]] bool password_accepted() {
  show_status_text(line::operations_password);
  const app::PasswordAnswer answer = app::ask_operations_password(2, ui::screen_height - 7, kPasswordMask);
  if (answer.key == ui::key::esc) return false;
  console::set_attribute(ui::colour(978));
  clear_bottom_panel();
  console::set_attribute(ui::colour(1010));
  return answer.matches;
}

// The slot of an entry's account: 0 for an empty side, -1 when missing.
int slot_of(int account) { return account == 0 ? 0 : records::find_account_slot(app::account_index, account); }

// One entry taken out of its accounts, edited and posted again, as one
// change of the company's files from the first write to the last: a form
// left with Esc puts the files back exactly as they were, and so does the
// next start after a stop at any moment, the form's wait included. False
// when the correction ends: an account of the entry is missing, or a file
// failed.
class EntryCorrection {
 public:
  explicit EntryCorrection(int number) : number_(number) {}

  [[nodiscard]] bool run() {
    records::JournalRecord& entry = vosk.current_entry;
    original_ = entry;
    const std::int32_t old_debit = entry.debit_account;
    const std::int32_t old_credit = entry.credit_account;
    vosk.debit_slot = slot_of(old_debit);
    if (vosk.debit_slot < 0) {
      ui::show_message(ui::message(line::debit_account_not_found));
      return false;
    }
    vosk.credit_slot = slot_of(old_credit);
    if (vosk.credit_slot < 0) {
      ui::show_message(ui::message(line::credit_account_not_found));
      return false;
    }
    old_slots_[0] = vosk.debit_slot;
    old_slots_[1] = vosk.credit_slot;
    old_imbalance_ = vosk.stored_amounts[stored_open_imbalance];

    JournalChange change(app::ChangeKind::correction);
    if (!change.begun() || !change.keep_accounts({0, old_slots_[0], old_slots_[1]}) ||
        !change.keep_entries({0, number_}))
      return failed(change);
    for (int side = 0; side < 2; ++side) {
      if (!change.step(unpost_from_account(side, old_slots_[side], EntryWork::correction))) return failed(change);
      show_posted_account_panel(side, old_slots_[side]);
    }
    if (!change.step(take_amounts_out())) return failed(change);

    // A form left with Esc, or an entry that would take a total beyond
    // what a record keeps (said with the account), books nothing.
    if (edit_entry_form(EntryWork::correction) == ui::key::esc ||
        !totals_take_current_entry(EntryWork::correction)) {
      if (!put_back(change)) return failed(change);
      return true;
    }
    if (!change.step(post_again())) return failed(change);
    if (entry.debit_account != old_debit || entry.credit_account != old_credit) {
      if (!change.step(mark_journal_for_rebuild())) return failed(change);
    }
    if (!change.commit()) return failed(change);
    return true;
  }

 private:
  // The entry on file without amounts and VAT, outside all totals while the
  // form runs; the form starts from its old amounts.
  console::IoResult take_amounts_out() {
    records::JournalRecord& entry = vosk.current_entry;
    if (console::IoResult read = records::read_record(vosk.files.journal, entry, number_); !read) return read;
    original_ = entry;
    entry.amount = entry.debit_side_amount = entry.credit_side_amount = 0;
    entry.vat_amount = entry.vat_rate = 0;
    if (console::IoResult written = records::write_record(vosk.files.journal, entry, number_); !written)
      return written;
    entry.amount = original_.amount;
    entry.debit_side_amount = original_.debit_side_amount;
    entry.credit_side_amount = original_.credit_side_amount;
    return {};
  }

  // The form was abandoned: the change undone, the entry and its accounts'
  // totals as before (and an account the form made or edited with them).
  [[nodiscard]] bool put_back(JournalChange& change) {
    if (!change.undo()) return false;
    restore_program();
    for (int side = 0; side < 2; ++side) show_posted_account_panel(side, old_slots_[side]);
    return true;
  }

  // The form was accepted: the entry as edited, posted to the accounts the
  // form left in both slots.
  console::IoResult post_again() {
    console::set_foreground(ui::colour(1011));
    show_number_on_form_row(number_);
    if (console::IoResult written = records::write_record(vosk.files.journal, vosk.current_entry, number_); !written)
      return written;
    const int slots[2] = {vosk.debit_slot, vosk.credit_slot};
    for (int side = 0; side < 2; ++side) {
      if (console::IoResult posted = post_to_account(side, slots[side], EntryWork::correction); !posted) return posted;
      show_posted_account_panel(side, slots[side]);
    }
    return {};
  }

  // What the program holds of the files, as they are again after an undo:
  // the entry, the open imbalance, the account index (the form may have
  // made an account) and the journal header.
  void restore_program() {
    vosk.current_entry = original_;
    vosk.stored_amounts[stored_open_imbalance] = old_imbalance_;
    records::AccountFileHeader header{};
    if (records::read_record(vosk.files.accounts, header, 0)) {
      vosk.files.account_header = header;
      static_cast<void>(records::build_account_index(app::account_index, vosk.files.accounts, header.account_count,
                                                     true));
    }
    records::JournalFileHeader journal{};
    if (records::read_record(vosk.files.journal, journal, 0)) vosk.files.journal_header = journal;
  }

  [[nodiscard]] bool failed(JournalChange& change) {
    clear_entry_not_posted();
    // A read that failed is said as one: nothing was posted wrongly.
    report_change_failure(change, ReadFailureSaid::as_read);
    restore_program();
    return false;
  }

  const int number_;
  int old_slots_[2] = {0, 0};
  records::JournalRecord original_{};
  double old_imbalance_ = 0;
};

}  // namespace

void correct_entry() {
  console::set_attribute(ui::colour(978));
  clear_journal_window();
  clear_bottom_panel();
  if (!password_accepted()) return;
  for (;;) {
    const int number = browse_journal(BrowserUse::correction);
    if (number < 1) return;
    show_status_text(line::are_you_sure);
    if (!yes_key(ui::read_key())) continue;
    if (!EntryCorrection(number).run()) return;
  }
}

}  // namespace journal
