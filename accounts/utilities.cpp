// Item 11: the utilities pick list: the two information boxes, the banner,
// and the two maintenance operations guarded by the operations password.
#include <cstring>
#include <string>

#include "accounts/frame.h"
#include "accounts/operations.h"
#include "accounts/voridi_lines.h"
#include "accounts/voridi_state.h"
#include "app/account_frame.h"
#include "app/failed_call.h"
#include "app/info_boxes.h"
#include "app/operations_password.h"
#include "app/startup.h"
#include "console/console.h"
#include "console/screen.h"
#include "records/account_posting.h"
#include "records/header_counts.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/banner.h"
#include "ui/box.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/pick_list.h"
#include "ui/saved_area.h"
#include "ui/screen_primitives.h"

namespace voridi {

namespace {

constexpr int kMaxAccountCount = 2499;

// The confirmation word, typed without being shown, against the company's
// operations password. The field holds 10 characters, or 31 when the
// password is longer, so that such a password can be typed at all.
[[nodiscard]] bool confirmed() {
  const std::size_t length = records::slot_text(ui::company_record.operations_password).size();
  const char* mask = length > 10 ? "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<" : "<<<<<<<<<<";
  return app::ask_operations_password(1, ui::screen_height - 3, mask).matches;
}

}  // namespace

void zero_account_totals() {
  app::clear_status_band();
  ui::status_line(line::zero_totals_password_prompt);
  console::set_attribute(ui::colour(1010));
  const bool same = confirmed();
  app::clear_status_band();
  console::set_attribute(ui::colour(978));
  if (!same) return;
  // Every account's totals, or none: the chart kept ahead in one stretch.
  ChartChange change(app::ChangeKind::totals_zeroing);
  int stopped = change.begun() && change.keep_records(voridi.files.accounts, 1, slot_count() - 1,
                                                      records::kAccountRecordSize)
                    ? -1
                    : voridi::line::accounts_not_written;
  for (int j = 1; stopped < 0 && j < slot_count(); ++j) {
    // Nothing is written over a record that was not read.
    if (!change.step(read_account(j))) {
      stopped = voridi::line::accounts_damaged;
      break;
    }
    records::reset_movements(voridi.account_buffer, records::PostedTo::account, records::kZeroTotalsReset);
    ui::print_at(ui::screen_width - 4, ui::screen_height - 3, ui::colour(978), "%4d", j);
    if (!change.step(records::write_record(voridi.files.accounts, voridi.account_buffer, j))) stopped = voridi::line::accounts_not_written;
  }
  if (stopped < 0 && !change.commit()) stopped = voridi::line::accounts_not_written;
  if (stopped >= 0) change.stop(stopped);
  ui::status_line(-1);
  console::set_attribute(ui::colour(1010));
}

app::ProgramEnd set_account_count() {
  console::set_attribute(ui::colour(1010));
  app::clear_status_band();
  ui::status_line(line::count_password_prompt);
  const bool same = confirmed();
  console::set_attribute(ui::colour(996));
  app::clear_status_band();
  if (!same) return {};
  records::AccountFileHeader& header = voridi.files.account_header;
  records::AccountFileHeader as_read{};
  for (;;) {
    ui::status_line(line::account_count_prompt);
    ui::set_edit_buffer("");
    if (ui::edit_field(ui::EditStart::recall_on_enter, 1, ui::screen_height - 3, "####") == ui::key::esc) return {};
    const long count = records::parse_long(ui::edit_buffer);
    if (console::IoResult read = records::read_record(voridi.files.accounts, header, 0);
        !read && records::holds_record(voridi.files.accounts, 0, records::kAccountRecordSize)) {
      // Writing a header that was not read would put zeros over its totals.
      app::show_failed_call(voridi::line::accounts_damaged, read);
      return {};
    }
    as_read = header;
    console::ring_bell();
    // A count above the limit is asked again, and so is one above the
    // records the file holds: every program would take that header for a
    // damaged file.
    long file_size = 0;
    if (count > kMaxAccountCount || !voridi.files.accounts.size(file_size) ||
        !records::count_fits_file(count, file_size, records::kAccountRecordSize))
      continue;
    header.account_count = static_cast<std::int16_t>(count);
    break;
  }
  std::memset(&header, 0, 4);
  if (console::IoResult written = records::write_record(voridi.files.accounts, header, 0); !written) {
    app::show_failed_call(voridi::line::accounts_not_written, written);
    // The count stays as the file holds it.
    header = as_read;
    app::clear_status_band();
    return {};
  }
  // The index follows the new count at once; one that cannot be read whole
  // ends the program.
  if (console::IoResult built = records::build_account_index(index(), voridi.files.accounts, header.account_count, false);
      !built)
    return app::fail_start_on(voridi::line::accounts_damaged, built, -1);
  app::clear_status_band();
  return {};
}

app::ProgramEnd account_utilities_menu() {
  const ui::SavedArea saved(45, 6, ui::screen_width - 2, ui::screen_height - 4);
  if (!saved.saved()) return {};
  const int choice =
      ui::pick_list_from_lines(ui::box_shadow, 45, 6, ui::colour(979), 8, voridi.utilities_choice, line::utilities_title);
  voridi.utilities_choice = (choice < 0 || choice == 4 || choice == 7) ? 1 : choice;
  static constexpr app::InfoBoxVariant boxes{line::company_data_title, line::company_data_first_label, false,
                                              line::printer_profile_title, line::printer_first_label};
  app::ProgramEnd end;
  switch (choice) {
    case 1: app::show_company_info(boxes); break;
    case 2: app::show_printer_profile(boxes); break;
    case 3:
      saved.restore();
      ui::show_banner(1, ui::colour(1002));
      return {};
    case 5: zero_account_totals(); break;
    case 6: end = set_account_count(); break;
    default: break;
  }
  saved.restore();
  return end;
}

}  // namespace voridi
