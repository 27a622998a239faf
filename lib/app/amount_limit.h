// The rule of the books for a field that books an amount: an amount the
// records cannot keep to the cent (records/booked_amount.h) is refused
// with a message, and the caller asks the field again.
#pragma once

namespace app {

// False for an amount that can be booked. Otherwise shows message line
// `line` of the program's text file followed by the largest amount that
// can be booked ("Amount too large, at most: 70'368'744'177'663.99") and
// returns true.
[[nodiscard]] bool refuse_unbookable_amount(double amount, int line);

}  // namespace app
