#include "app/account_sorts.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "app/account_frame.h"
#include "app/named_message.h"
#include "app/safety_copy.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/drive_paths.h"
#include "console/record_file.h"
#include "console/screen.h"
#include "records/account_index_sort.h"
#include "records/account_record.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/progress_bar.h"
#include "ui/saved_area.h"
#include "ui/screen_primitives.h"
#include "ui/work_area.h"

namespace app {

namespace {

// The chart of accounts' message when the name sort stops.
constexpr int kNameSortFailureLine = 146;

NumberSortVariant tresk_number_sort() {
  NumberSortVariant v;
  v.progress_bar = false;
  v.status_line = -1;
  v.title_line = 56;
  v.caption_line = 57;
  v.create_failure_line = 58;
  v.delete_failure_line = 59;
  v.copy_found_line = 90;
  v.write_failure_line = 86;
  v.put_back_failure_line = 91;
  v.exchanges_line = 40;
  v.exchanges_line_by_order = false;
  v.exchanges_format = "%30s %4d";
  v.exchanges_x = 45;
  return v;
}

// The screen of the number sort while it runs.
class NumberSortScreen {
 public:
  NumberSortScreen(const NumberSortVariant& v, int n) : v_(v), n_(n) {
    if (v_.progress_bar) {
      ui::status_line(v_.status_line);
      saved_.emplace(10, 10, 72, 17);
      bar(0);
    } else {
      ui::clear_work_area();
      ui::draw_box(ui::box_shadow, 20, 10, 60, 16, ui::colour(982), ui::message(v_.title_line));
      ui::print_at(30, 13, ui::colour(977) | 0x80, "%s", ui::message(v_.caption_line));
    }
  }
  // Work done so far: 1 to 2 x n.
  void advance(int done) {
    if (v_.progress_bar && done > 0) bar(done);
  }
  void close() {
    if (saved_) saved_->restore();
    saved_.reset();
  }

