#include "closing/closing_run.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "app/account_frame.h"
#include "app/account_sorts.h"
#include "app/company_change.h"
#include "app/failed_call.h"
#include "app/journal_record_line.h"
#include "closing/closing_frame.h"
#include "app/named_message.h"
#include "app/safety_copy.h"
#include "app/startup.h"
#include "app/unfinished_change.h"
#include "closing/darvik_lines.h"
#include "closing/darvik_program.h"
#include "closing/new_company_files.h"
#include "console/directory_changes.h"
#include "console/drive_paths.h"
#include "console/file_replacement.h"
#include "console/record_file.h"
#include "console/screen.h"
#include "records/company_files.h"
#include "records/record_file.h"
#include "records/vat_table.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/progress_bar.h"

namespace darvik {

namespace {

constexpr int kNoMessage = -1;

records::AccountIndexEntry& cell(int j) { return app::account_index.cells[static_cast<std::size_t>(j)]; }

class ClosingRun {
 public:
  explicit ClosingRun(const ClosingChoice& choice)
      : choice_(choice),
        target_(std::string(1, choice.drive) + ":", choice.number),
        n_(app::account_index.account_slot_count - 1) {}

  // The closing's steps; the program's end when it cannot go on.
  app::ProgramEnd run() {
    write_new_company();
    return end_;
  }

 private:
  void write_new_company() {
    ui::status_line(-1);
    progress(0);
    // A copy there already may be the only whole copy of a chart a sort
    // left; it is named and left as it is (the change below would take it
    // for its own).
    if (const auto found = app::safety_copy_found()) {
      app::show_message_naming(line::copy_found, *found);
      return;
    }
    if (!figures_fit()) return;
    if (!begin_changes()) return;
    if (!make_temporary_copy()) return;
    // The current accounts file was only read; reload_company opens it
    // again, so a failure to close it changes nothing.
    static_cast<void>(p_.files.accounts.close());
    if (!write_company_record()) return;
    cell(0).account_number = 0;
    sort_account_index_by_text();
    if (!write_accounts_file()) return;
    app::clear_status_band();
    console::set_window(2, 5, ui::screen_width - 1, ui::screen_height - 5);
    if (!write_journal_file()) return;
    console::reset_window();
    if (!finish_new_file(accounts_, line::accounts_not_created) ||
        !finish_new_file(journal_, line::journal_not_created) || !write_vat_table())
      return;
    // Every new file is on the disk: from here on a stop leaves the names
    // to the next start on the new company, which finishes them.
    if (!target_change_.decide()) {
      static_cast<void>(fail(line::company_not_created));
      return;
    }
    const CommitResult committed = target_.commit();
    if (!committed) {
      // The change takes back whatever the commit's own way back left; only
      // when even that fails are the names where the files stand told.
      static_cast<void>(abandon({app::failed_call_text(line::file_not_replaced, committed.failure)},
                                not_replaced_messages(committed)));
      end_ = app::ProgramEnd::with_status(0);
      return;
    }
    // The new company stands whole: a change file that cannot go is said
    // (the next start finds nothing left to finish but itself).
    const console::IoResult target_gone = target_change_.commit() ? console::IoResult{} : target_change_.failure();
    if (committed.left_files_aside || !target_gone) app::show_failed_call(line::temporary_not_deleted, target_gone);
    end_ = reload_company();
  }

  // Every figure the new year books can be kept to the cent: each
  // account's balance carried forward and the result, also once it is in
  // the result account's totals. False, before anything is written, after
  // the message naming the first account that cannot be booked (or a
  // record that cannot be read).
  [[nodiscard]] bool figures_fit() {
    for (int j = 1; j <= n_; ++j) {
      if (const console::IoResult read = records::read_record(p_.files.accounts, p_.account, j); !read) {
        show_accounts_read_failure(read);
        return false;
      }
      const std::int32_t number = p_.account.account_number;
      carry_balance_forward(p_.account, in_profit_and_loss(ui::company_record, number));
      const bool fits = keeps_new_year_figures(p_.account) &&
                        (number != choice_.result_account || keeps_result(p_.account, choice_.sums));
      if (!fits) {
        app::show_message_naming(line::balance_too_large, std::to_string(number));
        return false;
      }
    }
    return true;
  }

