// The reminder program's address file and info file, byte for byte: both
// come with an installation (tools/make_addresses writes them from a text
// source), and the reminder program reads them. Every offset is checked.
#pragma once
#include <cstddef>
#include <cstdint>

#include "records/record_file.h"

namespace records {

constexpr int kAddressRecordSize = 536;
constexpr int kInfoRecordSize = 32;
constexpr int kAddresseeLineCount = 6;
constexpr int kSlipFieldCount = 4;

// One record of the address file. Record 0 is the header (its
// address_count), records 1 to n are addresses.
struct AddressRecord {
  char addressee_lines[kAddresseeLineCount][32];  // 0: lines 1 to 6
  char slip_fields[kSlipFieldCount][21];          // 192: slip fields 1 to 4 (payee record)
  std::uint8_t unread_276[124];                   // 276
  std::int32_t address_account;                   // 400: the account (payee: the payee number)
  std::uint8_t unread_404[36];                    // 404
  std::int32_t address_count;                     // 440: record 0 only, the number of addresses
  std::uint8_t unread_444[16];                    // 444
  std::int32_t layout_type;                       // 460: addressee block layout 0 to 3
  std::uint8_t unread_464[16];                    // 464
  std::uint8_t info_index;                        // 480: record of the info file
  std::uint8_t unread_481[8];                     // 481
  std::uint8_t opening_block;                     // 489: text block above the postings, 0 = none
  std::uint8_t closing_block;                     // 490: text block below the totals, 0 = none
  std::uint8_t unread_491[45];                    // 491
};

static_assert(sizeof(AddressRecord) == kAddressRecordSize);
static_assert(offsetof(AddressRecord, addressee_lines) == 0);
static_assert(offsetof(AddressRecord, slip_fields) == 192);
static_assert(offsetof(AddressRecord, unread_276) == 276);
static_assert(offsetof(AddressRecord, address_account) == 400);
static_assert(offsetof(AddressRecord, address_count) == 440);
static_assert(offsetof(AddressRecord, layout_type) == 460);
static_assert(offsetof(AddressRecord, info_index) == 480);
static_assert(offsetof(AddressRecord, opening_block) == 489);
static_assert(offsetof(AddressRecord, closing_block) == 490);
static_assert(offsetof(AddressRecord, unread_491) == 491);

// One record of the info file: a NUL-terminated text.
struct InfoRecord {
  char info_text[kInfoRecordSize];
};
static_assert(sizeof(InfoRecord) == kInfoRecordSize);

template <>
inline constexpr int kRecordSizeOf<AddressRecord> = kAddressRecordSize;
template <>
inline constexpr int kRecordSizeOf<InfoRecord> = kInfoRecordSize;

}  // namespace records