 private:
  void bar(int current) {
    const int attr = ui::colour(current == 0 ? 1002 : 999);
    // The box holds any message line as its title, and the range 1 to 2n is
    // never empty, so the bar is always drawn.
    static_cast<void>(ui::progress_bar(ui::box_shadow, 10, 10, 70, 16, attr, ui::message(v_.title_line),
                                       ui::message(v_.caption_line), 1, 2L * n_, current));
  }
  const NumberSortVariant& v_;
  int n_;
  std::optional<ui::SavedArea> saved_;
};

console::IoResult write_state_word(console::RecordFile& accounts, records::AccountFileState state_word) {
  records::AccountFileHeader header{};
  if (console::IoResult read = records::read_record(accounts, header, 0); !read) return read;
  header.state_word = state_word;
  return records::write_record(accounts, header, 0);
}

// One record read from a file and written to another (or the same) one.
console::IoResult move_record(console::RecordFile& from, int from_index, console::RecordFile& to, int to_index,
                              records::AccountRecord& record) {
  if (console::IoResult read = records::read_record(from, record, from_index); !read) return read;
  return records::write_record(to, record, to_index);
}

// Records 1 to n of the copy written back to their own places, and the
// index cells refilled from them, up to the first record that cannot be
// moved; then the header, with the state word it had before the sort,
// whatever became of the records; then the accounts file put on the disk.
// The first failure, when the chart is not as it was before the sort.
console::IoResult put_back_from_copy(console::RecordFile& accounts, console::RecordFile& copy,
                                     records::AccountIndex& index, int n) {
  records::AccountRecord record{};
  console::IoResult records_back;
  for (int j = 1; j <= n && records_back; ++j) {
    records_back = move_record(copy, j, accounts, j, record);
    if (records_back) index.cells[static_cast<std::size_t>(j)].account_number = record.account_number;
  }
  console::IoResult header_back = move_record(copy, 0, accounts, 0, record);
  if (!records_back || !header_back) return console::first_failure(std::move(records_back), std::move(header_back));
  return accounts.sync();
}

// The copy made and put on the disk, with its name, before any record of
// the accounts file moves: records 0 to n, the index refreshed from them.
console::IoResult make_safety_copy(console::RecordFile& accounts, console::RecordFile& copy, const std::string& path,
                                   records::AccountIndex& index, int n, NumberSortScreen& screen) {
  if (console::IoResult opened = copy.open(path, "wb+"); !opened) return opened;
  records::AccountRecord record{};
  for (int j = 0; j <= n; ++j) {
    if (console::IoResult moved = move_record(accounts, j, copy, j, record); !moved) return moved;
    index.cells[static_cast<std::size_t>(j)].account_number = record.account_number;
    screen.advance(j);
  }
  if (console::IoResult synced = copy.sync(); !synced) return synced;
  return console::sync_directory_of(path);
}

}  // namespace

const NumberSortVariant& number_sort_variant(ui::Program program) {
  static const NumberSortVariant chart_of_accounts{};
  static const NumberSortVariant trial_balance = tresk_number_sort();
  return program == ui::Program::tresk ? trial_balance : chart_of_accounts;
}

void sort_accounts_by_number(console::RecordFile& accounts, records::AccountIndex& index, int order,
                             records::AccountFileState state_word, const NumberSortVariant& v) {
  const int n = index.account_slot_count - 1;
  NumberSortScreen screen(v, n);

  // A copy there already holds a chart this sort knows nothing of: it is
  // left as it is, and so is the accounts file.
  if (const auto found = safety_copy_found()) {
    screen.close();
    show_message_naming(v.copy_found_line, *found);
    return;
  }
  const auto path = safety_copy_path();
  console::RecordFile temp;
  // The copy: every record out to the temporary file, the index refreshed
  // from the file. Nothing in the accounts file changes before it is whole
  // and on the disk.
  if (!path || !make_safety_copy(accounts, temp, *path, index, n, screen)) {
    if (temp.is_open()) {
      static_cast<void>(temp.close());
      static_cast<void>(console::remove_file(*path));
    }
    screen.close();
    ui::show_message(ui::message(v.create_failure_line));
    return;
  }
  index.cells[0].account_number = 0;
  const int exchanges = shell_sort_account_index(index, order);

  // Every record to the first cell of its number that no record took yet.
  // A record that cannot be read from the copy or written to the accounts
  // file stops the sort.
  std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
  records::AccountRecord record{};
  bool whole = true;
  for (int j = 1; j <= n && whole; ++j) {
    if (!records::read_record(temp, record, j)) {
      whole = false;
      break;
    }
    for (int k = 1; k <= n; ++k) {
      if (taken[static_cast<std::size_t>(k)] ||
          index.cells[static_cast<std::size_t>(k)].account_number != record.account_number)
        continue;
      taken[static_cast<std::size_t>(k)] = true;
      whole = records::write_record(accounts, record, k).ok();
      break;
    }
    screen.advance(n + j);
  }
  screen.close();
  // The state word belongs to the sorted order: without it the records go
  // back too; and the sorted file is on the disk before its copy goes.
  if (!whole || !write_state_word(accounts, state_word) || !accounts.sync()) {
    // The records go back to their old places from the copy, which is
    // kept; the header keeps its state word, or gets it back where it was
    // written before the sync failed. The message names the copy and says
    // whether the chart is as before or needs it.
    const bool put_back = put_back_from_copy(accounts, temp, index, n).ok();
    // The copy was written whole and synced before the sort began: what
    // its close says changes nothing of it.
    static_cast<void>(temp.close());
    if (!v.progress_bar) ui::clear_work_area();
    show_message_naming(put_back ? v.write_failure_line : v.put_back_failure_line, console::file_name_of(*path));
    return;
  }

  const int line = v.exchanges_line + (v.exchanges_line_by_order ? order : 0);
  ui::print_at(v.exchanges_x, v.exchanges_y, ui::colour(990), v.exchanges_format, ui::message(line), exchanges);
  if (!v.progress_bar) ui::clear_work_area();
  if (!temp.close() || !console::remove_file(*path)) ui::show_message(ui::message(v.delete_failure_line));
}

void sort_accounts_by_name(console::RecordFile& accounts, records::AccountIndex& index,
                           records::AccountFileState state_word) {
  const int n = index.account_slot_count - 1;
  int exchanges = 0;
  ui::status_line(-1);
  clear_list_band();
  ui::draw_box(ui::box_shadow, 20, 10, 60, 14, ui::colour(982), ui::message(64));
  ui::print_at(30, 12, ui::colour(977), "%s", ui::message(61));
  console::set_attribute(ui::colour(990));

  records::AccountRecord low{};
  records::AccountRecord high{};
  bool failed = false;
  for (int g = n / 2; g != 0 && !failed; g /= 2) {
    const int h = 2 * (g / 2) + 1;
    for (int i = 1; i <= n - h && !failed; ++i) {
      int j = i;
      do {
        if (!records::read_record(accounts, low, j) || !records::read_record(accounts, high, j + h)) {
          failed = true;
          break;
        }
        if (records::slot_text(low.account_name) < records::slot_text(high.account_name)) break;
        swap_bytes(&low, &high, sizeof low);
        if (!records::write_record(accounts, low, j)) {
          failed = true;
          break;
        }
        if (!records::write_record(accounts, high, j + h)) {
          // Record j + h is in both places: j gets its own record back
          // (should that fail too, the sort's message tells of a file
          // error all the same).
          static_cast<void>(records::write_record(accounts, high, j));
          failed = true;
          break;
        }
        ++exchanges;
        j -= h;
      } while (j > 0);
    }
  }
  // The index refilled from the file; a record that cannot be read back
  // leaves the index behind the file, and the sort says it stopped.
  for (int j = 1; j <= n; ++j) {
    if (!records::read_record(accounts, low, j)) {
      failed = true;
      break;
    }
    index.cells[static_cast<std::size_t>(j)].account_number = low.account_number;
  }
  if (failed || !write_state_word(accounts, state_word)) {
    // Records moved: the chart is no longer taken as sorted (should even
    // that fail, the message below still says the sort stopped).
    if (failed && exchanges > 0)
      static_cast<void>(write_state_word(accounts, records::AccountFileState::accounts_added_or_removed));
    clear_list_band();
    ui::show_message(ui::message(kNameSortFailureLine));
    return;
  }
  ui::print_at(ui::screen_width / 2, ui::screen_height - 2, ui::colour(990), "%32s %4d", ui::message(40), exchanges);
  clear_list_band();
}

}  // namespace app
