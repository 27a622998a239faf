// The journal file "VOSKNA." + company number: record 0 is the
// JournalFileHeader, records 1 to last_index are 128-byte JournalRecords.
// The structs are the file layout byte for byte; every offset is checked.
#pragma once
#include <cstddef>
#include <cstdint>

#include "records/packed_date.h"
#include "records/record_file.h"

namespace records {

struct JournalRecord {
  PackedDate entry_date;            // 0
  std::int32_t debit_account;       // 4: 0 = debit side empty
  std::int32_t credit_account;      // 8: 0 = credit side empty
  std::int32_t document_number;     // 12
  std::int32_t prev_debit;          // 16: chain links, 0 = none
  std::int32_t prev_credit;         // 20
  std::int32_t next_debit;          // 24
  std::int32_t next_credit;         // 28
  double amount;                    // 32: home currency
  double debit_side_amount;         // 40: in the debit account's currency
  double credit_side_amount;        // 48: in the credit account's currency
  double vat_amount;                // 56
  double vat_rate;                  // 64: percent
  char entry_text[32];              // 72
  std::int16_t entry_currency;      // 104
  std::int16_t debit_currency;      // 106
  std::int16_t credit_currency;     // 108
  std::uint8_t entry_mark;          // 110: an EntryMark
  std::uint8_t vat_code;            // 111: 0 to 9, 0 = none
  std::uint8_t highlight_flag;      // 112
  std::uint8_t analysis_code;       // 113
  std::uint8_t reserved_114[2];     // 114
  std::int32_t reserved_116[2];     // 116
  std::uint16_t reserved_124[2];    // 124
};

static_assert(sizeof(JournalRecord) == kJournalRecordSize);
static_assert(offsetof(JournalRecord, debit_account) == 4);
static_assert(offsetof(JournalRecord, credit_account) == 8);
static_assert(offsetof(JournalRecord, document_number) == 12);
static_assert(offsetof(JournalRecord, prev_debit) == 16);
static_assert(offsetof(JournalRecord, prev_credit) == 20);
static_assert(offsetof(JournalRecord, next_debit) == 24);
static_assert(offsetof(JournalRecord, next_credit) == 28);
static_assert(offsetof(JournalRecord, amount) == 32);
static_assert(offsetof(JournalRecord, debit_side_amount) == 40);
static_assert(offsetof(JournalRecord, credit_side_amount) == 48);
static_assert(offsetof(JournalRecord, vat_amount) == 56);
static_assert(offsetof(JournalRecord, vat_rate) == 64);
static_assert(offsetof(JournalRecord, entry_text) == 72);
static_assert(offsetof(JournalRecord, entry_currency) == 104);
static_assert(offsetof(JournalRecord, debit_currency) == 106);
static_assert(offsetof(JournalRecord, credit_currency) == 108);
static_assert(offsetof(JournalRecord, entry_mark) == 110);
static_assert(offsetof(JournalRecord, vat_code) == 111);
static_assert(offsetof(JournalRecord, highlight_flag) == 112);
static_assert(offsetof(JournalRecord, analysis_code) == 113);
static_assert(offsetof(JournalRecord, reserved_114) == 114);
static_assert(offsetof(JournalRecord, reserved_116) == 116);
static_assert(offsetof(JournalRecord, reserved_124) == 124);

// entry_mark: bit 7 marks an entry of a closed open item; bits 0 to 6 hold
// a colour mark 1 to 9 (0 = none).
enum EntryMark : std::uint8_t {
  entry_plain = 0,
  entry_settled = 0x80,
  entry_colour_bits = 0x7F,
};

inline bool is_settled(const JournalRecord& entry) { return (entry.entry_mark & entry_settled) != 0; }
inline int colour_mark(const JournalRecord& entry) { return entry.entry_mark & entry_colour_bits; }

// archive_state of the journal header: why totals and chains may be out of
// step with the journal until the rebuild clears it.
enum class ArchiveState : std::uint8_t {
  normal = 0,
  // A rebuild, or a journal sort or account replacement that the rebuild
  // follows, is under way: set before its first write that can leave
  // totals out of step with the journal, cleared once its last write is on
  // the disk.
  rebuild_unfinished = 1,
  accounts_corrected = 2,
  broken_chain = 4,
  imported = 19,
};

struct JournalFileHeader {
  PackedDate opening_date;          // 0
  std::int32_t last_index;          // 4: entries are records 1 to last_index
  std::uint8_t reserved_8[24];      // 8
  double open_imbalance;            // 32
  std::uint8_t reserved_40[32];     // 40
  std::uint8_t reserved_72[32];     // 72: a text field, unused
  std::uint8_t reserved_104[6];     // 104
  ArchiveState archive_state;       // 110
  std::uint8_t reserved_111;        // 111: written as 0 with archive_state by rebuild and import
  std::uint8_t reserved_112[16];    // 112
};

static_assert(sizeof(JournalFileHeader) == kJournalRecordSize);
static_assert(offsetof(JournalFileHeader, last_index) == 4);
static_assert(offsetof(JournalFileHeader, reserved_8) == 8);
static_assert(offsetof(JournalFileHeader, open_imbalance) == 32);
static_assert(offsetof(JournalFileHeader, reserved_40) == 40);
static_assert(offsetof(JournalFileHeader, reserved_72) == 72);
static_assert(offsetof(JournalFileHeader, reserved_104) == 104);
static_assert(offsetof(JournalFileHeader, archive_state) == 110);
static_assert(offsetof(JournalFileHeader, reserved_111) == 111);
static_assert(offsetof(JournalFileHeader, reserved_112) == 112);

template <>
inline constexpr int kRecordSizeOf<JournalRecord> = kJournalRecordSize;

// The header marked for the rebuild: a state that already asks for it is
// kept, a normal one becomes rebuild_unfinished.
inline JournalFileHeader marked_for_rebuild(JournalFileHeader header) {
  if (header.archive_state == ArchiveState::normal) header.archive_state = ArchiveState::rebuild_unfinished;
  return header;
}
template <>
inline constexpr int kRecordSizeOf<JournalFileHeader> = kJournalRecordSize;

}  // namespace records
