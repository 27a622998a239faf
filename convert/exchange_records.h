// Whole lines of the exchange file: the D, M and G lines the export writes,
// and the steps by which the import takes a line apart (its kind, the
// normalised copy, the fields) and stores it into the record buffers.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/exchange_fields.h"
#include "records/account_record.h"
#include "records/company_record.h"
#include "records/journal_record.h"

namespace convert {

// "D;0;" title; address lines 1 to 4; address line 5, and the newline.
std::string company_exchange_line(const records::CompanyRecord& company);
// "M;" record number; the 77 fields of the account; newline.
std::string account_exchange_line(long record_number, const records::AccountRecord& account);
// "G;" record number; the 27 fields of the entry; newline.
std::string journal_exchange_line(long record_number, const records::JournalRecord& entry);

// The kind of a line by its first character: D, M or G (upper case only);
// nothing for any other line, which the import skips.
[[nodiscard]] std::optional<ExchangeKind> exchange_kind(std::string_view line);

// The copy of a line that is split into fields: every byte below 0x20 (the
// line end included) and from 0x80 on is left out, and a blank is put
// between two ';' that stand in a row in the copy, so that an empty field
// (or one of left-out bytes only) becomes a field of one blank and keeps
// its place.
std::string normalise_exchange_line(std::string_view input);
// The same into out, whose room is kept for the next line.
void normalise_exchange_line(std::string_view input, std::string& out);

// Whether a line is its own normalised copy: every byte from 0x20 to 0x7F
// and no two ';' in a row, as in every line the export writes.
[[nodiscard]] bool is_plain_exchange_line(std::string_view line);

// Fields 0 and 1 of a line whose head is plain and whole: both up to the
// second ';', not empty, and no byte below 0x20 or from 0x80 on before it.
// Then they are what split_exchange_fields gives as the first two fields
// (fields is emptied first); false, with fields untouched, for any other
// line.
[[nodiscard]] bool split_plain_head(std::string_view line, std::vector<std::string_view>& fields);

// The fields of a normalised line, split at every ';'. Empty pieces (only
// a ';' at the very end or start can leave one) are not fields.
std::vector<std::string_view> split_exchange_fields(std::string_view normalised);
// The same into fields, which is emptied first (its room is kept for the
// next line).
void split_exchange_fields(std::string_view normalised, std::vector<std::string_view>& fields);

// The number of fields of a normalised line as it stands in the file: one
// more than its ';'. A ';' at the very end leaves an empty last field,
// which counts (an empty fifth address line ends the D line so).
int exchange_line_field_count(std::string_view normalised);

// Whether a line of the kind has exactly its kind's number of fields; when
// it has not, `field` is the number of the first field missing (too few)
// or the first field too many.
[[nodiscard]] bool exchange_line_complete(ExchangeKind kind, std::string_view normalised, int& field);

// The record buffers a line is stored into, one per kind.
struct ExchangeBuffers {
  records::CompanyRecord* company;
  records::AccountRecord* account;
  records::JournalRecord* entry;
};

// Stores field `field_number` of a line of the kind into the buffer of its
// kind. Fields 0 and 1, fields without an entry in the kind's table and
// fields the import does not store are ignored (true). False when the text
// is not a value of the field (see read_exchange_field); the buffer is then
// unchanged.
[[nodiscard]] bool set_exchange_field(ExchangeKind kind, int field_number, std::string_view text, const ExchangeBuffers& buffers);

// Stores the rest of a line of the kind, after a head that
// split_plain_head took, without taking it apart first: true when the
// line is plain (see is_plain_exchange_line), has exactly its kind's
// fields and every one was stored, with the buffer as set_exchange_fields
// leaves it. False when not: the fields read so far are stored as
// set_exchange_fields would store them from the normalised line, and the
// line must be taken apart to find what is wrong with it.
[[nodiscard]] bool store_plain_exchange_data(ExchangeKind kind, std::string_view data, const ExchangeBuffers& buffers);

// Stores every field of a split line in turn. The number of the first
// field that could not be stored, or -1 when all were; fields before it
// are stored.
[[nodiscard]] int set_exchange_fields(ExchangeKind kind, const std::vector<std::string_view>& fields,
                        const ExchangeBuffers& buffers);

}  // namespace convert
