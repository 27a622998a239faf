#include "app/account_sorts.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/company_change.h"
#include "app/failed_call.h"
#include "app/named_message.h"
#include "app/safety_copy.h"
#include "app/unfinished_change.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/drive_paths.h"
#include "console/file_replacement.h"
#include "console/record_file.h"
#include "console/screen.h"
#include "records/account_index_sort.h"
#include "records/account_record.h"
#include "records/record_file.h"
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
  // The sort's box goes: the saved area back under the bar, or the body
  // area cleared under the trial balance's box.
  void close() {
    if (closed_) return;
    closed_ = true;
    if (saved_) saved_->restore();
    saved_.reset();
    if (!v_.progress_bar) ui::clear_work_area();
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
  bool closed_ = false;
};

// The copy made whole under its working name, put on the disk and only
// then named: records 0 to n, the index refreshed from them. A file of
// that name is always the whole chart as it was before the sort.
console::IoResult make_safety_copy(console::RecordFile& accounts, const std::string& path,
                                   records::AccountIndex& index, int n, NumberSortScreen& screen) {
  console::FileReplacement copy(path);
  records::AccountRecord record{};
  for (int j = 0; j <= n; ++j) {
    if (console::IoResult read = records::read_record(accounts, record, j); !read) return read;
    if (console::IoResult written = copy.write(&record, sizeof record); !written) return written;
    index.cells[static_cast<std::size_t>(j)].account_number = record.account_number;
    screen.advance(j);
  }
  const console::ReplaceResult named = copy.commit();
  return named ? console::IoResult{} : named.failure();
}

// Every record from the copy to the first cell of its number in the
// sorted index that no record took yet. A record that cannot be read from
// the copy or written to the accounts file stops the moves: the failure.
console::IoResult move_records_from_copy(console::RecordFile& accounts, const std::string& path,
                                         const records::AccountIndex& index, int n, NumberSortScreen& screen) {
  console::RecordFile temp;
  console::IoResult done = temp.open(path, "rb");
  std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
  records::AccountRecord record{};
  for (int j = 1; j <= n && done; ++j) {
    done = records::read_record(temp, record, j);
    if (!done) break;
    for (int k = 1; k <= n; ++k) {
      if (taken[static_cast<std::size_t>(k)] ||
          index.cells[static_cast<std::size_t>(k)].account_number != record.account_number)
        continue;
      taken[static_cast<std::size_t>(k)] = true;
      done = records::write_record(accounts, record, k);
      break;
    }
    screen.advance(n + j);
  }
  // Only read: its close changes nothing.
  static_cast<void>(temp.close());
  return done;
}

// A sort stopped by `failure`: every record back in its old place (the
// copy at `path` goes with the change), the index with them, and the
// messages say whether they went back. Records that could not go back stay
// in the change file, and the next start puts them back; the copy, named in
// the last message, stays with them.
void put_back_stopped_sort(CompanyChange& change, const console::IoResult& failure, console::RecordFile& accounts,
                           records::AccountIndex& index, int n, const std::string& path, const NumberSortVariant& v) {
  const console::IoResult back = change.undo();
  refill_index(accounts, index, n);
  if (back) {
    show_failed_call(v.write_failure_line, failure);
  } else {
    show_failed_call(v.stopped_line, failure);
    show_failed_call(FailureKind::change_not_put_back, back);
    show_message_naming(v.put_back_failure_line, console::file_name_of(path));
  }
}

}  // namespace

console::IoResult write_state_word(console::RecordFile& accounts, records::AccountFileState state_word) {
  records::AccountFileHeader header{};
  if (console::IoResult read = records::read_record(accounts, header, 0); !read) return read;
  header.state_word = state_word;
  return records::write_record(accounts, header, 0);
}

// The index cells 1 to n refilled from the accounts file as it stands; a
// record that cannot be read leaves the rest as they were.
void refill_index(console::RecordFile& accounts, records::AccountIndex& index, int n) {
  records::AccountRecord record{};
  for (int j = 1; j <= n; ++j) {
    if (!records::read_record(accounts, record, j)) return;
    index.cells[static_cast<std::size_t>(j)].account_number = record.account_number;
  }
}

// The chart as it stands, kept whole in the change that guards it before
// the first record moves (one region, on the disk before the first write).
console::IoResult keep_chart(CompanyChange& change, console::RecordFile& accounts, int n) {
  return change.keep_records(accounts, 0, n, records::kAccountRecordSize);
}

bool sort_accounts_by_number(console::RecordFile& accounts, records::AccountIndex& index, records::SortOrder order,
                             records::AccountFileState state_word, const NumberSortVariant& v) {
  const int n = index.account_slot_count - 1;
  NumberSortScreen screen(v, n);

  // A copy there already holds a chart this sort knows nothing of: it is
  // left as it is, and so is the accounts file.
  if (const auto found = safety_copy_found()) {
    screen.close();
    show_message_naming(v.copy_found_line, *found);
    return false;
  }
  const auto path = safety_copy_path();
  // All or nothing: the chart kept in the change that guards it; the copy
  // is a file the change makes (and a stopped sort removes again).
  CompanyChange change(ChangeKind::account_sort);
  change.guard(accounts);
  if (path) {
    change.creates(*path);
    change.creates(console::replacement_working_path(*path));
  }
  console::IoResult copied;
  if (path) {
    copied = change.begin();
    if (copied) copied = keep_chart(change, accounts, n);
    if (copied) copied = make_safety_copy(accounts, *path, index, n, screen);
  }
  if (!path || !copied) {
    static_cast<void>(change.undo());  // nothing moved: the failure to tell is the copy's
    screen.close();
    show_failed_call(v.create_failure_line, copied);
    return false;
  }
  index.cells[0].account_number = 0;
  const int exchanges = shell_sort_account_index(index, order);

  console::IoResult done = move_records_from_copy(accounts, *path, index, n, screen);
  screen.close();
  // The state word belongs to the sorted order; the sorted file is on the
  // disk before its copy goes, and the copy goes before the change is
  // committed.
  if (done) done = write_state_word(accounts, state_word);
  if (done) done = accounts.sync();
  console::IoResult copy_removed;
  if (done) copy_removed = console::remove_file(*path);
  if (done && !change.commit()) done = change.failure();
  if (!done) {
    put_back_stopped_sort(change, done, accounts, index, n, *path, v);
    return false;
  }
  const int line = v.exchanges_line + (v.exchanges_line_by_order ? order : 0);
  ui::print_at(v.exchanges_x, v.exchanges_y, ui::colour(990), v.exchanges_format, ui::message(line), exchanges);
  if (!copy_removed) show_failed_call(v.delete_failure_line, copy_removed);
  return true;
}

}  // namespace app
