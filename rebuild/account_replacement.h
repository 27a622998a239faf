// Menu item 5: one account number replaced by another in every journal
// entry, after the operations password. 0 stands for the empty side. An
// entry whose other side already holds the new number keeps its accounts,
// so that no entry names one account on both sides. Account records are
// not touched: the rebuild that the menu runs next moves the totals and
// chains.
#pragma once
#include <cstdint>

namespace fespo {

// Always 0 (the rebuild follows whatever happened here).
int replace_account_in_journal();

// The replacement in one entry: true when it changed.
bool replace_account_in_entry(std::int32_t& debit_account, std::int32_t& credit_account, std::int32_t old_number,
                              std::int32_t new_number);

}  // namespace fespo
