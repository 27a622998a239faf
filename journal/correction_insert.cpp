#include "journal/correction_insert.h"

#include <cstdint>

#include "journal/posting.h"
#include "journal/vosk_state.h"
#include "records/account_record.h"
#include "records/journal_record.h"
#include "records/record_blocks.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/message_table.h"

namespace journal {
namespace {

constexpr int kEmptyEntryTextLine = 189;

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

int fail() {
  report_posting_failure();
  return -1;
}

// Entries c to last move one record up, last first, so that no entry is
// overwritten before it has been copied.
int move_entries_up(int c, int last, const bool chained[2]) {
  records::JournalRecord e{};
  // Every record is read before the one above it is written: the scan
  // never hands out a record that was written.
  records::RecordScan journal(vosk.files.journal, records::kJournalRecordSize, last, records::ScanDirection::backward);
  for (int j = last; j >= c; --j) {
    if (journal.read(e, j) != 0) return -1;
    e.prev_debit = moved_link(e.prev_debit, c);
    e.prev_credit = moved_link(e.prev_credit, c);
    e.next_debit = moved_link(e.next_debit, c);
    e.next_credit = moved_link(e.next_credit, c);
    if (j == c) {
      // The old entry c now follows the new entry in each of its chains.
      if (chained[0]) e.prev_debit = c;
      if (chained[1]) e.prev_credit = c;
    }
    if (records::write_record(vosk.files.journal, e, j + 1) != 0) return -1;
  }
  return 0;
}

// Entries before c whose links reach past c follow the moved entries.
int relink_entries_before(int c) {
  records::JournalRecord e{};
  records::RecordScan journal = records::journal_scan(vosk.files.journal, c - 1);
  for (int j = 1; j < c; ++j) {
    if (journal.read(e, j) != 0) return -1;
    std::int32_t* links[] = {&e.prev_debit, &e.prev_credit, &e.next_debit, &e.next_credit};
    bool changed = false;
    for (std::int32_t* link : links) {
      const std::int32_t kept = kept_link(*link, c);
      changed = changed || kept != *link;
      *link = kept;
    }
    if (changed && records::write_record(vosk.files.journal, e, j) != 0) return -1;
  }
  return 0;
}

// Every account's chain ends, and the suspense chain's in the header.
int shift_account_chain_ends(int c, records::AccountFileHeader header) {
  if (shift_chain_ends(header.first_entry, header.last_entry, c)) {
    if (records::write_record(vosk.files.accounts, header, 0) != 0) return -1;
    vosk.files.account_header = header;
  }
  records::AccountRecord account{};
  records::RecordScan accounts(vosk.files.accounts, records::kAccountRecordSize, header.account_count);
  for (int slot = 1; slot <= header.account_count; ++slot) {
    // The records end where the file ends, whatever the header counts.
    if (accounts.read(account, slot) != 0) break;
    if (shift_chain_ends(account.first_entry, account.last_entry, c) &&
        records::write_record(vosk.files.accounts, account, slot) != 0)
      return -1;
  }
  return 0;
}

}  // namespace

int insert_empty_entry(int c) {
  const int last = vosk.next_entry_number - 1;
  if (c < 1 || c > last) return -1;
  records::JournalRecord selected{};
  records::AccountFileHeader header{};
  if (records::read_record(vosk.files.journal, selected, c) != 0 ||
      records::read_record(vosk.files.accounts, header, 0) != 0)
    return fail();
  const bool chained[2] = {in_chain(selected, 0, c, header), in_chain(selected, 1, c, header)};

  // The journal's new length goes first: should a later write fail, every
  // entry still lies within last_index (one of them twice) for the rebuild.
  ++vosk.next_entry_number;
  if (rewrite_file_header(2) != 0) {
    --vosk.next_entry_number;
    return fail();
  }
  if (move_entries_up(c, last, chained) != 0 || relink_entries_before(c) != 0) return fail();

  records::JournalRecord& fresh = vosk.current_entry;
  fresh = selected;
  if (chained[0]) fresh.next_debit = c + 1;
  if (chained[1]) fresh.next_credit = c + 1;
  records::set_slot_text(fresh.entry_text, ui::message(kEmptyEntryTextLine));
  fresh.amount = fresh.debit_side_amount = fresh.credit_side_amount = 0;
  fresh.vat_amount = fresh.vat_rate = 0;
  fresh.vat_code = 0;
  if (records::write_record(vosk.files.journal, fresh, c) != 0) return fail();

  if (shift_account_chain_ends(c, header) != 0) return fail();
  return 0;
}

}  // namespace journal