  // The closing's two changes, both made before its first file: the
  // current company's (its copy of the chart, "MASTMP.", is a file the
  // change makes; it ends once the copy is gone) and the new company's, on
  // the target drive (its working files, and the renames that put them in
  // place). A stop before the new files are all on the disk is undone by
  // the next start of either company; one after it is finished by the next
  // start of the new one.
  [[nodiscard]] bool begin_changes() {
    const std::string copy = temporary_path();
    source_change_.creates(copy);
    source_change_.creates(console::replacement_working_path(copy));
    for (NewFile which : {NewFile::company, NewFile::accounts, NewFile::journal, NewFile::vat_table}) {
      const auto working = target_.working_path(which);
      const auto final_name = target_.final_path(which);
      const auto aside = target_.aside_path(which);
      if (!working || !final_name || !aside) return abandon(line::company_not_created);
      target_change_.creates(*working);
      target_change_.replaces(*final_name, *working, *aside);
    }
    if (!source_change_.begin()) return abandon(line::temporary_not_created);
    if (const console::IoResult begun = target_change_.begin(); !begun) {
      // A name held by a file put aside by an earlier closing is named: it
      // may hold the only copy of a company.
      return abandon(begun.call() == console::IoCall::rename ? line::file_not_replaced : line::company_not_created, begun);
    }
    return true;
  }

  // A file of the new company that cannot be written: the message, every
  // working file and the temporary copy removed, and the program is to end
  // (run returns the end with the exit code). Always false, for the step
  // that failed to return.
  [[nodiscard]] bool fail(int line, int exit_code = 0) {
    return fail(line != kNoMessage ? ui::message(line) : "", exit_code);
  }
  // The same for a failed file call: the line with the file and the reason.
  [[nodiscard]] bool fail(int line, const console::IoResult& failure) {
    return fail(app::failed_call_text(line, failure));
  }
  [[nodiscard]] bool fail(const std::string& message, int exit_code = 0) {
    return fail(std::vector<std::string>{message}, exit_code);
  }
  [[nodiscard]] bool fail(const std::vector<std::string>& messages, int exit_code = 0) {
    static_cast<void>(abandon(messages));
    end_ = app::ProgramEnd::with_status(exit_code);
    return false;
  }

  // The closing left with nothing of it kept: the working files go
  // whatever their close says, then both changes are undone (whatever is
  // left of them), and only then is anything said: `messages`, or, when the
  // new company's files could not all be put back, `not_back`. Always
  // false.
  [[nodiscard]] bool abandon(const std::vector<std::string>& messages, const std::vector<std::string>& not_back = {}) {
    console::reset_window();  // the messages stand on the bottom row of the screen
    static_cast<void>(accounts_.close());
    static_cast<void>(journal_.close());
    target_.discard();
    remove_temporary_copy();
    const console::IoResult target_back = target_change_.undo();
    const console::IoResult source_back = source_change_.undo();
    for (const std::string& message : !target_back && !not_back.empty() ? not_back : messages)
      if (!message.empty()) ui::show_whole_message(message);
    if (!target_back) app::show_failed_call(app::FailureKind::change_not_put_back, target_back);
    if (!source_back) app::show_failed_call(app::FailureKind::change_not_put_back, source_back);
    return false;
  }
  [[nodiscard]] bool abandon(int line) { return abandon({line != kNoMessage ? ui::message(line) : ""}); }
  [[nodiscard]] bool abandon(int line, const console::IoResult& failure) {
    return abandon({app::failed_call_text(line, failure)});
  }

  // The company that could not be replaced; and where its way back
  // failed too, the names that hold files of the new company and the
  // names that hold the replaced company's files.
  static std::vector<std::string> not_replaced_messages(const CommitResult& committed) {
    std::vector<std::string> messages = {app::failed_call_text(line::file_not_replaced, committed.failure)};
    for (const auto& more : {app::messages_naming(line::new_files_left, committed.new_files_left),
                             app::messages_naming(line::replaced_files_aside, committed.replaced_files_aside)})
      messages.insert(messages.end(), more.begin(), more.end());
    return messages;
  }

  void progress(long done) {
    // The bar only shows how far the closing is: one that has no range to
    // show is left out, and the closing goes on.
    static_cast<void>(ui::progress_bar(ui::box_shadow, 10, 10, 70, 16, ui::colour(done == 0 ? 1002 : 999),
                                       ui::message(line::closing_the_year), "", 1, 3L * n_, done));
  }
  void advance() { progress(++done_); }

  // "MASTMP." + the current company number in the current directory.
  std::string temporary_path() const { return app::safety_copy_path().value_or("MASTMP."); }

  // After a failure that is being reported: the copy holds nothing the
  // current company lacks, so what its close and removal say adds nothing.
  void remove_temporary_copy() {
    if (!temporary_made_) return;
    static_cast<void>(temporary_.close());
    static_cast<void>(console::remove_file(temporary_path()));
    temporary_made_ = false;
  }

