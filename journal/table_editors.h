// The editors the entry form opens from its fields: the currency table
// (Down in the currency field) and the VAT table (Down in the VAT-code
// field).
#pragma once

namespace journal {

// Both return 0.
int edit_currency_table();
int edit_vat_table();

}  // namespace journal
