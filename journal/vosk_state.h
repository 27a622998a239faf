// The state of the journal-entry program for its whole run: the open files
// and headers, the function-key texts, the one journal record and the one
// account record that the form, the posting and the panels share, and the
// posting state that ties one entry's sides to their accounts.
#pragma once
#include <array>

#include "app/startup.h"
#include "console/screen.h"
#include "journal/function_keys.h"
#include "records/account_record.h"
#include "records/journal_record.h"
#include "records/packed_date.h"

namespace journal {

// The picker offers slots 0 to 4; the other five are never used.
constexpr int kStoredAmountSlots = 10;
enum StoredAmount : int {
  stored_open_imbalance = 0,  // |debit - credit| of the suspense record
  stored_form_amount = 1,     // the amount in the form when the picker opens
  stored_net_amount = 2,      // amount less VAT
  stored_last_vat = 3,        // the last VAT amount
  stored_vat_sum = 4,         // every VAT amount of the run
};

struct VoskState {
  // Company record file (kept open), accounts and journal files with their
  // headers as read at start, and the VAT table.
  app::ProgramFiles files;
  FunctionKeyLabels fkey_labels{};
  // What the console reported at start (shown by the utilities).
  console::ConsoleInfo console_information{};

  // Record number of the next journal entry: last_index + 1.
  int next_entry_number = 1;
  // The journal header's archive state as read at start; 2 once a
  // correction changed an entry's accounts or a posting failed.
  int archive_state_at_start = 0;

  records::JournalRecord current_entry{};
  records::AccountRecord current_account{};
  records::PackedDate working_date = 0;
  std::array<double, kStoredAmountSlots> stored_amounts{};
  records::PackedDate today_date = 0;
  // Today's month at start; then the month index (month - 1) of the entry
  // that the panel shows or the posting posts.
  int month_index = 0;

  int debit_slot = 0;
  int credit_slot = 0;
  int panel_slot = 0;
  int entry_debit_number = 0;
  int entry_credit_number = 0;
  int pending_prev_debit = 0;
  int pending_prev_credit = 0;
  int redraw_request = 0;
  int last_amount_pick = 0;
  // The entry last chosen in the journal browser, offered at its next
  // prompt (0: none yet).
  int selected_entry = 0;
};

extern VoskState vosk;

}  // namespace journal
