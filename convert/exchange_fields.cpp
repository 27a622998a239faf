#include "convert/exchange_fields.h"

#include <array>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include "console/text_format.h"
#include "records/text_slot.h"

namespace convert {

namespace {

using F = FieldForm;

// Field n of a kind is entry n - 2 of its table.
constexpr std::array<ExchangeField, 6> kCompanyFields = {{
    {F::text, 0, false},    // 2 title_line
    {F::text, 32, true},    // 3 to 6 address lines 1 to 4
    {F::text, 64, true},
    {F::text, 96, true},
    {F::text, 128, true},
    {F::text, 160, false},  // 7 address line 5
}};

constexpr std::array<ExchangeField, 77> make_account_fields() {
  std::array<ExchangeField, 77> t{};
  std::size_t i = 0;
  auto add = [&](F form, std::size_t offset) { t[i++] = ExchangeField{form, offset, true}; };
  add(F::int32, 0);   // 2 account_number
  add(F::int32, 4);   // 3 linked_account
  add(F::date, 8);    // 4 last_debit_date
  add(F::date, 12);   // 5 last_credit_date
  for (std::size_t k = 0; k < 4; ++k) add(F::int32, 16 + 4 * k);    // 6-9 spare numbers, first and last entry
  for (std::size_t k = 0; k < 6; ++k) add(F::real64, 32 + 8 * k);   // 10-15 totals and balances
  add(F::text, 80);                                                   // 16 account_name
  add(F::int16, 112);                                                 // 17 currency_index
  add(F::int16, 114);                                                 // 18 movement_count
  for (std::size_t k = 0; k < 4; ++k) add(F::uint8, 116 + k);        // 19-22 codes
  for (std::size_t k = 0; k < 8; ++k) add(F::int16, 120 + 2 * k);    // 23-30 third_code and reserved words
  for (std::size_t k = 0; k < 24; ++k) add(F::real32, 136 + 4 * k);  // 31-54 monthly movement and reference
  for (std::size_t k = 0; k < 24; ++k) add(F::int8, 232 + k);        // 55-78 spare text and period figures
  return t;
}
constexpr std::array<ExchangeField, 77> kAccountFields = make_account_fields();

constexpr std::array<ExchangeField, 27> make_journal_fields() {
  std::array<ExchangeField, 27> t{};
  std::size_t i = 0;
  auto add = [&](F form, std::size_t offset) { t[i++] = ExchangeField{form, offset, true}; };
  add(F::date, 0);                                                   // 2 entry_date
  for (std::size_t k = 0; k < 7; ++k) add(F::int32, 4 + 4 * k);     // 3-9 accounts, document, links
  for (std::size_t k = 0; k < 5; ++k) add(F::real64, 32 + 8 * k);   // 10-14 amounts, VAT
  add(F::text, 72);                                                  // 15 entry_text
  for (std::size_t k = 0; k < 3; ++k) add(F::int16, 104 + 2 * k);   // 16-18 currencies
  for (std::size_t k = 0; k < 6; ++k) add(F::uint8, 110 + k);       // 19-24 mark, VAT code, flags, reserved
  add(F::int32, 116);                                                // 25, 26 reserved
  add(F::int32, 120);
  add(F::uint16, 124);                                               // 27, 28 reserved
  add(F::uint16, 126);
  return t;
}
constexpr std::array<ExchangeField, 27> kJournalFields = make_journal_fields();

constexpr std::size_t kTextSlotSize = 32;
constexpr std::size_t kTextMax = kTextSlotSize - 1;

template <typename T>
T load(const void* record, std::size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof value);
  return value;
}

template <typename T>
void store(void* record, std::size_t offset, T value) {
  std::memcpy(static_cast<unsigned char*>(record) + offset, &value, sizeof value);
}

void append_number(std::string& line, long long value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  line.append(text, result.ptr);
}

// Two decimals with '.', as "%.2f" writes in the C locale: from the exact
// digits where the value has them (every amount of the books), else as the
// library writes it.
void append_two_decimals(std::string& line, double value) {
  char digits[40];
  const int n = console::fixed_digits(value, 2, digits + sizeof digits);
  if (n >= 0) {
    if (std::signbit(value)) line += '-';
    line.append(digits + sizeof digits - n, static_cast<std::size_t>(n));
    return;
  }
  char text[400];  // the largest double has 309 integer digits
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  if (result.ec == std::errc{}) {
    line.append(text, result.ptr);
  } else {
    line += "0.00";
  }
}

void append_text(std::string& line, const void* record, std::size_t offset) {
  const auto* slot = static_cast<const char*>(record) + offset;
  for (char c : records::slot_text(slot, kTextSlotSize)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == ';') {
      line += ',';
    } else if (byte < 0x20) {
      line += ' ';
    } else {
      line += c;
    }
  }
}

