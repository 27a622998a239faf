// The rebuild of totals and chains worked out in memory: the accounts
// (records 0 to the last indexed account) are held whole, the journal is
// read once in file order, every entry is checked and posted with the
// arithmetic and in the order of the record-at-a-time rebuild, and nothing
// is written until every entry has passed. What must change is handed back
// so that each changed record is written once.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "console/io_result.h"
#include "console/large_buffer.h"
#include "records/account_posting.h"
#include "records/account_index.h"
#include "records/account_record.h"
#include "records/journal_record.h"

namespace fespo {

using records::AccountSlots;

// At least one of amount, debit_side_amount and credit_side_amount is not 0:
// the entry survives the compaction.
bool has_amount(const records::JournalRecord& entry);

// An entry typed in the home currency whose amount disagrees with the side
// amount of a home-currency account on either side (an empty side, account
// 0, is not looked at).
bool is_currency_suspect(const records::JournalRecord& entry);

// Adds side 0 (debit) or 1 (credit) of entry number entry_number to the
// account record of slot `slot` (the header record 0, the suspense record,
// for slot 0) by the rebuild's rules, and returns the account's last entry
// before it, 0 when it had none.
inline std::int32_t post_journal_side(records::AccountRecord& account, int slot, const records::JournalRecord& entry,
                                      int side, std::int32_t entry_number) {
  return records::post_side(account, records::posted_to_slot(slot), entry, side, entry_number,
                            records::kRebuildRules);
}

// The four links of an entry: prev_debit, prev_credit, next_debit,
// next_credit.
using Links = std::array<std::int32_t, 4>;
// A table of links per entry: a million entries hold 16 MB.
using LinkTable = std::vector<Links, console::LargeAllocator<Links>>;
Links links_of(const records::JournalRecord& entry);
void set_links(records::JournalRecord& entry, const Links& links);

// Reads entries first to first + count - 1 into `into`; `got` tells the
// number of whole records read (fewer at the end of the file).
using EntryReader = std::function<console::IoResult(long first, long count, records::JournalRecord* into, long& got)>;

// The whole journal file as records: record 0 holds the header's bytes;
// a torn last record is padded with zeros but keeps the file's size.
struct JournalImage {
  console::LargeBuffer memory;
  long record_count = 0;  // records held, a torn last one included
  long file_size = 0;

  // Room for a file of size bytes, not yet read (only the padding of a
  // torn last record is zeroed); throws std::bad_alloc when there is none.
  void allocate(long size);
  records::JournalRecord* records() const { return reinterpret_cast<records::JournalRecord*>(memory.data()); }
  records::JournalRecord& operator[](long index) { return records()[index]; }
  const records::JournalRecord& operator[](long index) const { return records()[index]; }
  records::JournalFileHeader header() const;
  void set_header(const records::JournalFileHeader& header);
};

// Why the rebuild cannot run.
enum class EntryFault {
  none,
  equal_accounts,
  debit_account_missing,
  credit_account_missing,
  total_too_large,  // a total of `account` (0: the suspense record) passes what a record keeps to the cent
  unreadable,
  read_error
};

struct [[nodiscard]] EntryCheck {
  EntryFault fault = EntryFault::none;
  int record = 0;  // the journal record of the entry that failed
  records::JournalRecord entry{};  // that entry, when it could be read
  console::IoResult read{};        // the read that failed (read_error)
  std::int32_t account = 0;        // the account whose total passes the limit (total_too_large)
};

// Called for an entry whose currency amounts look wrong, with the number it
// will have after the compaction; the entry is posted unchanged.
using SuspectEntryHandler = std::function<void(const records::JournalRecord& entry, int entry_number)>;
// Called now and then with the number of records handled so far: the
// account records cleared, the entries checked and posted, the entries
// linked.
using ProgressHandler = std::function<void(long handled)>;

// The rebuild worked out: the accounts as they must be, and what the
// journal needs.
struct RebuildPlan {
  int old_last_index = 0;
  int last_index = 0;            // the new number of entries
  bool entries_moved = false;    // a dropped entry lies before a kept one
  LinkTable links;      // the links of entries 1 to last_index (0 unused)
  // With dropped entries after the last kept one (and none before it): the
  // record that ends up after the kept entries, and whether it differs
  // from what the file holds there.
  records::JournalRecord after_kept{};
  bool after_kept_changes = false;
  std::vector<int> account_records;  // changed account records, ascending (0 = the header)
};

// Clears the accounts in memory (records 0 to the last indexed account)
// and reads entries 1 to last_index once, in file order: each is checked,
// then posted to the accounts in memory with the number j it will have
// after the compaction (entries without amounts are dropped), its links
// and those of the entries before it worked out in plan.links. Nothing is
// written; at the first entry that cannot be posted (equal accounts, an
// account missing from the index, a total that would pass what a record
// keeps to the cent, a record the file does not hold) it
// returns that fault, and the accounts in memory must be thrown away.
// entries_in_file (the records the file holds after its header) only sizes
// the tables.
EntryCheck plan_rebuild(std::vector<records::AccountRecord>& accounts, int last_index, long entries_in_file,
                        const EntryReader& read, const AccountSlots& slots, const SuspectEntryHandler& on_suspect,
                        const ProgressHandler& on_progress, RebuildPlan& plan);

// Entries moved: compacts the whole journal in memory as the record-at-a-
// time rebuild leaves it (kept entries moved down with their new links, the
// last dropped entry after them with cleared links when the journal ends
// with dropped entries) and sets the header's last_index and archive state.
void compact_journal(JournalImage& journal, const RebuildPlan& plan);

// No entry moved: sets the new links in the records first to first +
// count - 1 held in chunk and lists those that changed.
void link_entries(records::JournalRecord* chunk, long first, long count, const RebuildPlan& plan,
                  std::vector<int>& changed);

// The header after the rebuild: last_index and bytes 110 and 111 cleared.
records::JournalFileHeader rebuilt_header(const records::JournalFileHeader& header, const RebuildPlan& plan);

}  // namespace fespo
