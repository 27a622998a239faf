// Amounts as the suite shows and prints them: an apostrophe between groups
// of three integer digits.
#pragma once

namespace app {

// The value printed with format (a printf format for one double such as
// "%15.2lf" or "%11.0lf") and grouped. The grouped text has no leading
// blanks; when it would be longer than the plain text, the plain text is
// returned instead, blanks included. The result lives in a static buffer
// until the next call; no value (1e300, NaN, infinity) can overflow it.
const char* format_amount(const char* format, double value);

}  // namespace app
