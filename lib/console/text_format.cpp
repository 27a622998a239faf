/*
 * Formats printf text itself for a common set of conversions and hands everything else to
 * vsnprintf. format_all walks the format, read_spec parses each specification, and put_conversion
 * fetches the argument and writes it through Output. Output keeps counting past the buffer's end,
 * so a text that does not fit is caught at finish and redone by vsnprintf from the caller's unread
 * va_list. Fixed-point numbers come from fixed_units, which rounds the double's exact binary value
 * to whole units. The digit writers then fill a buffer backwards from its end.
 */
#include "console/text_format.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace console {

namespace {

// With precision at most 9, the scale stays below 2^30, so mantissa x scale stays below 2^83.
constexpr int kMaxPrecision = 9;
constexpr std::uint64_t kPowersOfTen[kMaxPrecision + 1] = {1,      10,      100,      1000,      10000,
                                                           100000, 1000000, 10000000, 100000000, 1000000000};

}  // namespace

// "00" to "99", for two digits at a time.
const char kDigitPairs[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

namespace {

// The output of one format_text call: counts the whole length, stores what
// fits and notes when something did not.
class Output {
 public:
  Output(char* out, std::size_t size) : out_(out), size_(size) {}

  // The few bytes of a field are moved here, in loops: a call of the
  // library's memcpy or memset costs more than they do.
  void put(const char* text, std::size_t n) {
    // A piece is stored only whole; once one does not fit, length_ has passed the room and no
    // later piece is stored either.
    if (fits(n)) {
      char* to = out_ + length_;
      for (std::size_t i = 0; i < n; ++i) to[i] = text[i];
    }
    length_ += n;
  }
  void fill(char c, std::size_t n) {
    if (fits(n)) {
      char* to = out_ + length_;
      for (std::size_t i = 0; i < n; ++i) to[i] = c;
    }
    length_ += n;
  }
  // Pads body (sign, then digits) to width: blanks after it (left), zeros
  // between sign and digits (zero), else blanks before it.
  void padded(const char* sign, std::size_t sign_length, const char* digits, std::size_t digit_length,
              std::size_t zeros, int width, bool left, bool zero) {
    // Sign '-', digits '42', width 6: pad is 3, giving '-00042' with zero, '-42   ' with left,
    // else '   -42'.
    const std::size_t body = sign_length + zeros + digit_length;
    const auto wanted = static_cast<std::size_t>(width > 0 ? width : 0);
    const std::size_t pad = wanted > body ? wanted - body : 0;
    if (!left && !zero) fill(' ', pad);
    put(sign, sign_length);
    if (!left && zero) fill('0', pad);
    fill('0', zeros);
    put(digits, digit_length);
    if (left) fill(' ', pad);
  }
  // NUL-terminates; false when the text did not fit.
  bool finish() {
    // Size 0 always fails here. A text that leaves no byte for the NUL, or whose length does not
    // fit an int, also fails, and format_text then turns to vsnprintf.
    if (length_ >= size_ || length_ > INT_MAX) return false;
    out_[length_] = '\0';
    return true;
  }
  int length() const { return static_cast<int>(length_); }

 private:
  // Strictly less than size_, so a byte always remains for finish's NUL.
  bool fits(std::size_t n) const { return length_ + n < size_; }

  char* out_;
  std::size_t size_;
  std::size_t length_ = 0;
};

// The length modifiers read here; any other letter is taken as the conversion, which
// put_conversion then refuses.
enum class Length { none, hh, h, l, ll, z };

struct Spec {
  bool left = false;
  bool zero = false;
  int width = 0;
  int precision = -1;  // none given
  Length length = Length::none;
};

// Reads flags, width, precision and length after the '%'; false for what
// is left to vsnprintf.
bool read_spec(const char*& f, std::va_list& args, Spec& spec) {
  // Flags may repeat in any order; '+', space, '#' and the quote flag send the whole format to
  // vsnprintf.
  for (;; ++f) {
    if (*f == '-') {
      spec.left = true;
    } else if (*f == '0') {
      spec.zero = true;
    } else if (*f == '+' || *f == ' ' || *f == '#' || *f == '\'') {
      return false;
    } else {
      break;
    }
  }
  if (*f == '*') {
    ++f;
    const int width = va_arg(args, int);
    // A negative '*' width means left alignment with its magnitude, as in printf; INT_MIN is
    // refused because it cannot be negated.
    if (width < 0) {
      if (width == INT_MIN) return false;
      spec.left = true;
    }
    spec.width = width < 0 ? -width : width;
  } else {
    for (; *f >= '0' && *f <= '9'; ++f) {
      // The check comes before the multiply, so the width cannot overflow while digits accumulate.
      if (spec.width > 100000) return false;
      spec.width = spec.width * 10 + (*f - '0');
    }
  }
  if (*f == '.') {
    ++f;
    spec.precision = 0;
    if (*f == '*') {
      ++f;
      const int precision = va_arg(args, int);
      // A negative '*' precision counts as none given, as in printf.
      spec.precision = precision < 0 ? -1 : precision;
    } else {
      for (; *f >= '0' && *f <= '9'; ++f) {
        if (spec.precision > 100000) return false;
        spec.precision = spec.precision * 10 + (*f - '0');
      }
    }
  }
  // The '*' values had no cap above, so both are checked here.
  if (spec.width > 100000 || spec.precision > 100000) return false;
  if (*f == 'h') {
    ++f;
    spec.length = Length::h;
    if (*f == 'h') ++f, spec.length = Length::hh;
  } else if (*f == 'l') {
    ++f;
    spec.length = Length::l;
    if (*f == 'l') ++f, spec.length = Length::ll;
  } else if (*f == 'z') {
    ++f;
    spec.length = Length::z;
  }
  return true;
}

long long signed_argument(std::va_list& args, Length length) {
  switch (length) {
    // Small types arrive promoted to int and are narrowed back, so %hhd of 200 prints -56 on the
    // usual two's-complement char.
    case Length::hh: return static_cast<signed char>(va_arg(args, int));
    case Length::h: return static_cast<short>(va_arg(args, int));
    case Length::l: return va_arg(args, long);
    case Length::ll: return va_arg(args, long long);
    case Length::z: return static_cast<long long>(va_arg(args, std::size_t));
    case Length::none: break;
  }
  return va_arg(args, int);
}

unsigned long long unsigned_argument(std::va_list& args, Length length) {
  switch (length) {
    case Length::hh: return static_cast<unsigned char>(va_arg(args, unsigned));
    case Length::h: return static_cast<unsigned short>(va_arg(args, unsigned));
    case Length::l: return va_arg(args, unsigned long);
    case Length::ll: return va_arg(args, unsigned long long);
    case Length::z: return va_arg(args, std::size_t);
    case Length::none: break;
  }
  return va_arg(args, unsigned);
}

void put_integer(Output& out, const Spec& spec, bool negative, unsigned long long magnitude) {
  char digits[24];
  char* end = digits + sizeof digits;
  std::size_t n = 0;
  // A precision of 0 with the value 0 prints no digits, as printf's %.0d does, leaving only
  // padding.
  if (spec.precision != 0 || magnitude != 0) n = static_cast<std::size_t>(unsigned_digits(magnitude, end));
  const auto least = static_cast<std::size_t>(spec.precision > 0 ? spec.precision : 0);
  // A precision is a minimum digit count made up with zeros: %.5d of 42 gets 3 zeros, '00042'.
  const std::size_t zeros = least > n ? least - n : 0;
  // With a precision the '0' flag is ignored.
  out.padded("-", negative ? 1 : 0, end - n, n, zeros, spec.width, spec.left, spec.zero && spec.precision < 0);
}

// One conversion at f (after its spec); false for what is left to
// vsnprintf.
bool put_conversion(Output& out, char conversion, const Spec& spec, std::va_list& args) {
  switch (conversion) {
    case 'd':
    case 'i': {
      const long long value = signed_argument(args, spec.length);
      const bool negative = value < 0;
      // Negating in unsigned arithmetic gives LLONG_MIN its magnitude 2^63 without signed
      // overflow.
      const unsigned long long magnitude =
          negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
      put_integer(out, spec, negative, magnitude);
      return true;
    }
    case 'u':
      put_integer(out, spec, false, unsigned_argument(args, spec.length));
      return true;
    case 'f': {
      // printf treats %lf as %f; any other length goes to vsnprintf.
      if (spec.length != Length::none && spec.length != Length::l) return false;
      const double value = va_arg(args, double);
      char digits[40];
      char* end = digits + sizeof digits;
      const int n = fixed_digits(value, spec.precision < 0 ? 6 : spec.precision, end);
      // Values that are not finite or too large go to vsnprintf.
      if (n < 0) return false;
      // The sign comes from signbit, so -0.0, and negatives that round to zero, print as '-0.00'
      // at precision 2, as printf does.
      out.padded("-", std::signbit(value) ? 1 : 0, end - n, static_cast<std::size_t>(n), 0, spec.width, spec.left,
                 spec.zero);
      return true;
    }
    case 's': {
      if (spec.length != Length::none || spec.zero) return false;
      const char* text = va_arg(args, const char*);
      if (!text) return false;
      // With a precision, at most that many bytes are read, so the text need not be
      // NUL-terminated.
      const std::size_t n =
          spec.precision < 0 ? std::strlen(text) : strnlen(text, static_cast<std::size_t>(spec.precision));
      out.padded("", 0, text, n, 0, spec.width, spec.left, false);
      return true;
    }
    case 'c': {
      if (spec.length != Length::none || spec.zero) return false;
      const char c = static_cast<char>(va_arg(args, int));
      out.padded("", 0, &c, 1, 0, spec.width, spec.left, false);
      return true;
    }
    default: return false;
  }
}

// The whole format; false for what is left to vsnprintf.
bool format_all(Output& out, const char* f, std::va_list& args) {
  while (*f) {
    if (*f != '%') {
      const char* text = f;
      while (*f != '\0' && *f != '%') ++f;
      out.put(text, static_cast<std::size_t>(f - text));
      continue;
    }
    ++f;
    if (*f == '%') {
      out.put("%", 1);
      ++f;
      continue;
    }
    Spec spec;
    // Any refusal abandons the whole format. The arguments already consumed here do not matter,
    // because format_text restarts from its own unread list.
    if (!read_spec(f, args, spec) || !put_conversion(out, *f, spec, args)) return false;
    // Steps past the conversion letter.
    ++f;
  }
  return out.finish();
}

}  // namespace

bool fixed_units(double value, int precision, std::uint64_t& units) {
  if (precision < 0 || precision > kMaxPrecision) return false;
  // Takes the double apart by its IEEE fields: an all-ones exponent means infinity or NaN.
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0x7FF) return false;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  // value = mantissa x 2^exponent
  const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  // The bias 1075 is 1023 plus the 52 fraction bits. Subnormals use exponent 1 without the hidden
  // bit, so value = mantissa x 2^exponent exactly.
  const int exponent = (biased == 0 ? 1 : biased) - 1075;
  const std::uint64_t scale = kPowersOfTen[precision];
  const int shift = -exponent;
  // Fast path: the value has a fractional part (shift 1 to 63), and mantissa x scale fits in 64
  // bits. For 0.5 at precision 2, 2^52 x 100 >> 53 gives 50.
  if (shift > 0 && shift < 64 && mantissa <= UINT64_MAX / scale) {
    // The amounts of the books: the scaled mantissa in 64 bits.
    const std::uint64_t scaled = mantissa * scale;
    std::uint64_t quotient = scaled >> shift;
    const std::uint64_t remainder = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    // Ties go to the even quotient: 0.125 at precision 2 is exactly 12.5 units and becomes 12,
    // printed by printf as 0.12.
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
    units = quotient;
    return true;
  }
  using Wide = unsigned __int128;
  if (exponent >= 0) {
    // A normal mantissa is at least 2^52, so an exponent above 64 already passes 64 bits; up to 64
    // the shift stays within 128 bits.
    if (exponent > 64) return false;
    const Wide whole = static_cast<Wide>(mantissa) << exponent;
    if (whole > UINT64_MAX / scale) return false;
    units = static_cast<std::uint64_t>(whole) * scale;
    return true;
  }
  // Reached with a negative exponent when the shift is 64 or more, or when the product passed 64
  // bits.
  const Wide scaled = static_cast<Wide>(mantissa) * scale;  // below 2^83
  // scaled is below 2^83, so a shift of 85 or more leaves under a quarter unit; this also keeps
  // half's shift within 128 bits.
  if (shift > 84) {
    // Less than half a unit: rounds to 0.
    units = 0;
    return true;
  }
  Wide quotient = scaled >> shift;
  const Wide remainder = scaled - (quotient << shift);
  const Wide half = static_cast<Wide>(1) << (shift - 1);
  if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
  // A quotient beyond 64 bits is refused rather than truncated.
  if (quotient > UINT64_MAX) return false;
  units = static_cast<std::uint64_t>(quotient);
  return true;
}

