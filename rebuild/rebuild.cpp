/*
 * Rebuilds the accounts from the journal in two phases. run_rebuild reads the journal's header and
 * size and the account records of every index slot. plan_rebuild then checks and plans every entry
 * while a progress bar advances. A faulty entry stops the rebuild before anything is written and
 * is shown by show_entry_fault; otherwise write_changes writes the plan. After a successful write,
 * the program's account header and next entry number follow the rebuilt data.
 * rebuild_accounts_from_journal turns running out of memory into a message, and it puts back the
 * screen under the bar only on success.
 */
#include "rebuild/rebuild.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "app/failed_call.h"
#include "console/screen.h"
#include "rebuild/fespo_lines.h"
#include "rebuild/fespo_program.h"
#include "rebuild/rebuild_boxes.h"
#include "rebuild/rebuild_files.h"
#include "rebuild/rebuild_pass.h"
#include "records/company_files.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/box.h"
#include "ui/progress_bar.h"
#include "ui/saved_area.h"

namespace fespo {

namespace {

// The progress bar of the rebuild over accounts + 2 x entries records.
class RebuildProgress {
 public:
  // For example, 100 account slots and 50 entries give a bar over 1 to 200.
  RebuildProgress(long accounts, long entries) : max_(accounts + 2 * entries) {
    // The bar only shows how far the rebuild is: one that has no range to
    // show is left out, and the rebuild goes on.
    static_cast<void>(ui::progress_bar(ui::box_shadow, 10, 10, 70, 16, ui::colour(1002), ui::message(line::maintenance_running),
                                       ui::message(line::rebuild_please_wait), 1, max_, 0));
  }
  // A count of zero or less draws nothing, so the bar keeps its starting state.
  void show(long handled) const {
    if (handled > 0)
      static_cast<void>(ui::progress_bar(ui::box_shadow, 10, 10, 70, 16, ui::colour(999), "", "", 1, max_, handled));
  }

 private:
  long max_;
};

void show_entry_fault(const EntryCheck& check) {
  const records::JournalRecord& entry = check.entry;
  char text[40];
  switch (check.fault) {
    case EntryFault::equal_accounts:
      std::snprintf(text, sizeof text, "%ld = %ld", static_cast<long>(entry.debit_account),
                    static_cast<long>(entry.credit_account));
      show_stop_box(line::debit_and_credit_same, line::both_sides_one_account, text, 30, check.record,
                    line::nothing_changed);
      break;
    case EntryFault::debit_account_missing:
      std::snprintf(text, sizeof text, "%ld", static_cast<long>(entry.debit_account));
      show_stop_box(line::account_missing_or_amount_odd, line::debit_account_amounts, text, 35, check.record,
                    line::press_a_key);
      break;
    case EntryFault::credit_account_missing:
      std::snprintf(text, sizeof text, "%ld", static_cast<long>(entry.credit_account));
      show_stop_box(line::account_missing_or_amount_odd, line::credit_account, text, 35, check.record,
                    line::press_a_key);
      break;
    case EntryFault::total_too_large:
      std::snprintf(text, sizeof text, "%ld", static_cast<long>(check.account));
      show_stop_box(line::total_too_large, line::total_passes_limit, text, 35, check.record, line::nothing_changed);
      break;
    case EntryFault::unreadable:
      // The same stop box as the other faults, but with no middle text.
      show_stop_box(73, 74, "", 35, check.record, 69);
      break;
    case EntryFault::read_error:
      // A failed read is shown as a failed call with its result, not as a stop box.
      app::show_failed_call(fespo::line::journal_unreadable, check.read);
      break;
    case EntryFault::none:
      break;
  }
}

// under_progress: the screen under the progress bar.
[[nodiscard]] int run_rebuild(FespoProgram& fespo, const ui::SavedArea& under_progress) {
  records::JournalFileHeader header_before{};
  if (const console::IoResult read = records::read_record(fespo.files.journal, header_before, 0); !read) {
    app::show_failed_call(fespo::line::journal_unreadable, read);
    return -1;
  }
  // As in the loaders, a negative last_index counts as 0.
  const int last_index = header_before.last_index > 0 ? header_before.last_index : 0;
  long journal_bytes = 0;
  if (const console::IoResult sized = fespo.files.journal.size(journal_bytes); !sized) {
    app::show_failed_call(fespo::line::journal_unreadable, sized);
    return -1;
  }
  // Counts the whole entry records after the header, for plan_rebuild to compare against
  // last_index.
  const long entries_in_file = journal_bytes / records::kJournalRecordSize - 1;

  std::vector<records::AccountRecord> accounts;
  const int slot_count = app::account_index.account_slot_count;
  // Reads slot_count records from the start of the file, so accounts[0] is the file's header
  // record; a file that is too short is a failure.
  if (const console::IoResult read = read_accounts(fespo.files.accounts, slot_count, accounts); !read) {
    app::show_failed_call(fespo::line::accounts_unreadable, read);
    return -1;
  }

  const RebuildProgress progress(slot_count, last_index);

  // Every entry is checked before anything is written.
  RebuildPlan plan;
  // The warning callback draws over the area under the bar, and each entry's checks are finished
  // before write_changes runs.
  const EntryCheck check = plan_rebuild(
      accounts, last_index, entries_in_file,
      [&](long first, long count, records::JournalRecord* into, long& got) {
        return read_entries(fespo.files.journal, first, count, into, got);
      },
      AccountSlots(app::account_index),
      [&](const records::JournalRecord& entry, int number) { show_currency_warning(entry, number, under_progress); },
      [&](long handled) { progress.show(handled); }, plan);
  if (check.fault != EntryFault::none) {
    show_entry_fault(check);
    return -1;
  }
  // The bar is filled to its end before writing, however far plan_rebuild reported.
  progress.show(static_cast<long>(slot_count) + 2L * last_index);
  if (const console::IoResult written = write_changes(fespo, accounts, plan, header_before); !written) {
    app::show_failed_call(fespo::line::write_failed_rebuild_again, written);
    return -1;
  }
  // Keeps the program's account header equal to record 0 as the rebuild left it in memory.
  std::memcpy(&fespo.files.account_header, &accounts[0], sizeof fespo.files.account_header);
  // plan.last_index can differ from the header's value read earlier, because the plan may move
  // entries.
  fespo.next_entry_number = plan.last_index + 1;
  return 0;
}

}  // namespace

int rebuild_accounts_from_journal() {
  ui::status_line(line::maintenance_running);
  const ui::SavedArea area(10, 10, 72, 17);
  int result = -1;
  try {
    result = run_rebuild(program(), area);
  } catch (const std::bad_alloc&) {
    ui::show_message(ui::message(fespo::line::no_memory));
    return -1;
  }
  // On failure the saved area is not put back.
  if (result == 0) area.restore();
  return result;
}

}  // namespace fespo
