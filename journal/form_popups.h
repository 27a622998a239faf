// The stored-amount picker (Down in the amount field) and the VAT pop-up
// (the VAT of an entry with a VAT code), both over the entry form.
#pragma once

namespace journal {

// Offers stored amounts 0 to 4 (open imbalance, the amount in the form,
// amount less VAT, last VAT amount, the run's VAT total) in a pick list
// that opens on the slot chosen last; slot 1 is set to the entry's amount
// first. Returns the chosen slot; leaving without a choice gives slot 0.
int pick_stored_amount();

// Computes the entry's VAT from the VAT table's rate of its code and shows
// it; F9 lets the user type the VAT amount. Stored amounts 2, 3 and 4
// follow. Returns Esc, Up or Left when the user left with that key, else 0.
[[nodiscard]] int compute_vat();

}  // namespace journal
