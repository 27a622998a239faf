#include "journal/correction_insert.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "app/failed_call.h"
#include "journal/journal_change.h"
#include "journal/posting.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "records/account_record.h"
#include "records/journal_record.h"
#include "records/record_blocks.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace journal {
namespace {

// A link held by an entry that moves up: every entry it names at or after
// c has moved up too. 0 (a chain end) stays 0.
std::int32_t moved_link(std::int32_t link, int c) { return link >= c ? link + 1 : link; }

// A link held by an entry before c, or an account's first entry: a link to
// c keeps naming c, which is now the new entry standing in front of the
// old entry c in its chains; later entries have moved up.
std::int32_t kept_link(std::int32_t link, int c) { return link > c ? link + 1 : link; }

// Whether a side of entry c stands in a chain: an account's side always;
// an empty side only where the rebuild has chained the one-sided entries
// through it (links set, or a suspense chain end naming c).
bool in_chain(const records::JournalRecord& e, int side, int c, const records::AccountFileHeader& header) {
  if ((side == 0 ? e.debit_account : e.credit_account) != 0) return true;
  const std::int32_t prev = side == 0 ? e.prev_debit : e.prev_credit;
  const std::int32_t next = side == 0 ? e.next_debit : e.next_credit;
  return prev != 0 || next != 0 || header.first_entry == c || header.last_entry == c;
}

// The chain ends of an account record (slot 0: the suspense chain's).
// True when one of them changed.
bool shift_chain_ends(std::int32_t& first_entry, std::int32_t& last_entry, int c) {
  const std::int32_t first = kept_link(first_entry, c);
  const std::int32_t last = moved_link(last_entry, c);
  const bool changed = first != first_entry || last != last_entry;
  first_entry = first;
  last_entry = last;
  return changed;
}

// Entries c to last move one record up, last first, so that no entry is
// overwritten before it has been copied.
console::IoResult move_entries_up(int c, int last, const bool chained[2]) {
  records::JournalRecord e{};
  // Every record is read before the one above it is written: the scan
  // never hands out a record that was written.
  records::RecordScan journal(vosk.files.journal, records::kJournalRecordSize, last, records::ScanDirection::backward);
  for (int j = last; j >= c; --j) {
    if (console::IoResult read = journal.read(e, j); !read) return read;
    e.prev_debit = moved_link(e.prev_debit, c);
    e.prev_credit = moved_link(e.prev_credit, c);
    e.next_debit = moved_link(e.next_debit, c);
    e.next_credit = moved_link(e.next_credit, c);
    if (j == c) {
      // The old entry c now follows the new entry in each of its chains.
      if (chained[0]) e.prev_debit = c;
      if (chained[1]) e.prev_credit = c;
    }
    if (console::IoResult written = records::write_record(vosk.files.journal, e, j + 1); !written) return written;
  }
  return {};
}

// Entries before c whose links reach past c follow the moved entries.
console::IoResult relink_entries_before(int c) {
  records::JournalRecord e{};
  records::RecordScan journal = records::journal_scan(vosk.files.journal, c - 1);
  for (int j = 1; j < c; ++j) {
    if (console::IoResult read = journal.read(e, j); !read) return read;
    std::int32_t* links[] = {&e.prev_debit, &e.prev_credit, &e.next_debit, &e.next_credit};
    bool changed = false;
    for (std::int32_t* link : links) {
      const std::int32_t kept = kept_link(*link, c);
      changed = changed || kept != *link;
      *link = kept;
    }
    if (!changed) continue;
    if (console::IoResult written = records::write_record(vosk.files.journal, e, j); !written) return written;
  }
  return {};
}

// Every account's chain ends, and the suspense chain's in the header.
console::IoResult shift_account_chain_ends(int c, records::AccountFileHeader header) {
  if (shift_chain_ends(header.first_entry, header.last_entry, c)) {
    if (console::IoResult written = records::write_record(vosk.files.accounts, header, 0); !written) return written;
    vosk.files.account_header = header;
  }
  records::AccountRecord account{};
  records::RecordScan accounts(vosk.files.accounts, records::kAccountRecordSize, header.account_count);
  for (int slot = 1; slot <= header.account_count; ++slot) {
    // The records end where the file ends, whatever the header counts; a
    // record the file holds that cannot be read is a failure.
    if (console::IoResult read = accounts.read(account, slot); !read) {
      if (records::holds_record(vosk.files.accounts, slot, records::kAccountRecordSize)) return read;
      break;
    }
    if (!shift_chain_ends(account.first_entry, account.last_entry, c)) continue;
    if (console::IoResult written = records::write_record(vosk.files.accounts, account, slot); !written)
      return written;
  }
  return {};
}

}  // namespace

int insert_empty_entry(int c) {
  const int last = vosk.next_entry_number - 1;
  if (c < 1 || c > last) return -1;
  records::JournalRecord selected{};
  records::AccountFileHeader header{};
  console::IoResult read = records::read_record(vosk.files.journal, selected, c);
  if (read) read = records::read_record(vosk.files.accounts, header, 0);
  if (!read) {
    // Nothing has been changed.
    app::show_failed_call(journal::line::posting_failed, read);
    return -1;
  }
  const bool chained[2] = {in_chain(selected, 0, c, header), in_chain(selected, 1, c, header)};

  // All or nothing: the whole journal and the accounts file kept ahead
  // (every entry from c on moves, and links before c and chain ends
  // anywhere may change), put on the disk with one sync; a failure puts
  // everything back, the journal's length with it.
  JournalChange change(app::ChangeKind::entry_insertion);
  auto failed = [&] {
    vosk.next_entry_number = last + 1;
    vosk.current_entry = selected;
    report_change_failure(change);
    records::JournalFileHeader journal_header{};
    if (records::read_record(vosk.files.journal, journal_header, 0)) vosk.files.journal_header = journal_header;
    records::AccountFileHeader accounts_header{};
    if (records::read_record(vosk.files.accounts, accounts_header, 0)) vosk.files.account_header = accounts_header;
    return -1;
  };
  if (!change.begun() || !change.keep_entry_range(0, last + 1) ||
      !change.keep_account_range(0, header.account_count))
    return failed();
  // The journal's new length goes first, so that every entry stays within
  // last_index while the entries move.
  ++vosk.next_entry_number;
  if (!change.step(rewrite_file_header())) return failed();
  const bool whole = [&] {
    if (!change.step(move_entries_up(c, last, chained)) || !change.step(relink_entries_before(c))) return false;
    records::JournalRecord& fresh = vosk.current_entry;
    fresh = selected;
    if (chained[0]) fresh.next_debit = c + 1;
    if (chained[1]) fresh.next_credit = c + 1;
    // A message line (31 characters at most) always fits the entry text.
    static_cast<void>(records::set_slot_text(fresh.entry_text, ui::message(line::empty_entry)));
    fresh.amount = fresh.debit_side_amount = fresh.credit_side_amount = 0;
    fresh.vat_amount = fresh.vat_rate = 0;
    fresh.vat_code = 0;
    if (!change.step(records::write_record(vosk.files.journal, fresh, c))) return false;
    return change.step(shift_account_chain_ends(c, header)).ok();
  }();
  if (!whole || !change.commit()) return failed();
  return 0;
}

}  // namespace journal
