// Appending accounts: the last fifteen accounts above the input row, the
// account form, and each completed account written as the next record.
#include "accounts/account_form.h"
#include "accounts/account_rows.h"
#include "accounts/frame.h"
#include "accounts/operations.h"
#include "accounts/voridi_lines.h"
#include "accounts/voridi_state.h"
#include "app/account_frame.h"
#include "console/screen.h"
#include "records/account_index.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace voridi {

namespace {

void blank_input_row() {
  console::go_to(1, ui::screen_height - 5);
  console::set_attribute(ui::colour(978));
  ui::put_spaces(ui::screen_width);
}

}  // namespace

void append_accounts() {
  voridi.detailed_layout = true;
  app::clear_list_band();
  const int last_row = ui::screen_height - 6;
  for (int row = 5; row <= last_row; ++row)
    show_record_row(slot_count() - 1 - (last_row - row), row, ui::colour(1010));

  for (;;) {
    if (slot_count() >= records::kAccountIndexCells) {
      ui::show_message(ui::message(line::file_full));
      return;
    }
    clear_account_record();
    app::clear_status_band();
    blank_input_row();
    if (edit_account_form(FormUse::appending) == 27) return;

    const int record = slot_count();
    ui::print_at(ui::screen_width - 3, ui::screen_height - 5, ui::colour(978), "%4d", record);
    ui::status_line(-1);
    // The account and the header's count that makes it part of the chart,
    // all or nothing: a failure puts the file back as it was, says so, and
    // appending stops.
    ChartChange change(app::ChangeKind::account_form);
    if (!change.begun() || !change.step(records::write_record(voridi.files.accounts, voridi.account_buffer, record))) {
      change.stop(voridi::line::accounts_not_written);
      return;
    }
    ++slot_count();
    console::IoResult header_failure;
    const int header_failed = write_accounts_header(header_failure);
    static_cast<void>(change.step(header_failure));
    if (header_failed >= 0 || !change.commit()) {
      --slot_count();
      change.stop(header_failed >= 0 ? header_failed : voridi::line::accounts_not_written);
      return;
    }
    index().cells[static_cast<std::size_t>(record)].account_number = voridi.account_buffer.account_number;
    // The next form starts from the account as written; the buffer holds
    // it already, whatever a read back says.
    const records::AccountRecord written = voridi.account_buffer;
    if (!read_account(record)) voridi.account_buffer = written;

    ui::scroll_area_line(0, 1, 1, 5, ui::screen_width, ui::screen_height - 5, 0);
    blank_input_row();
  }
}

}  // namespace voridi