std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Removes a leading '+' or '-'; true for '-'.
bool take_sign(std::string_view& text) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
  const bool negative = text.front() == '-';
  text.remove_prefix(1);
  return negative;
}

// The forms the export writes, read in place from p up to the next ';' or
// the end (where p is left) without the general steps below: an optional
// '-' and digits, a decimal number with at most one '.' among them, no
// blanks. False for any other text, which the general reading then takes
// or refuses; where both take a text they give the same value.
bool read_plain_whole(const char*& p, const char* end, long long& value) {
  const char* q = p;
  const bool negative = q != end && *q == '-';
  if (negative) ++q;
  const char* const first = q;
  // The digits up to the first other byte; past 18 of them the sum may
  // wrap, but such a number is refused below.
  unsigned long long digits = 0;
  for (; q != end; ++q) {
    const unsigned digit = static_cast<unsigned char>(*q) - static_cast<unsigned>('0');
    if (digit > 9) break;
    digits = digits * 10 + digit;
  }
  if ((q != end && *q != ';') || q == first || q - first > 18) return false;
  const auto whole = static_cast<long long>(digits);
  value = negative ? -whole : whole;
  p = q;
  return true;
}

// At most 15 digits, so that the digits as a whole number and the power of
// ten that places the point are both exact doubles: their quotient is then
// the decimal number rounded once, as from_chars rounds it.
bool read_plain_decimal(const char*& p, const char* end, double& value) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* q = p;
  const bool negative = q != end && *q == '-';
  if (negative) ++q;
  std::uint64_t digits = 0;
  int count = 0;
  const auto take_digits = [&] {
    for (; q != end; ++q) {
      const unsigned digit = static_cast<unsigned char>(*q) - static_cast<unsigned>('0');
      if (digit > 9) break;
      digits = digits * 10 + digit;
      ++count;
    }
  };
  take_digits();
  int decimals = 0;
  if (q != end && *q == '.') {
    ++q;
    const int before = count;
    take_digits();
    decimals = count - before;
  }
  if ((q != end && *q != ';') || count == 0 || count > 15) return false;
  const double quotient = static_cast<double>(digits) / kPowersOfTen[decimals];
  value = negative ? -quotient : quotient;
  p = q;
  return true;
}

bool plain_whole(std::string_view text, long long& value) {
  const char* p = text.data();
  return read_plain_whole(p, text.data() + text.size(), value) && p == text.data() + text.size();
}

bool plain_decimal(std::string_view text, double& value) {
  const char* p = text.data();
  return read_plain_decimal(p, text.data() + text.size(), value) && p == text.data() + text.size();
}

// A whole number: blanks, an optional sign, digits, blanks; blanks alone are 0.
std::optional<long long> parse_whole(std::string_view text) {
  if (long long plain = 0; plain_whole(text, plain)) return plain;
  text = trim_blanks(text);
  if (text.empty()) return 0;
  const bool negative = take_sign(text);
  if (!all_digits(text)) return std::nullopt;
  long long value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{}) return std::nullopt;
  return negative ? -value : value;
}