  // Step 1: records 0 to n of the current accounts file copied, the index
  // cells refreshed with their numbers. False after the message: a record
  // of the current accounts file that cannot be read is named, a copy that
  // cannot be made leaves the closing with nothing written, and so does a
  // file of the copy's name that stands there already (the copy a sort
  // that stopped kept: it is named and left as it is).
  // The copy is written under its working name and takes its name only
  // once whole and on the disk, as the sort's: a file of that name is
  // always the whole chart.
  [[nodiscard]] bool make_temporary_copy() {
    {
      console::FileReplacement copy(temporary_path());
      for (int j = 0; j <= n_; ++j) {
        if (const console::IoResult read = records::read_record(p_.files.accounts, p_.account, j); !read) {
          static_cast<void>(abandon(kNoMessage));
          show_accounts_read_failure(read);
          return false;
        }
        if (const console::IoResult written = copy.write(&p_.account, sizeof p_.account); !written)
          return abandon(line::temporary_not_created, written);
        cell(j).account_number = p_.account.account_number;
        if (j > 0) advance();
      }
      if (const console::ReplaceResult made = copy.commit(); !made)
        return abandon(line::temporary_not_created, made.failure());
    }
    temporary_made_ = true;
    if (const console::IoResult opened = temporary_.open(temporary_path(), "rb"); !opened)
      return abandon(line::temporary_not_created, opened);
    return true;
  }

  // The last write of a new file done: on the disk and closed.
  [[nodiscard]] bool finish_new_file(console::RecordFile& file, int line) {
    return step(NewCompanyFiles::finish(file), line);
  }

  [[nodiscard]] bool write_company_record() {
    console::RecordFile file;
    console::IoResult made = target_.create(NewFile::company, file);
    if (made) made = records::write_record(file, &ui::company_record, 0, records::kCompanyRecordSize);
    if (made) made = NewCompanyFiles::finish(file);
    return step(made, line::company_not_created);
  }

  // A step of the run: true when it did what was asked, else fail() with
  // the line, the file and the reason.
  [[nodiscard]] bool step(const console::IoResult& done, int line) { return done || fail(line, done); }

  [[nodiscard]] bool read_temporary(int j) {
    return step(records::read_record(temporary_, p_.account, j), line::accounts_not_created);
  }
  [[nodiscard]] bool write_account(int j) {
    return step(records::write_record(accounts_, p_.account, j), line::accounts_not_created);
  }
  [[nodiscard]] bool read_account(int j) {
    return step(records::read_record(accounts_, p_.account, j), line::accounts_not_created);
  }
  [[nodiscard]] bool write_entry(const records::JournalRecord& entry, int e) {
    return step(records::write_record(journal_, entry, e), line::journal_not_created);
  }

  // Steps 4 to 7: the accounts in the text order of their numbers, each
  // with its balance carried forward; the header with state 8.
  [[nodiscard]] bool write_accounts_file() {
    if (!step(target_.create(NewFile::accounts, accounts_), line::accounts_not_created)) return false;
    for (int j = 0; j <= n_; ++j) {
      if (!read_temporary(j) || !write_account(j)) return false;
      if (j > 0) advance();
    }
    // The places of each number in the sorted index, in order: a number
    // that stands twice gets both of its places.
    std::map<std::int32_t, std::pair<std::vector<int>, std::size_t>> places;
    for (int s = 1; s <= n_; ++s) places[cell(s).account_number].first.push_back(s);
    for (int j = 1; j <= n_; ++j) {
      if (!read_temporary(j)) return false;
      auto& [cells, used] = places[p_.account.account_number];
      carry_balance_forward(p_.account, in_profit_and_loss(ui::company_record, p_.account.account_number));
      if (!write_account(cells.at(used++))) return false;
      advance();
    }
    records::AccountFileHeader header{};
    if (!step(records::read_record(temporary_, header, 0), line::accounts_not_created)) return false;
    header.state_word = records::AccountFileState::sorted_by_number_text;
    if (!step(records::write_record(accounts_, header, 0), line::accounts_not_created)) return false;
    // The copy has been read back whole: only its removal matters now, and
    // with it the current company's change ends (what the closing still
    // does is the new company's, and its change tells of it).
    static_cast<void>(temporary_.close());
    temporary_made_ = false;
    const console::IoResult removed = console::remove_file(temporary_path());
    const console::IoResult committed = source_change_.commit() ? console::IoResult{} : source_change_.failure();
    if (!removed || !committed)
      app::show_failed_call(line::temporary_not_deleted, console::first_failure(removed, committed));
    return true;
  }

