// The list from which the account that receives the year's result is
// picked: the posting accounts of class 2 when the dialog shows a profit
// (SD >= SC), of class 1 when it shows a loss, seven rows at a time, with
// their balances.
#pragma once

#include "closing/balance_forward.h"

namespace darvik {

// True when the list admits the account: a posting account of class 2
// when SD >= SC, of class 1 otherwise.
bool admitted_as_result_account(std::int32_t account_number, const ResultSums& sums);

// Prints the admitted accounts into the list window (4, 15) to (76, 22),
// in colour 1022, the seventh in colour 1003, and stops there. With seven
// printed, the keys move the current account (the bottom row, 21) through
// all the cells of the index: Up and Down one cell, PgUp and PgDn seven,
// Home the first seven, End the last seven. Enter gives the current cell
// (0 for an account number below 1000), Esc 0. With fewer than seven
// admitted no key is read: the result is the only admitted cell when there
// is exactly one, else 0. An account that cannot be read stops the list
// with the damaged-file message naming the file: -1.
[[nodiscard]] int pick_result_account(const ResultSums& sums);

}  // namespace darvik
