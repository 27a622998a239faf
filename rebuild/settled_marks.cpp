#include "rebuild/settled_marks.h"

#include <cstdio>

#include "app/company_change.h"
#include "app/failed_call.h"
#include "app/journal_record_line.h"
#include "app/unfinished_change.h"
#include "console/screen.h"
#include "rebuild/fespo_program.h"
#include "rebuild/rebuild_frame.h"
#include "records/account_chain.h"
#include "records/booked_amount.h"
#include "records/record_file.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/messages.h"
#include "ui/screen_primitives.h"
#include "rebuild/fespo_lines.h"

namespace fespo {

namespace {

bool in_settled_class(std::int32_t account_number) {
  char text[16];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(account_number));
  return text[0] == '5' || text[0] == '9';
}

// The account's row joins the list of accounts below the separator, and
// the area above it is cleared for the account's entries.
void show_account(const records::AccountRecord& account, int slot) {
  ui::scroll_area_line(0, 1, 1, 18, ui::screen_width, ui::screen_height - 2, 0);
  console::go_to(2, 23);
  show_account_totals_row(account, slot);
  console::set_window(2, 6, ui::screen_width - 1, ui::screen_height - 9);
  console::clear_window();
}

// Walks the account's chain and marks every entry on it; an entry that
// does not name the account belongs to another chain and is left alone
// (the walk ends there). A failure when a mark could not be written or an
// entry of the chain could not be read.
console::IoResult mark_chain(FespoProgram& fespo, records::RecordCache& journal, const records::AccountRecord& account) {
  console::IoResult written;
  const records::ChainWalkResult walked = records::walk_chain(
      journal, fespo.files.journal_header.last_index, records::account_chain(account),
      [&](std::int32_t number, const records::JournalRecord& read, records::ChainSide side) {
        if (side == records::ChainSide::none) return true;
        records::JournalRecord entry = read;
        entry.entry_mark |= records::entry_settled;
        written = journal.write(entry, number);
        if (!written) return false;
        app::show_journal_record_line(entry, number, kEntryLine);
        return true;
      });
  if (!written) return written;
  if (walked.broken() && walked.fault == records::ChainBreak::read_failed) return walked.read_failure;
  return {};
}

// Bytes of the journal kept ahead of each mark that finds its entry not
// yet kept: the chains go up the file, so the syncs are few.
constexpr long kKeptAhead = 256L << 10;

// What stopped the marks: the message line (-1: nothing did) and the
// failed call.
struct Stop {
  int line = -1;
  console::IoResult failure;
};

// The marks of every settled account set, or what stopped them (an account
// that cannot be read, a mark not written).
[[nodiscard]] Stop mark_all(FespoProgram& fespo) {
  // The chains of all accounts are walked through one cache, which the
  // marks written keep up to date.
  records::RecordCache journal = records::journal_cache(fespo.files.journal);
  for (int slot = 1; slot < app::account_index.account_slot_count; ++slot) {
    if (!in_settled_class(app::account_index.cells[static_cast<std::size_t>(slot)].account_number)) continue;
    records::AccountRecord account{};
    if (console::IoResult read = records::read_record(fespo.files.accounts, account, slot); !read)
      return {fespo::line::accounts_unreadable, read};
    if (!is_settled_account(account)) continue;
    show_account(account, slot);
    console::IoResult written = mark_chain(fespo, journal, account);
    console::reset_window();
    if (!written) return {fespo::line::write_failed_no_mark, written};
  }
  return {};
}

}  // namespace

bool is_settled_account(const records::AccountRecord& account) {
  return in_settled_class(account.account_number) && records::same_amount(account.debit_total, account.credit_total) &&
         account.debit_total != 0 && account.credit_total != 0;
}

void mark_settled_postings() {
  FespoProgram& fespo = program();
  console::set_attribute(ui::colour(978));
  console::go_to(1, 17);
  ui::draw_tee_line(ui::screen_width);
  console::set_attribute(ui::colour(1010));
  // All or nothing: every mark set, or none; the message comes once the
  // journal is back as it was.
  app::CompanyChange change(app::ChangeKind::settled_marks, {{&fespo.files.journal, kKeptAhead}});
  if (!change.begun()) {
    app::show_failed_call(fespo::line::write_failed_no_mark, change.failure());
    return;
  }
  Stop stopped = mark_all(fespo);
  if (stopped.line < 0) {
    if (change.commit()) return;
    stopped = {fespo::line::write_failed_no_mark, change.failure()};
  }
  const console::IoResult back = change.undo();
  console::reset_window();
  app::show_failed_call(stopped.line, stopped.failure);
  if (!back) app::show_failed_call(app::FailureKind::change_not_put_back, back);
}

}  // namespace fespo
