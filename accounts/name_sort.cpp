#include "accounts/name_sort.h"

#include <cstring>
#include <utility>
#include <vector>

#include "accounts/voridi_lines.h"
#include "app/account_frame.h"
#include "app/account_sorts.h"
#include "app/company_change.h"
#include "app/failed_call.h"
#include "app/named_message.h"
#include "app/safety_copy.h"
#include "console/screen.h"
#include "records/record_blocks.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"

namespace voridi {
namespace {

// The shell sort of the chart by name over records 1 to n, exchanging
// whole records as the sort in the file does; returns the exchanges.
int shell_sort_by_name(std::vector<records::AccountRecord>& chart, int n) {
  int exchanges = 0;
  for (int g = n / 2; g != 0; g /= 2) {
    const int h = 2 * (g / 2) + 1;
    for (int i = 1; i <= n - h; ++i) {
      for (int j = i; j > 0; j -= h) {
        auto& low = chart[static_cast<std::size_t>(j)];
        auto& high = chart[static_cast<std::size_t>(j + h)];
        if (records::slot_text(low.account_name) < records::slot_text(high.account_name)) break;
        std::swap(low, high);
        ++exchanges;
      }
    }
  }
  return exchanges;
}

}  // namespace

bool sort_accounts_by_name(console::RecordFile& accounts, records::AccountIndex& index,
                           records::AccountFileState state_word) {
  const int n = index.account_slot_count - 1;
  int exchanges = 0;
  ui::status_line(-1);
  app::clear_list_band();
  if (const auto found = app::safety_copy_found()) {
    app::show_message_naming(line::sort_copy_found, *found);
    return false;
  }
  ui::draw_box(ui::box_shadow, 20, 10, 60, 14, ui::colour(982), ui::message(line::sorting_by_name));
  ui::print_at(30, 12, ui::colour(977), "%s", ui::message(line::please_wait));
  console::set_attribute(ui::colour(990));

  // All or nothing: the chart kept whole before the first exchange, so
  // that a stop between the two writes of an exchange loses no account.
  app::CompanyChange change(app::ChangeKind::account_sort, {{&accounts}});
  console::IoResult done = change.failure();
  if (done) done = app::keep_chart(change, accounts, n);
  // The chart is read once and sorted in memory, record for record as the
  // exchanges in the file would move them; then each record whose place
  // changed is written once. The change file holds the whole chart, so a
  // stop among these writes is put back as one among the exchanges was.
  std::vector<records::AccountRecord> chart(static_cast<std::size_t>(n) + 1);
  records::RecordScan scan(accounts, records::kAccountRecordSize, n);
  for (int j = 1; j <= n && done; ++j) done = scan.read(chart[static_cast<std::size_t>(j)], j);
  const std::vector<records::AccountRecord> before = chart;
  if (done) exchanges = shell_sort_by_name(chart, n);
  for (int j = 1; j <= n && done; ++j) {
    const auto k = static_cast<std::size_t>(j);
    if (std::memcmp(&chart[k], &before[k], sizeof chart[k]) != 0) done = records::write_record(accounts, chart[k], j);
    index.cells[k].account_number = chart[k].account_number;
  }
  if (done) done = app::write_state_word(accounts, state_word);
  if (done && !change.commit()) done = change.failure();
  if (!done) {
    // Every record back in its place (should that fail, the change file
    // stays and the next start puts them back), and the index with them.
    static_cast<void>(change.undo());
    app::refill_index(accounts, index, n);
  }
  app::clear_list_band();
  if (!done) {
    app::show_failed_call(line::sort_stopped, done);
    return false;
  }
  ui::print_at(ui::screen_width / 2, ui::screen_height - 2, ui::colour(990), "%32s %4d", ui::message(line::name_sort_exchanges),
               exchanges);
  app::clear_list_band();
  return true;
}


}  // namespace voridi
