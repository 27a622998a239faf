#include "convert/exchange_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "console/text_format.h"
#include "convert/byte_words.h"
#include "records/booked_amount.h"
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
  add(F::account, 0);          // 2 account_number
  add(F::account_or_none, 4);  // 3 linked_account
  add(F::date, 8);    // 4 last_debit_date
  add(F::date, 12);   // 5 last_credit_date
  for (std::size_t k = 0; k < 4; ++k) add(F::int32, 16 + 4 * k);    // 6-9 spare numbers, first and last entry
  for (std::size_t k = 0; k < 6; ++k) add(F::amount, 32 + 8 * k);   // 10-15 totals and balances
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
  add(F::account_or_none, 4);                                        // 3, 4 debit and credit account
  add(F::account_or_none, 8);
  for (std::size_t k = 0; k < 5; ++k) add(F::int32, 12 + 4 * k);    // 5-9 document, links
  for (std::size_t k = 0; k < 4; ++k) add(F::amount, 32 + 8 * k);   // 10-13 amounts, VAT
  add(F::real64, 64);                                                // 14 vat_rate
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

// The account numbers the account and entry forms take: seven digits.
constexpr long long kFirstAccountNumber = 1;
constexpr long long kLastAccountNumber = 9'999'999;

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

// The plain readers below read the forms the export writes a word at a
// time, in place in a PaddedText: every word they read lies in the text or
// its padding, and every piece of it ends at a ';'. Each reads the piece
// at p and returns where its ';' stands, or nullptr for any other text,
// which the general reading then takes or refuses. Where both take a text
// they give the same value. They are always inlined: a journal line's 27
// fields each read by code of their own form keep the pointer in a
// register from the first to the last.
using byte_words::PaddedText;

inline bool is_digit(char c) { return static_cast<unsigned char>(c) - static_cast<unsigned>('0') <= 9; }

// The run of digits at q, read a word at a time: its value is added to
// `digits` (times ten for each digit) and its length to `count`; returns
// where the first other byte stands. Past 18 digits in all the sum may
// wrap, but the callers refuse such numbers.
[[gnu::always_inline]] inline const char* take_digits(const char* q, std::uint64_t& digits, int& count) {
  static constexpr std::uint64_t kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
  for (;;) {
    const std::uint64_t word = byte_words::word_at(q);
    const int n = byte_words::bytes_before(byte_words::non_digits(word));
    digits = digits * kScale[n] + byte_words::digits_value(word, n);
    count += n;
    q += n;
    if (n < 8) return q;
  }
}

// One to seven digits, as nearly every whole number of a journal line is,
// read from one word.
[[nodiscard, gnu::always_inline]] inline const char* read_short_digits(const char* p, std::uint64_t& value) {
  const std::uint64_t word = byte_words::word_at(p);
  const int n = byte_words::bytes_before(byte_words::non_digits(word));
  if (n == 0 || n == 8 || p[n] != ';') return nullptr;
  value = byte_words::digits_value(word, n);
  return p + n;
}

// An optional '-' and at most 18 digits.
[[nodiscard, gnu::always_inline]] inline const char* read_plain_whole(const char* p, long long& value) {
  // Most whole numbers of a journal line are a single digit.
  if (is_digit(p[0]) && p[1] == ';') {
    value = p[0] - '0';
    return p + 1;
  }
  if (std::uint64_t digits = 0; const char* q = read_short_digits(p, digits)) {
    value = static_cast<long long>(digits);
    return q;
  }
  const bool negative = *p == '-';
  std::uint64_t digits = 0;
  int count = 0;
  const char* q = take_digits(p + (negative ? 1 : 0), digits, count);
  if (*q != ';' || count == 0 || count > 18) return nullptr;
  const auto whole = static_cast<long long>(digits);
  value = negative ? -whole : whole;
  return q;
}

// An optional '-' and digits with at most one '.' among them, at least
// one and at most 15 digits, so that the digits as a whole number and the
// power of ten that places the point are both exact doubles: their
// quotient is then the decimal number rounded once, as from_chars rounds it.
// `decimals` is the number of digits after the point.
[[nodiscard, gnu::always_inline]] inline const char* read_plain_decimal(const char* p, double& value, int& decimals) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  // The sign taken from the word read at p (not from a byte read first),
  // so that reading the word waits for nothing but p.
  std::uint64_t word = byte_words::word_at(p);
  const bool negative = (word & 0xFF) == static_cast<unsigned char>('-');
  const char* q = p;
  if (negative) word = byte_words::word_at(++q);
  std::uint64_t digits = 0;
  int count = 0;
  decimals = 0;
  // Most amounts as the export writes them: at most seven digits before
  // the point, two after it (each byte read lies before the piece's ';').
  const int whole = byte_words::bytes_before(byte_words::non_digits(word));
  if (whole < 8 && q[whole] == '.' && is_digit(q[whole + 1]) && is_digit(q[whole + 2]) && q[whole + 3] == ';') {
    const auto cents = static_cast<std::uint64_t>((q[whole + 1] - '0') * 10 + (q[whole + 2] - '0'));
    digits = byte_words::digits_value(word, whole) * 100 + cents;
    decimals = 2;
    q += whole + 3;
  } else {
    q = take_digits(q, digits, count);
    if (*q == '.') {
      const int before = count;
      q = take_digits(q + 1, digits, count);
      decimals = count - before;
    }
    if (*q != ';' || count == 0 || count > 15) return nullptr;
  }
  const double quotient = static_cast<double>(digits) / kPowersOfTen[decimals];
  value = negative ? -quotient : quotient;
  return q;
}
// The same, where the number of decimals does not matter.
[[nodiscard, gnu::always_inline]] inline const char* read_plain_decimal(const char* p, double& value) {
  int decimals = 0;
  return read_plain_decimal(p, value, decimals);
}

