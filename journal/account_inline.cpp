#include "journal/form_links.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace journal {

// Accounts cannot be created from the form yet: a number that is not in
// the chart is refused with the message of a missing debit or credit
// account.
int create_account_inline(int side) {
  ui::show_message(ui::message(side == 0 ? 35 : 36));
  return -1;
}

// Accounts cannot be edited from the form yet.
int edit_account_inline(int) { return -1; }

}  // namespace journal