// Writes backwards, two digits per division by 100: 12345 writes '45', then '23', then '1', and
// returns 5.
int unsigned_digits(std::uint64_t value, char* end) {
  char* p = end;
  while (value >= 100) {
    const auto pair = static_cast<std::size_t>(value % 100) * 2;
    value /= 100;
    p -= 2;
    p[0] = kDigitPairs[pair];
    p[1] = kDigitPairs[pair + 1];
  }
  // The leading one or two digits; a value of 0 writes the single digit '0'.
  if (value >= 10) {
    p -= 2;
    p[0] = kDigitPairs[value * 2];
    p[1] = kDigitPairs[value * 2 + 1];
  } else {
    *--p = static_cast<char>('0' + value);
  }
  return static_cast<int>(end - p);
}

// Leading zeros are kept: fraction 5 with 3 places writes '005'.
int decimal_places(std::uint64_t fraction, int places, char* end) {
  char* p = end;
  for (; places >= 2; places -= 2, fraction /= 100) {
    const auto pair = static_cast<std::size_t>(fraction % 100) * 2;
    p -= 2;
    p[0] = kDigitPairs[pair];
    p[1] = kDigitPairs[pair + 1];
  }
  if (places == 1) *--p = static_cast<char>('0' + fraction % 10);
  return static_cast<int>(end - p);
}

