// Menu item 7: widening of short account numbers, behind the company's
// operations password. Every account number whose decimal text has fewer
// than four characters gets one digit 0 appended (7 becomes 70, 123
// becomes 1230), in the accounts file and on both sides of every journal
// entry; the chain links are record numbers and stay as they are.
#pragma once
#include <cstdint>
#include <optional>

#include "console/io_result.h"

namespace convert {

// True for a number whose decimal text has fewer than four characters.
[[nodiscard]] bool is_short_account_number(std::int32_t number);

// The number with a 0 appended when it is short, else the number itself.
[[nodiscard]] std::int32_t widened_account_number(std::int32_t number);

// An account number the widening would give twice, into `duplicate`: a
// short number of the accounts file whose widened form is already the
// number of an account that stays as it is. Nothing when the widening
// keeps every number unique. A failure when a record of the file cannot be
// read.
[[nodiscard]] console::IoResult widening_duplicate(std::optional<std::int32_t>& duplicate);

// 0 after widening; -1 when the password was not given (Esc, or a text
// other than the operations password), when the widening would make two
// accounts carry one number (a message names it), or when a record could
// not be read or written (a message says so). Nothing is changed in the
// first two cases; in the last, every record widened is put back, and
// should that fail too, a message names the file not put back and the
// journal is marked as holding imported data, so that the programs warn
// of it.
[[nodiscard]] int widen_account_numbers();

}  // namespace convert
