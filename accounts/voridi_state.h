// The state of the chart-of-accounts program for its whole run: its files
// (company record and accounts file kept open, the VAT table read at
// start), the one account record through which every operation reads,
// edits and writes an account, the answer letters and the row layout.
// The account index is app::account_index (cell j = record j).
#pragma once

#include "app/startup.h"
#include "records/account_record.h"

namespace voridi {

struct VoridiState {
  app::ProgramFiles files;
  records::AccountRecord account_buffer{};
  // First characters of message lines 34 and 35.
  char yes_letter = 'Y';
  char no_letter = 'N';
  // The account rows in their detailed layout (totals or linked account)
  // rather than the short one.
  bool detailed_layout = true;
  // The browser's current account (record number; 0 when there is none).
  int current_record = 0;
  // The last choices of the sort and utilities pick lists.
  int sort_choice = 1;
  int utilities_choice = 1;
};

extern VoridiState voridi;

// The account index of the run and its slot count.
records::AccountIndex& index();
int& slot_count();

}  // namespace voridi
