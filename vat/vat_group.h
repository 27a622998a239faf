// One group of the VAT journal: the entries of one VAT register with one
// VAT code, with the sums and the count of the entries listed so far.
#pragma once

namespace lumbra {

struct VatGroup {
  int vat_register = 0;  // 0 or 1
  int vat_code = 0;      // 0 to 9
  int side = 0;          // 1 when the register tests its other account
  double rate = 0;       // the VAT table's rate of the code
  int count = 0;         // entries listed
  double taxable = 0;    // sum of their amounts
  double vat = 0;        // sum of their VAT amounts
};

}  // namespace lumbra