  // Steps 9 to 12: the header, one opening entry per account with a
  // balance, the result entry, the header's last index. Every entry is
  // posted to its account and, for its empty side, to the suspense record
  // in the accounts header, by the closing's posting rules.
  [[nodiscard]] bool write_journal_file() {
    if (!step(target_.create(NewFile::journal, journal_), line::journal_not_created)) return false;
    records::JournalFileHeader header{};
    header.opening_date = choice_.closing_date;
    if (!step(records::write_record(journal_, header, 0), line::journal_not_created)) return false;
    if (!read_suspense_record()) return false;
    const char* suffix = ui::message(line::opening_suffix);
    int e = 1;
    for (int s = 1; s <= n_; ++s) {
      if (!is_posting_account(cell(s).account_number)) continue;
      if (!read_account(s)) return false;
      if (!needs_opening_entry(p_.account)) continue;
      p_.entry = opening_entry(p_.account, choice_.closing_date, suffix);
      post_opening_entry(p_.account, suspense_, p_.entry, e);
      if (!write_entry(p_.entry, e)) return false;
      app::show_journal_record_line(p_.entry, e, kEntryLine);
      if (!write_account(s)) return false;
      ++e;
    }
    if (!write_result_entry(e, suffix)) return false;
    ++e;
    header.last_index = e - 1;
    if (!step(records::write_record(journal_, header, 0), line::journal_not_created)) return false;
    if (!step(records::write_record(accounts_, suspense_, 0), line::accounts_not_created)) return false;
    return true;
  }

  // The suspense record of the new accounts file, the header, as the new
  // year's entries are posted to it: its totals and chain ends are those of
  // the old header, its month figures start from zero.
  [[nodiscard]] bool read_suspense_record() {
    if (!step(records::read_record(accounts_, suspense_, 0), line::accounts_not_created)) return false;
    std::fill(std::begin(suspense_.monthly_movement), std::end(suspense_.monthly_movement), 0.0f);
    return true;
  }

  [[nodiscard]] bool write_result_entry(int e, const char* suffix) {
    const int slot = records::find_account_slot(app::account_index, choice_.result_account);
    if (slot < 0) return fail(kNoMessage, -1);
    if (!read_account(slot)) return false;
    p_.entry = result_entry(p_.account, choice_.closing_date, suffix, choice_.sums);
    const std::int32_t previous = post_result_entry(p_.account, suspense_, p_.entry, e);
    if (previous > 0) {
      records::JournalRecord opening{};
      if (!step(records::read_record(journal_, opening, previous), line::journal_not_created)) return false;
      link_next(opening, p_.account.account_number, e);
      if (!write_entry(opening, previous)) return false;
    }
    if (!write_entry(p_.entry, e)) return false;
    app::show_journal_record_line(p_.entry, e, kEntryLine);
    return write_account(slot);
  }

  // Step 13: the current VAT table (zeros when it is missing) copied. The
  // table belongs to the new company like its other files: one that cannot
  // be written stops the closing before any name changes, the message
  // naming it.
  [[nodiscard]] bool write_vat_table() {
    records::VatTable table{};
    const auto path = records::vat_table_path(ui::path_prefix.data(), ui::company_number.data());
    records::VatTableRead read;
    if (path) read = records::read_vat_table(*path, table);
    else read.state = records::VatTableState::missing;
    // A table that is there but cannot be read is not passed on as zeros.
    if (read.state == records::VatTableState::unreadable) return fail(line::vat_table_not_created, read.failure);
    if (read.state == records::VatTableState::missing) app::show_failed_call(line::vat_table_missing, read.failure);
    console::RecordFile file;
    console::IoResult made = target_.create(NewFile::vat_table, file);
    if (made) made = records::write_record(file, table, 0);
    if (made) made = NewCompanyFiles::finish(file);
    return step(made, line::vat_table_not_created);
  }

  DarvikProgram& p_ = program();
  app::ProgramEnd end_;
  const ClosingChoice& choice_;
  NewCompanyFiles target_;
  int n_;
  long done_ = 0;
  console::RecordFile temporary_;
  bool temporary_made_ = false;
  app::CompanyChange source_change_{app::ChangeKind::closing};
  app::CompanyChange target_change_{app::ChangeKind::closing,
                                    {std::string(1, choice_.drive) + ":", choice_.number}};
  console::RecordFile accounts_;
  console::RecordFile journal_;
  // The header of the new accounts file as the suspense record that the
  // empty sides of the new year's entries are posted to.
  records::AccountRecord suspense_{};
};

}  // namespace

int sort_account_index_by_text() {
  return records::shell_sort_account_index(app::account_index, records::order_as_text);
}

app::ProgramEnd run_closing(const ClosingChoice& choice) { return ClosingRun(choice).run(); }

}  // namespace darvik
