// The pop-up editors the account form opens with Down: the VAT rates and
// names (VAT-code field) and the company's currency table (currency field).
#pragma once

namespace voridi {

// The ten VAT codes with rate and name in a box; the table is written
// back when anything was accepted. Returns 0.
int edit_vat_rates();

// The currency table of the company record, titled and prompted with this
// program's lines. Returns 0.
int edit_currency_table();

}  // namespace voridi
