// The test print of the printer's barcode mode (menu item 6): a code built
// from an account number and an invoice number, printed with heights 7 to
// 10 and the typed width.
#pragma once
#include <string>

namespace plomet {

// "7", the account as six digits with leading zeros (a seven-digit account
// whole), the invoice as five.
std::string barcode_code(long account, long invoice);

void print_barcode_test();

}  // namespace plomet
