// Amounts as the suite shows and prints them: an apostrophe between groups
// of three integer digits.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// The value printed with format (a printf format for one double such as
// "%15.2lf" or "%11.0lf") and grouped. The grouped text has no leading
// blanks; when it would be longer than the plain text, the plain text is
// returned instead, blanks included. The result lives in a static buffer
// until the next call; no value (1e300, NaN, infinity) can overflow it.
const char* format_amount(const char* format, double value);

// format_amount of "%W.Plf" (width W, precision P from 0 to 9) in a field
// of the same width, as "%Ws" writes it: into out (NUL-terminated), its
// length; -1 when it does not fit size.
[[nodiscard]] int format_amount_field(char* out, std::size_t size, double value, int width, int precision);

// A figure as a screen field of exactly `width` columns (at most
// kScreenFieldMax): right-aligned, or, when its digits do not fit, the
// field filled with '*' across its width, so that a screen never shows a
// figure with digits cut off. Printouts print figures whole instead.
constexpr int kScreenFieldMax = 40;
struct ScreenField {
  char text[kScreenFieldMax + 1];
  const char* c_str() const { return text; }
  // No blank before the figure: its digits, or the '*' of a figure too
  // wide, take every column, so that it touches whatever stands right
  // before the field.
  bool full() const { return text[0] != '\0' && text[0] != ' '; }
};
// format_amount("%W.Plf", value) in its field: apostrophes as it puts them,
// none where they would not fit.
ScreenField screen_amount(double value, int width, int precision = 2);
// "%Wld" of value in its field.
ScreenField screen_number(long value, int width);
// printf's "%W.Plf" of value in its field: for the screens whose figures
// have no apostrophes.
ScreenField screen_plain_amount(double value, int width, int precision = 2);

// The code of a currency of the company record's table as the rows beside
// an amount show and print it: the slot's text (at most its four
// characters), ended for printf's "%s" and seen as a std::string_view. A
// small value of its own, without an allocation, for the rows of every
// entry of a journal.
class CurrencyText {
 public:
  CurrencyText() = default;
  explicit CurrencyText(std::string_view code);
  const char* c_str() const { return text_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  operator std::string_view() const { return {text_, size_}; }

 private:
  // Eight bytes (a code of at most four characters, zeros after), written
  // in one store: the value goes back to its caller in registers, and a
  // read of the whole after stores of its bytes one by one would wait.
  char text_[8] = {};
  std::size_t size_ = 0;
};

// The code of currency `index` of the company record's table; empty for an
// index outside the table.
CurrencyText currency_text(int index);

}  // namespace app
