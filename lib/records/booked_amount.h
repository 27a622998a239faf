// What an amount must be before the suite books it: a whole number of
// cents, and no larger than an 8-byte float keeps to the cent. Every field
// that books an amount (the journal entry's amount, its currency amounts
// and its VAT) holds to this rule, and so does the VAT worked out from a
// rate.
#pragma once

namespace records {

// The largest amount the records keep to the cent. An amount is a double;
// below 2^46 (70,368,744,177,664) neighbouring doubles lie at most 1/128
// apart, so every amount of whole cents is held and read back as typed.
// From 2^46 on they lie 1/64 apart and some cents turn into their
// neighbours (99,999,999,999,999.99 would be booked as ...99.98).
constexpr double kLargestBookedAmount = 70'368'744'177'663.99;

// True when the amount can be booked: finite and at most
// kLargestBookedAmount either side of zero.
bool is_bookable_amount(double amount);

// The amount rounded to whole cents as the screens show it ("%.2lf"), so
// that what is booked is what was shown. An amount beyond what a record
// keeps to the cent (or not finite) is returned as it is.
double whole_cents(double amount);

}  // namespace records
