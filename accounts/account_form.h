// The account form: one input row (H - 5) on which an account is typed
// when it is appended (menu_current 1) or edited from the browser
// (menu_current 3). It works on the account buffer and returns with the
// edited record there; the caller writes it.
#pragma once

namespace voridi {

// 27 when abandoned with Esc, 0 when completed.
[[nodiscard]] int edit_account_form();

// Zeroes every field of the account buffer except the number, the linked
// account and the name, which the next account is offered.
void clear_account_record();

}  // namespace voridi
