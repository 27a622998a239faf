// Pieces that the statement and the ledger-card runs share: the list
// window, the account row with its year totals, the pause at the end of a
// screen page and the zeroing of the running sums.
#pragma once

#include "statements/shared/statement_form.h"

namespace statements {

// The text window of the listed rows: rows 5 to H - 4, full width.
void set_list_window();
// The height of that window.
int list_window_rows();

// The account in the account-record buffer with its year totals (or, for
// statement_account 0, the text for the entries with an empty side).
void show_account_row(const AccountRowForm& row);

// The pause at the end of a screen page: the full-screen window, the pause
// prompt and a key. False for Esc; otherwise the list window is set again,
// cleared where `clear` says so, else with the cursor below the rows
// already shown.
[[nodiscard]] bool screen_page_pause(bool clear);

// The statement's count and its four running sums back to 0.
void clear_statement_sums();

// True when `count` is a whole multiple of `page_size` (the test is made
// in floating point, as the pause rule has it).
bool fills_page(int count, int page_size);

// Up or Left: back to the question before.
bool is_back_key(int key);
// A letter key upper-cased (a to z), any other key as it is.
int upper_key(int key);

}  // namespace statements
