// Setting the text slots, currencies, printer codes and VAT register
// classes of the records a test builds. The record setters refuse what does
// not fit (false, nothing stored); in a test's own data that is a fault of
// the test, so these throw instead, and the test fails there rather than
// going on with a field that was never set.
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "records/company_record.h"
#include "records/text_slot.h"

namespace test_support {

// Throws std::invalid_argument with `what` when a setter refused.
inline void require_stored(bool stored, const char* what) {
  if (!stored) throw std::invalid_argument(what);
}

template <std::size_t N>
void put_slot_text(char (&slot)[N], std::string_view text) {
  require_stored(records::set_slot_text(slot, text), "text too long for its slot");
}

inline void put_slot_text(char* slot, std::size_t size, std::string_view text) {
  require_stored(records::set_slot_text(slot, size, text), "text too long for its slot");
}

inline void put_currency(records::CompanyRecord& record, int index, std::string_view code, double rate) {
  require_stored(records::set_currency(record, index, code, rate), "currency index or code out of range");
}

inline void put_printer_code(records::CompanyRecord& record, int set, int slot, std::string_view code) {
  require_stored(records::set_printer_code(record, set, slot, code), "printer code set, slot or length out of range");
}

inline void put_vat_register_class(records::CompanyRecord& record, int vat_register, int k, int digit) {
  require_stored(records::set_vat_register_class(record, vat_register, k, digit),
                 "VAT register, class place or digit out of range");
}

}  // namespace test_support
