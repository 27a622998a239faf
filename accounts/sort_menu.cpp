// Item 7: the sort pick list and the three sorts of the accounts file.
#include "accounts/name_sort.h"
#include "accounts/operations.h"
#include "accounts/voridi_lines.h"
#include "accounts/voridi_state.h"
#include "app/account_frame.h"
#include "app/account_sorts.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/messages.h"
#include "ui/pick_list.h"
#include "ui/saved_area.h"

namespace voridi {
namespace {

// The number sort: a status prompt and a progress bar.
app::NumberSortVariant number_sort() {
  app::NumberSortVariant v;
  v.status_line = line::sorting_the_accounts;
  v.title_line = line::sorting_the_accounts;
  v.caption_line = line::please_wait;
  v.create_failure_line = line::sort_copy_not_created;
  v.delete_failure_line = line::sort_copy_not_deleted;
  v.copy_found_line = line::sort_copy_found;
  v.write_failure_line = line::sort_put_back;
  v.stopped_line = line::sort_stopped;
  v.put_back_failure_line = line::sort_not_put_back;
  v.exchanges_line = line::sort_exchanges;
  return v;
}

}  // namespace

void sort_menu() {
  ui::status_line(-1);
  app::clear_list_band();
  const ui::SavedArea saved(25, 7, 60, 13);
  const int choice = ui::pick_list_from_lines(ui::box_shadow, 25, 7, ui::colour(1002), 4, voridi.sort_choice, line::sort_title);
  if (choice < 0) return;
  voridi.sort_choice = choice;
  saved.restore();
  console::RecordFile& file = voridi.files.accounts;
  // The header says which program sorted the file last (Tresk sorts it
  // again by number text unless its own state stands there).
  const records::AccountFileState state_word = records::AccountFileState::sorted_by_accounts_program;
  if (choice == 1 || choice == 2) {
    const records::SortOrder order = choice == 1 ? records::order_as_text : records::order_as_number;
    // Each sort has said what came of it.
    static const app::NumberSortVariant variant = number_sort();
    static_cast<void>(app::sort_accounts_by_number(file, index(), order, state_word, variant));
  } else {
    static_cast<void>(sort_accounts_by_name(file, index(), state_word));
  }
}

}  // namespace voridi