// A decimal number: blanks, an optional sign, digits with at most one '.'
// and at least one digit, blanks; blanks alone are 0. Finite only.
std::optional<double> parse_decimal_text(std::string_view text) {
  if (double plain = 0; plain_decimal(text, plain)) return plain;
  text = trim_blanks(text);
  if (text.empty()) return 0.0;
  const bool negative = take_sign(text);
  const std::size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if ((!whole.empty() && !all_digits(whole)) || (!fraction.empty() && !all_digits(fraction))) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return negative ? -value : value;
}

bool in_range(long long value, long long low, long long high) { return value >= low && value <= high; }

}  // namespace

std::span<const ExchangeField> exchange_fields(ExchangeKind kind) {
  switch (kind) {
    case ExchangeKind::company: return kCompanyFields;
    case ExchangeKind::account: return kAccountFields;
    case ExchangeKind::journal: return kJournalFields;
  }
  return {};
}

int exchange_field_count(ExchangeKind kind) {
  return kFirstDataField + static_cast<int>(exchange_fields(kind).size());
}

void append_exchange_field(std::string& line, const ExchangeField& field, const void* record) {
  switch (field.form) {
    case F::text:
      append_text(line, record, field.offset);
      break;
    case F::date: {
      // "%08ld" of the DDMMYYYY number (never negative, at most 8 digits).
      long n = records::date_to_ddmmyyyy(load<records::PackedDate>(record, field.offset));
      char text[8];
      for (int i = 7; i >= 0; --i, n /= 10) text[i] = static_cast<char>('0' + n % 10);
      line.append(text, sizeof text);
      break;
    }
    case F::int32: append_number(line, load<std::int32_t>(record, field.offset)); break;
    case F::int16: append_number(line, load<std::int16_t>(record, field.offset)); break;
    case F::uint16: append_number(line, load<std::uint16_t>(record, field.offset)); break;
    case F::int8: append_number(line, load<std::int8_t>(record, field.offset)); break;
    case F::uint8: append_number(line, load<std::uint8_t>(record, field.offset)); break;
    case F::real64: append_two_decimals(line, load<double>(record, field.offset)); break;
    case F::real32: append_two_decimals(line, static_cast<double>(load<float>(record, field.offset))); break;
  }
}

std::optional<double> parse_exchange_decimal(std::string_view text) { return parse_decimal_text(text); }