// The plain forms are short: a longer text is none of them.
constexpr std::size_t kPlainNumberMost = 24;

[[nodiscard]] bool plain_whole(std::string_view text, long long& value) {
  if (text.size() > kPlainNumberMost) return false;
  const PaddedText padded(text);
  return read_plain_whole(padded.begin(), value) == padded.end();
}

[[nodiscard]] bool plain_decimal(std::string_view text, double& value) {
  if (text.size() > kPlainNumberMost) return false;
  const PaddedText padded(text);
  return read_plain_decimal(padded.begin(), value) == padded.end();
}

// An amount a record can book: at most two decimals (the cents), within
// what a record keeps to the cent.
[[nodiscard, gnu::always_inline]] inline bool bookable(double value, int decimals) {
  return decimals <= 2 && records::is_bookable_amount(value);
}

// A whole number: blanks, an optional sign, digits, blanks; blanks alone are 0.
[[nodiscard]] std::optional<long long> parse_whole(std::string_view text) {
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
[[nodiscard]] std::optional<double> parse_decimal_text(std::string_view text) {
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

// An amount: a decimal number as parse_decimal_text reads it, with at most
// two decimals and within what a record keeps to the cent.
[[nodiscard]] std::optional<double> parse_amount_text(std::string_view text) {
  const std::optional<double> value = parse_decimal_text(text);
  if (!value) return std::nullopt;
  const std::string_view number = trim_blanks(text);
  const std::size_t dot = number.find('.');
  const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(number.size() - dot - 1);
  if (!bookable(*value, decimals)) return std::nullopt;
  return value;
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
    case F::int32:
    case F::account:
    case F::account_or_none: append_number(line, load<std::int32_t>(record, field.offset)); break;
    case F::int16: append_number(line, load<std::int16_t>(record, field.offset)); break;
    case F::uint16: append_number(line, load<std::uint16_t>(record, field.offset)); break;
    case F::int8: append_number(line, load<std::int8_t>(record, field.offset)); break;
    case F::uint8: append_number(line, load<std::uint8_t>(record, field.offset)); break;
    case F::real64:
    case F::amount: append_two_decimals(line, load<double>(record, field.offset)); break;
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
[[nodiscard]] std::optional<records::PackedDate> exchange_date(int day, int month, int year) {
  if (day == 0 && month == 0 && year == records::kDateBaseYear) return records::PackedDate{0};
  if (year < records::kDateBaseYear || month < 1 || month > 12 || day < 1 ||
      day > records::days_in_month(month, year))
    return std::nullopt;
  return records::pack_date(day, month, year);
}

// A date as the export writes it, eight digits, read in place in a
// PaddedText as the plain readers above read their numbers.
[[nodiscard, gnu::always_inline]] inline const char* read_plain_date(const char* p, records::PackedDate& date) {
  constexpr int kDigits = 8;
  // The ';' and the zero bytes of the padding are no digits.
  const std::uint64_t word = byte_words::word_at(p);
  if (byte_words::non_digits(word) != 0 || p[kDigits] != ';') return nullptr;
  const auto ddmmyyyy = static_cast<int>(byte_words::digits_value(word, kDigits));
  const auto value = exchange_date(ddmmyyyy / 1000000, ddmmyyyy / 10000 % 100, ddmmyyyy % 10000);
  if (!value) return nullptr;
  date = *value;
  return p + kDigits;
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

[[nodiscard, gnu::always_inline]] inline bool store_whole(const ExchangeField& field, long long value, void* record) {
  switch (field.form) {
    case F::int32:
      if (!in_range(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()))
        return false;
      store(record, field.offset, static_cast<std::int32_t>(value));
      return true;
    case F::account:
    case F::account_or_none: {
      const long long first = field.form == F::account ? kFirstAccountNumber : 0;
      if (!in_range(value, first, kLastAccountNumber)) return false;
      store(record, field.offset, static_cast<std::int32_t>(value));
      return true;
    }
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
    case F::amount: {
      const std::optional<double> value = parse_amount_text(text);
      if (!value) return false;
      store(record, field.offset, *value);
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

namespace {

// A plain piece of a line in a PaddedText: one that the line's normalised
// copy holds as it stands, not empty and without a byte below 0x20 or
// from 0x80 on. Where its ';' stands, or nullptr when it is not plain.
[[nodiscard, gnu::always_inline]] inline const char* skip_plain_piece(const char* p) {
  // Up to the first ';' or byte that is not plain; the padding's ';' or
  // zero bytes stop it at the end.
  const char* q = p;
  for (;;) {
    const std::uint64_t word = byte_words::word_at(q);
    const int n = byte_words::bytes_before(byte_words::semicolons(word) | byte_words::unprintable(word));
    q += n;
    if (n < 8) break;
  }
  return q != p && *q == ';' ? q : nullptr;
}

// A text field: the plain piece, cut to what its slot holds, with its NUL
// (a plain piece holds no NUL). The bytes after the NUL are kept, as
// set_slot_text keeps them.
[[nodiscard, gnu::always_inline]] inline const char* read_plain_text(const char* p, void* record, std::size_t offset) {
  const char* q = skip_plain_piece(p);
  if (!q) return nullptr;
  const auto length = std::min(static_cast<std::size_t>(q - p), kTextMax);
  char* slot = static_cast<char*>(record) + offset;
  std::memcpy(slot, p, length);
  slot[length] = '\0';
  return q;
}

// A piece that is not in a form the export writes, read the general way
// (and stored, when the import stores its field) when it is plain.
[[nodiscard]] const char* read_general_piece(const ExchangeField& field, const char* p, void* record) {
  const char* q = skip_plain_piece(p);
  if (!q || (field.imported && !read_exchange_field(field, std::string_view(p, static_cast<std::size_t>(q - p)), record)))
    return nullptr;
  return q;
}

// One field of read_plain_exchange_data, read and stored as the plain
// readers read their pieces; nullptr, with the record unchanged, when the
// piece is not plain or not a value of its field. The field is known when
// the program is built, so each field of a table is read by code of its
// own form alone.
template <ExchangeField Field>
[[nodiscard, gnu::always_inline]] inline const char* read_plain_field(const char* p, void* record) {
  if constexpr (!Field.imported) {
    return read_general_piece(Field, p, record);
  } else if constexpr (Field.form == F::text) {
    return read_plain_text(p, record, Field.offset);
  } else if constexpr (Field.form == F::amount) {
    double value = 0;
    int decimals = 0;
    // One that cannot be booked is refused the general way, which names it.
    if (const char* q = read_plain_decimal(p, value, decimals); q && bookable(value, decimals)) {
      store(record, Field.offset, value);
      return q;
    }
  } else if constexpr (Field.form == F::real64 || Field.form == F::real32) {
    double value = 0;
    if (const char* q = read_plain_decimal(p, value)) {
      // At most 15 digits: well within a float's range.
      if constexpr (Field.form == F::real64) {
        store(record, Field.offset, value);
      } else {
        store(record, Field.offset, static_cast<float>(value));
      }
      return q;
    }
  } else if constexpr (Field.form == F::date) {
    records::PackedDate date{};
    if (const char* q = read_plain_date(p, date)) {
      store(record, Field.offset, date);
      return q;
    }
  } else {
    long long value = 0;
    if (const char* q = read_plain_whole(p, value)) {
      // A number beyond what the field holds is refused the general way too.
      return store_whole(Field, value, record) ? q : nullptr;
    }
  }
  return read_general_piece(Field, p, record);
}

// Passes the ';' after a field that is not the line's last; false at the
// end of the line, where a field is missing.
[[nodiscard]] inline bool pass_separator(const char*& p, const char* end) {
  if (p == end) return false;
  ++p;
  return true;
}

// The fields of a table in turn, each but the last up to its ';' (which is
// passed), the last up to the end of the line.
template <const auto& Table, std::size_t... I>
[[nodiscard]] bool read_plain_fields(const char* p, const char* end, void* record, std::index_sequence<I...>) {
  constexpr std::size_t kLast = Table.size() - 1;
  return (((p = read_plain_field<Table[I]>(p, record)) != nullptr && (I == kLast ? p == end : pass_separator(p, end))) &&
          ...);
}

// The fields of the kind's table, from p on.
[[nodiscard]] bool read_plain_table(ExchangeKind kind, const char* p, const char* end, void* record) {
  switch (kind) {
    case ExchangeKind::company:
      return read_plain_fields<kCompanyFields>(p, end, record, std::make_index_sequence<kCompanyFields.size()>());
    case ExchangeKind::account:
      return read_plain_fields<kAccountFields>(p, end, record, std::make_index_sequence<kAccountFields.size()>());
    case ExchangeKind::journal:
      return read_plain_fields<kJournalFields>(p, end, record, std::make_index_sequence<kJournalFields.size()>());
  }
  return false;
}

}  // namespace

bool read_plain_exchange_data(ExchangeKind kind, std::string_view data, void* record) {
  const PaddedText padded(data);
  return read_plain_table(kind, padded.begin(), padded.end(), record);
}

}  // namespace convert
