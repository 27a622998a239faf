// The rebuild of totals and chains worked out in memory: the accounts file
// (records 0 to the last indexed account) and the whole journal file are
// held as records, every entry is checked before anything changes, and
// clearing, compaction and re-posting then run on the records in memory in
// the same order, with the same arithmetic, as one record at a time on the
// files. What changed is handed back so that each changed record is
// written once.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "records/account_index.h"
#include "records/account_record.h"
#include "records/journal_record.h"

namespace fespo {

// The account index as a map from account number to the lowest slot that
// holds it: the slot the linear search of the index finds first.
class AccountSlots {
 public:
  explicit AccountSlots(const records::AccountIndex& index);
  // Slot 1 to account_slot_count - 1, or -1. Number 0 (the suspense
  // account) is never found, as cell 0 is never searched.
  int find(std::int32_t account_number) const;

 private:
  std::unordered_map<std::int32_t, int> slots_;
};

// At least one of amount, debit_side_amount and credit_side_amount is not 0:
// the entry survives the compaction.
bool has_amount(const records::JournalRecord& entry);

// The entry's amount in its own currency disagrees with the side amount of
// an account in that currency.
bool is_currency_suspect(const records::JournalRecord& entry);

// Clears what the rebuild recomputes: the four totals, the spare numbers,
// the chain ends, the month figures and (not in the header, record 0, where
// that word is account_count) the movement count. Last dates stay.
void clear_for_rebuild(records::AccountRecord& account, bool header_record);

// Adds side 0 (debit) or 1 (credit) of entry number entry_number to an
// account record (the header record 0 when suspense_record) and returns the
// account's last entry before it, 0 when it had none.
std::int32_t post_journal_side(records::AccountRecord& account, bool suspense_record,
                               const records::JournalRecord& entry, int side, std::int32_t entry_number);

// The whole journal file as records: record 0 holds the header's bytes;
// a torn last record is padded with zeros but keeps the file's size.
struct JournalImage {
  std::unique_ptr<records::JournalRecord[]> records;
  long record_count = 0;  // records held, a torn last one included
  long file_size = 0;

  // Room for a file of size bytes, not yet read (only the padding of a
  // torn last record is zeroed).
  void allocate(long size);
  records::JournalRecord& operator[](long index) { return records[static_cast<std::size_t>(index)]; }
  const records::JournalRecord& operator[](long index) const { return records[static_cast<std::size_t>(index)]; }
  // Records wholly in the file (the header included).
  long whole_records() const { return file_size / records::kJournalRecordSize; }
  records::JournalFileHeader header() const;
  void set_header(const records::JournalFileHeader& header);
};

// Why the rebuild cannot run.
enum class EntryFault { none, equal_accounts, debit_account_missing, credit_account_missing, unreadable };

struct EntryCheck {
  EntryFault fault = EntryFault::none;
  int record = 0;  // the journal record of the entry that failed
};

// Called for an entry whose currency amounts look wrong, with the number it
// will have after the compaction; the entry is posted unchanged.
using SuspectEntryHandler = std::function<void(const records::JournalRecord& entry, int entry_number)>;
// Called now and then with the number of records handled so far: the
// account records cleared, the entries checked and posted, the entries
// linked.
using ProgressHandler = std::function<void(long handled)>;

// What the rebuild changed in memory.
struct RebuildChanges {
  int last_index = 0;             // the new number of entries
  bool entries_moved = false;     // the compaction moved kept entries down
  // Changed journal records, ascending, without the header; when entries
  // moved the whole file is written instead and this stays empty.
  std::vector<int> journal_records;
  std::vector<int> account_records;  // changed account records, ascending (0 = the header)
};

// The rebuild on the records in memory: accounts (records 0 to the last
// indexed account) cleared, entries 1 to last_index checked and posted in
// file order, those without amounts dropped. Every entry is checked before
// the journal in memory changes: at the first entry that cannot be posted
// (equal accounts, an account missing from the index, a record the file
// does not hold) it returns that fault and the journal is as it was; the
// accounts in memory are then half posted and must not be written.
// Otherwise the journal is compacted and linked and changes says what
// differs from the files.
EntryCheck rebuild_in_memory(std::vector<records::AccountRecord>& accounts, JournalImage& journal, int last_index,
                             const AccountSlots& slots, const SuspectEntryHandler& on_suspect,
                             const ProgressHandler& on_progress, RebuildChanges& changes);

}  // namespace fespo