namespace {

// The value of a run of digits.
int digits_value(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The date of a day, month and year as the file writes them: a day of the
// calendar from 1800 on, or the empty date 0 0 1800.
std::optional<records::PackedDate> exchange_date(int day, int month, int year) {
  if (day == 0 && month == 0 && year == records::kDateBaseYear) return records::PackedDate{0};
  if (year < records::kDateBaseYear || month < 1 || month > 12 || day < 1 ||
      day > records::days_in_month(month, year))
    return std::nullopt;
  return records::pack_date(day, month, year);
}

// A date as the export writes it, eight digits up to the next ';' or the
// end, read in place from p (left at its end); false for any other text,
// which the general reading then takes or refuses.
bool read_plain_date(const char*& p, const char* end, records::PackedDate& date) {
  constexpr std::ptrdiff_t kDigits = 8;
  if (end - p < kDigits || (end - p > kDigits && p[kDigits] != ';')) return false;
  const std::string_view text(p, kDigits);
  if (!all_digits(text)) return false;
  const auto value = exchange_date(digits_value(text.substr(0, 2)), digits_value(text.substr(2, 2)),
                                   digits_value(text.substr(4)));
  if (!value) return false;
  date = *value;
  p += kDigits;
  return true;
}

}  // namespace

std::optional<records::PackedDate> parse_exchange_date(std::string_view text) {
  text = trim_blanks(text);
  if (text.empty()) return records::PackedDate{0};
  if (!all_digits(text) || text.size() < 7 || text.size() > 8) return std::nullopt;
  const std::size_t n = text.size();
  return exchange_date(digits_value(text.substr(0, n - 6)), digits_value(text.substr(n - 6, 2)),
                       digits_value(text.substr(n - 4)));
}

namespace {

bool store_whole(const ExchangeField& field, long long value, void* record) {
  switch (field.form) {
    case F::int32:
      if (!in_range(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()))
        return false;
      store(record, field.offset, static_cast<std::int32_t>(value));
      return true;
    case F::int16:
    case F::uint16:
      // A 16-bit field takes the low 16 bits of a value of either form.
      if (!in_range(value, -32768, 65535)) return false;
      store(record, field.offset, static_cast<std::uint16_t>(value & 0xFFFF));
      return true;
    case F::int8:
    case F::uint8:
      if (!in_range(value, -128, 255)) return false;
      store(record, field.offset, static_cast<std::uint8_t>(value & 0xFF));
      return true;
    default: return false;
  }
}

}  // namespace

bool read_exchange_field(const ExchangeField& field, std::string_view text, void* record) {
  switch (field.form) {
    case F::text: {
      char* slot = static_cast<char*>(record) + field.offset;
      return records::set_slot_text(slot, kTextSlotSize, text.substr(0, kTextMax));
    }
    case F::date: {
      const auto date = parse_exchange_date(text);
      if (!date) return false;
      store(record, field.offset, *date);
      return true;
    }
    case F::real64:
    case F::real32: {
      double value = 0;
      if (!plain_decimal(text, value)) {
        const auto general = parse_decimal_text(text);
        if (!general) return false;
        value = *general;
      }
      if (field.form == F::real64) {
        store(record, field.offset, value);
      } else {
        if (std::fabs(value) > static_cast<double>(FLT_MAX)) return false;
        store(record, field.offset, static_cast<float>(value));
      }
      return true;
    }
    default: break;
  }
  long long value = 0;
  if (!plain_whole(text, value)) {
    const auto general = parse_whole(text);
    if (!general) return false;
    value = *general;
  }
  return store_whole(field, value, record);
}

bool skip_plain_piece(const char*& p, const char* end) {
  const char* q = p;
  for (; q != end && *q != ';'; ++q)
    if (static_cast<unsigned char>(*q) < 0x20 || static_cast<unsigned char>(*q) >= 0x80) return false;
  if (q == p) return false;
  p = q;
  return true;
}


namespace {

// One field of read_plain_exchange_fields: read in place from p up to the
// next ';' or the end, where p is left. False, with the record unchanged,
// when the piece is not plain or not a value of its field.
inline bool read_plain_field(const ExchangeField& field, const char*& p, const char* end, void* record) {
  if (field.imported) {
    const char* q = p;
    switch (field.form) {
      case F::real64:
      case F::real32:
        if (double value = 0; read_plain_decimal(q, end, value)) {
          // At most 15 digits: well within a float's range.
          if (field.form == F::real64) {
            store(record, field.offset, value);
          } else {
            store(record, field.offset, static_cast<float>(value));
          }
          p = q;
          return true;
        }
        break;
      case F::date:
        if (records::PackedDate date{}; read_plain_date(q, end, date)) {
          store(record, field.offset, date);
          p = q;
          return true;
        }
        break;
      case F::text: break;
      default:
        if (long long value = 0; read_plain_whole(q, end, value) && store_whole(field, value, record)) {
          p = q;
          return true;
        }
        break;
    }
  }
  // Texts, dates, fields not stored and any other form: the piece up to the
  // next ';', when it is plain, read the general way.
  const char* q = p;
  if (!skip_plain_piece(q, end) ||
      (field.imported && !read_exchange_field(field, std::string_view(p, static_cast<std::size_t>(q - p)), record)))
    return false;
  p = q;
  return true;
}

}  // namespace

bool read_plain_exchange_fields(std::span<const ExchangeField> fields, const char* p, const char* end, void* record) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!read_plain_field(fields[i], p, end, record)) return false;
    // Each field but the last ends at a ';', the last at the end of the line.
    if (i + 1 == fields.size()) return p == end;
    if (p == end) return false;
    ++p;
  }
  return p == end;
}

}  // namespace convert
