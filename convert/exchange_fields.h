// The fields of the exchange file's three line kinds, as one table per
// kind that both directions read: the export writes each field of a record
// in its form, the import reads the same field back into the same bytes.
//
//   D  company lines:  title and the five address lines of the company record
//   M  an account record (79 fields)
//   G  a journal record (29 fields)
//
// Field 0 is the kind letter and field 1 the record number; the tables
// start at field 2. Every number is written and read with '.' as the
// decimal point whatever the user's locale, and a field read from a file
// must fit its bytes: a field that does not is refused, never cut into
// its neighbours.
#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "records/packed_date.h"

namespace convert {

enum class ExchangeKind { company, account, journal };

// How a field is held in its record and written in the file.
enum class FieldForm {
  text,      // a 32-byte text slot, "%s"; read back cut to 31 characters
  date,      // a PackedDate, "%08ld" of its DDMMYYYY number
  int32,     // "%ld"
  account,   // an account's own number, "%ld": 1 to 9,999,999
  account_or_none,  // an account named by a record, "%ld": 0 (none, an empty side) or as account
  int16,     // signed 16-bit, "%d"
  uint16,    // unsigned 16-bit, "%d"
  int8,      // one byte as a signed number, "%d"
  uint8,     // one byte as an unsigned number, "%d"
  real64,    // a double, two decimals
  amount,    // an amount, a double, two decimals: read back with at most two, within what a record keeps
  real32,    // a float, two decimals
};

struct ExchangeField {
  FieldForm form;
  std::size_t offset;  // byte offset in the record
  bool imported;       // the import stores it (the D line's title and fifth line are not)
};

// The first field number of the tables (0 is the kind, 1 the record number).
constexpr int kFirstDataField = 2;

// The fields 2, 3, ... of a kind, in file order.
std::span<const ExchangeField> exchange_fields(ExchangeKind kind);

// The number of fields of a line of the kind, kind and record number included.
int exchange_field_count(ExchangeKind kind);

// Appends one field of the record (its bytes at field.offset) in the
// field's written form, without separator. Texts are written up to their
// NUL with every ';' written as ',' and every control character as a
// blank, so that a text can never add a field or end the line.
void append_exchange_field(std::string& line, const ExchangeField& field, const void* record);

// Reads the text of one field into the record. False, with the record
// unchanged, when the text is not a value of the field: a number that is
// not a plain decimal number (blanks around it and a sign allowed; a field
// of blanks is 0), or one outside what the field's bytes hold (a byte
// takes -128 to 255, a 16-bit field -32768 to 65535), an account number
// the account and entry forms could not take (seven digits at most, no
// sign; 0 only where it names no account), a figure beyond a
// float's range, a date that is neither a day of the calendar from 1800 on
// nor the empty date 00001800, an amount with more than two decimals or
// beyond what a record keeps to the cent (records/booked_amount.h). Texts
// are cut to 31 characters.
[[nodiscard]] bool read_exchange_field(const ExchangeField& field, std::string_view text, void* record);

// Reads the fields of a kind's table from the rest of a line after its
// head (fields 0 and 1 and their ';', which the caller found plain), each
// piece up to its ';', as read_exchange_field reads each, the numbers the
// export writes without the general steps. True when every piece is plain
// (not empty, no byte below 0x20 or from 0x80 on), each of the table's a
// value of its field, and the line ends after the last. False otherwise;
// the fields read until then are stored, and the line is then taken apart
// the general way, which names the fault.
[[nodiscard]] bool read_plain_exchange_data(ExchangeKind kind, std::string_view data, void* record);

// A plain decimal number with '.' as the decimal point (blanks around it
// and a sign allowed; blanks alone are 0), finite; nothing for any other text.
[[nodiscard]] std::optional<double> parse_exchange_decimal(std::string_view text);

// A date text DDMMYYYY (the day may have one digit) as a PackedDate; the
// empty date 00001800 and a field of blanks give 0. Nothing for any other text.
[[nodiscard]] std::optional<records::PackedDate> parse_exchange_date(std::string_view text);

}  // namespace convert
