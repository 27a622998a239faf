#include "journal/correction_insert.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "journal/posting.h"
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

constexpr int kEmptyEntryTextLine = 189;
constexpr int kFileErrorLine = 210;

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

[[nodiscard]] int fail() {
  report_posting_failure();
  return -1;
}

// What the insert changes, kept as it was, so that a write that fails
// half-way can be taken back: the records before the insert, in the order
// they were first written.
class InsertUndo {
 public:
  explicit InsertUndo(long journal_size) : journal_size_(journal_size) {}

  void keep_entry(int j, const records::JournalRecord& e) { entries_.emplace_back(j, e); }
  void keep_account(int slot, const void* record) {
    AccountBytes bytes{};
    std::memcpy(bytes.data(), record, bytes.size());
    accounts_.emplace_back(slot, bytes);
  }

  // Writes back what was kept, cuts the journal to its old length and
  // writes the journal header with the old last index last. Every record
  // is tried; the first failure when one could not be put back.
  console::IoResult put_back(int old_last) {
    console::IoResult result;
    for (auto it = accounts_.rbegin(); it != accounts_.rend(); ++it)
      result = console::first_failure(result, records::write_record(vosk.files.accounts, it->second.data(), it->first,
                                                                     records::kAccountRecordSize));
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
      result = console::first_failure(result, records::write_record(vosk.files.journal, it->second, it->first));
    long size_now = 0;
    const console::IoResult sized = vosk.files.journal.size(size_now);
    result = console::first_failure(result, sized);
    if (sized && size_now > journal_size_)
      result = console::first_failure(result, vosk.files.journal.truncate(journal_size_));
    const int next = vosk.next_entry_number;
    vosk.next_entry_number = old_last + 1;
    if (console::IoResult header = rewrite_file_header(2); !header) {
      vosk.next_entry_number = next;
      result = console::first_failure(result, header);
    }
    return result;
  }

 private:
  using AccountBytes = std::array<unsigned char, records::kAccountRecordSize>;
  long journal_size_;
  std::vector<std::pair<int, records::JournalRecord>> entries_;
  std::vector<std::pair<int, AccountBytes>> accounts_;
};

// Entries c to last move one record up, last first, so that no entry is
// overwritten before it has been copied.
console::IoResult move_entries_up(int c, int last, const bool chained[2], InsertUndo& undo) {
  records::JournalRecord e{};
  records::JournalRecord above{};
  // Every record is read before the one above it is written: the scan
  // never hands out a record that was written.
  records::RecordScan journal(vosk.files.journal, records::kJournalRecordSize, last, records::ScanDirection::backward);
  for (int j = last; j >= c; --j) {
    if (console::IoResult read = journal.read(e, j); !read) return read;
    // Record j + 1 is overwritten: the entry that stood there (entry j + 1
    // as read just before) is kept; what lay past the last entry the caller
    // keeps.
    if (j < last) undo.keep_entry(j + 1, above);
    above = e;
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
console::IoResult relink_entries_before(int c, InsertUndo& undo) {
  records::JournalRecord e{};
  records::RecordScan journal = records::journal_scan(vosk.files.journal, c - 1);
  for (int j = 1; j < c; ++j) {
    if (console::IoResult read = journal.read(e, j); !read) return read;
    const records::JournalRecord before = e;
    std::int32_t* links[] = {&e.prev_debit, &e.prev_credit, &e.next_debit, &e.next_credit};
    bool changed = false;
    for (std::int32_t* link : links) {
      const std::int32_t kept = kept_link(*link, c);
      changed = changed || kept != *link;
      *link = kept;
    }
    if (!changed) continue;
    undo.keep_entry(j, before);
    if (console::IoResult written = records::write_record(vosk.files.journal, e, j); !written) return written;
  }
  return {};
}

// Every account's chain ends, and the suspense chain's in the header.
console::IoResult shift_account_chain_ends(int c, records::AccountFileHeader header, InsertUndo& undo) {
  const records::AccountFileHeader old_header = header;
  if (shift_chain_ends(header.first_entry, header.last_entry, c)) {
    undo.keep_account(0, &old_header);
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
    const records::AccountRecord before = account;
    if (!shift_chain_ends(account.first_entry, account.last_entry, c)) continue;
    undo.keep_account(slot, &before);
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
  records::JournalRecord beyond{};
  const bool beyond_held = records::holds_record(vosk.files.journal, last + 1, records::kJournalRecordSize);
  if (!records::read_record(vosk.files.journal, selected, c) || !records::read_record(vosk.files.accounts, header, 0) ||
      (beyond_held && !records::read_record(vosk.files.journal, beyond, last + 1))) {
    // Nothing has been changed.
    ui::show_message(ui::message(kFileErrorLine));
    return -1;
  }
  const bool chained[2] = {in_chain(selected, 0, c, header), in_chain(selected, 1, c, header)};

  // The journal's new length goes first, so that every entry stays within
  // last_index while the entries move. Should a later read or write fail,
  // every record changed is put back and the length with them; only when
  // that fails too is the journal left to the rebuild.
  long journal_size = 0;
  if (!vosk.files.journal.size(journal_size)) {
    // Nothing has been changed: without the journal's length the insert
    // could not be taken back.
    ui::show_message(ui::message(kFileErrorLine));
    return -1;
  }
  InsertUndo undo(journal_size);
  if (beyond_held) undo.keep_entry(last + 1, beyond);
  ++vosk.next_entry_number;
  if (!rewrite_file_header(2)) {
    --vosk.next_entry_number;
    ui::show_message(ui::message(kFileErrorLine));
    return -1;
  }
  const bool whole = [&] {
    if (!move_entries_up(c, last, chained, undo) || !relink_entries_before(c, undo)) return false;
    undo.keep_entry(c, selected);
    records::JournalRecord& fresh = vosk.current_entry;
    fresh = selected;
    if (chained[0]) fresh.next_debit = c + 1;
    if (chained[1]) fresh.next_credit = c + 1;
    // A message line (31 characters at most) always fits the entry text.
    static_cast<void>(records::set_slot_text(fresh.entry_text, ui::message(kEmptyEntryTextLine)));
    fresh.amount = fresh.debit_side_amount = fresh.credit_side_amount = 0;
    fresh.vat_amount = fresh.vat_rate = 0;
    fresh.vat_code = 0;
    if (!records::write_record(vosk.files.journal, fresh, c)) return false;
    return shift_account_chain_ends(c, header, undo).ok();
  }();
  if (whole) return 0;
  if (!undo.put_back(last)) return fail();
  vosk.current_entry = selected;
  ui::show_message(ui::message(kFileErrorLine));
  return -1;
}

}  // namespace journal