// 3.14159 at precision 2: units 314, whole 3, fraction 14, written as '3.14'.
int fixed_digits(double value, int precision, char* end) {
  std::uint64_t units = 0;
  if (!fixed_units(value, precision, units)) return -1;
  char* p = end;
  if (precision > 0) {
    // The common two places with a constant divisor.
    const std::uint64_t scale = precision == 2 ? 100 : kPowersOfTen[precision];
    const std::uint64_t whole = precision == 2 ? units / 100 : units / scale;
    p -= decimal_places(units - whole * scale, precision, p);
    *--p = '.';
    units = whole;
  }
  // Precision 0 writes no point, as printf's %.0f does.
  p -= unsigned_digits(units, p);
  return static_cast<int>(end - p);
}

int format_text(char* out, std::size_t size, const char* format, std::va_list args) {
  std::va_list mine;
  // The fast attempt consumes the copy, so args stays unread for the fallback.
  va_copy(mine, args);
  Output output(out, size);
  const bool done = format_all(output, format, mine);
  va_end(mine);
  if (done) return output.length();
  // vsnprintf writes out from its start, replacing anything the fast attempt stored.
  return std::vsnprintf(out, size, format, args);
}

int format_text(char* out, std::size_t size, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const int n = format_text(out, size, format, args);
  va_end(args);
  return n;
}

// No fallback here: failure goes back to the caller, and padding is always blanks, never zeros.
bool format_fixed(char* out, std::size_t size, double value, int width, int precision, bool left) {
  char digits[40];
  char* end = digits + sizeof digits;
  const int n = fixed_digits(value, precision, end);
  if (n < 0) return false;
  Output output(out, size);
  output.padded("-", std::signbit(value) ? 1 : 0, end - n, static_cast<std::size_t>(n), 0, width, left, false);
  return output.finish();
}

}  // namespace console
