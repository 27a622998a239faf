// The account form: one input row (H - 5) on which an account is typed
// when it is appended (menu item 1) or edited from the browser (menu item
// 3). It works on the account buffer and returns with the edited record
// there; the caller writes it.
#pragma once

namespace voridi {

// A new account typed from an empty number, or the buffer's account
// edited: its fields offered, its totals kept once it has any.
enum class FormUse { appending, editing };

// 27 when abandoned with Esc, 0 when completed.
[[nodiscard]] int edit_account_form(FormUse use);

// Zeroes every field of the account buffer except the number, the linked
// account and the name, which the next account is offered.
void clear_account_record();

}  // namespace voridi
