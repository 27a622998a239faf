// The files of the reminder program besides the company's own: the address
// file (the addressee of each account and the payee of the payment slip),
// the info file (one text line per record) and the text-block file
// (numbered blocks of three lines printed in the letters). The structs are
// the file layouts byte for byte; every offset is checked.
//
// All three come from outside the suite: every text is read bounded to its
// field, and the address file's header count is trusted only as far as the
// file holds whole records.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/record_file.h"
#include "records/address_records.h"
#include "records/record_file.h"

namespace plomet {

constexpr int kTextBlockSize = 240;
constexpr int kTextBlockCount = 256;  // blocks 0 to 255
constexpr int kBlockLineCount = 3;
constexpr int kBlockLineSize = 80;

using records::AddressRecord;
using records::InfoRecord;
using records::kAddresseeLineCount;
using records::kAddressRecordSize;
using records::kInfoRecordSize;
using records::kSlipFieldCount;

// One block of the text-block file: three NUL-terminated lines of 80 bytes.
struct TextBlock {
  char block_lines[kBlockLineCount][kBlockLineSize];
};
static_assert(sizeof(TextBlock) == kTextBlockSize);

// Line n (1 to 6) of an address record, bounded to its field; empty for
// another n.
std::string address_line(const AddressRecord& record, int n);
// Slip field n (1 to 4), bounded to its 21 bytes; empty for another n.
std::string slip_field(const AddressRecord& record, int n);
// The info record's text, bounded to its 32 bytes.
std::string info_text(const InfoRecord& record);
// Line i (0 to 2) of a block, bounded to its 80 bytes; empty for another i.
std::string block_line(const TextBlock& block, int i);
// Stores a line (cut to 79 characters) with its NUL; the bytes after it
// are zeroed.
void set_block_line(TextBlock& block, int i, const std::string& text);

// Opens the first of the names that is there, "rb+" (current directory,
// no drive prefix): a name stands in for the one before it only when that
// one is missing. The failure of the file that is there and cannot be
// opened, or of the last name when none is there.
console::IoResult open_first_of(console::RecordFile& file, const std::vector<std::string>& names);

// The address file's key table: entry 0 is 0, entry j the address_account
// of record j. Built from record 0's count, reading records 1 to count in
// turn and stopping at the first that the file does not hold whole, so
// that the table never holds more entries than the file holds records. A
// file too short for its header, or a negative count, gives no addresses.
// A failure when a record the file holds could not be read: the keys are
// then not to be used (a customer would seem to have no address).
console::IoResult read_address_keys(console::RecordFile& file, std::vector<std::int32_t>& keys);

// The first record 1 to keys.size() - 1 whose key is the account; 0 for none.
int find_address_slot(const std::vector<std::int32_t>& keys, std::int32_t account);

// Record i of the address file into record; a record that cannot be read
// whole leaves an empty record (nothing of another address is kept), and
// the failure.
console::IoResult read_address_record(console::RecordFile& file, int i, AddressRecord& record);
// Record k of the info file into record. An address may name any of 256
// info records: one that the file does not hold is an empty text, no
// failure; a record that could not be read leaves an empty text and the
// failure.
console::IoResult read_info_record(console::RecordFile& file, int k, InfoRecord& record);

// Block b (0 to 255) of the text-block file into block, without a message;
// a failure, with the block as it was, when it was not read whole.
console::IoResult load_text_block(console::RecordFile& file, int b, TextBlock& block);

// Block b of the text-block file into (or from) the block buffer. A
// failure when the block was not transferred whole, after "PLOMET:Error
// Read" (or "PLOMET:Error Write"), and for a block number outside 0 to 255
// (an invalid argument), after "PLOMET:Error seek" (or "PLOMET:Error
// seek,(Put) !"). After a failed read the buffer is as it was.
console::IoResult read_text_block(console::RecordFile& file, int b, TextBlock& block);
console::IoResult write_text_block(console::RecordFile& file, int b, const TextBlock& block);

}  // namespace plomet

