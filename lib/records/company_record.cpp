/*
 * Reads and writes the company record's settings through range-checked accessors. An index, set,
 * slot, side or register out of range gives an empty text, 0, 0.0, false or Section::not_reported,
 * and writes nothing. The bytes that select the printer profile, a profile's code set and the
 * class map row go through row_of, so any value above 1 picks row 0. The active profile decides
 * which code set and which device the printer calls return. VAT register settings are bits of
 * vat_options and class digits packed two to a byte.
 */
#include "records/company_record.h"

#include "records/text_slot.h"

namespace records {

namespace {

// A byte that selects one of two rows: above 1 reads as 0.
int row_of(std::uint8_t byte) { return byte > 1 ? 0 : byte; }

bool valid_vat_register(int vat_register) { return vat_register == 0 || vat_register == 1; }

// The byte of vat_register_classes that holds class digit k of a register
// (k 0 and 1 in the register's first byte, 2 and 3 in its second).
int vat_class_byte(int vat_register, int k) { return vat_register + (k >= 2 ? 2 : 0); }

}  // namespace

int active_profile_row(const CompanyRecord& record) { return row_of(record.active_profile); }

const PrinterProfile& active_printer_profile(const CompanyRecord& record) {
  return record.printer_profiles[active_profile_row(record)];
}

int profile_code_set(const PrinterProfile& profile) { return row_of(profile.code_set); }

int printer_code_base(const CompanyRecord& record) {
  return kPrinterCodeSlots * profile_code_set(active_printer_profile(record));
}

std::string_view active_printer_device(const CompanyRecord& record) {
  // Bit 0 of the active profile's flags selects the second device; when it is clear, the first
  // device is used.
  if (active_printer_profile(record).flags & 0x01) return slot_text(record.printer_device_2);
  return slot_text(record.printer_device_1);
}

std::string_view printer_code_in_set(const CompanyRecord& record, int set, int slot) {
  if (set < 0 || set > 1 || slot < 0 || slot >= kPrinterCodeSlots) return {};
  return slot_text(record.printer_codes[set].slots[slot]);
}

std::string_view printer_code(const CompanyRecord& record, int slot) {
  // The set comes from profile_code_set and is always 0 or 1, so only the slot can fail the range
  // check in printer_code_in_set.
  return printer_code_in_set(record, profile_code_set(active_printer_profile(record)), slot);
}

bool set_printer_code(CompanyRecord& record, int set, int slot, std::string_view code) {
  if (set < 0 || set > 1 || slot < 0 || slot >= kPrinterCodeSlots) return false;
  return set_slot_text(record.printer_codes[set].slots[slot], code);
}

std::string_view currency_code(const CompanyRecord& record, int index) {
  if (index < 0 || index >= kCurrencyCount) return {};
  return slot_text(record.currency_codes[index]);
}

double currency_rate(const CompanyRecord& record, int index) {
  if (index < 0 || index >= kCurrencyCount) return 0.0;
  return record.currency_rates[index];
}

bool set_currency(CompanyRecord& record, int index, std::string_view code, double rate) {
  if (index < 0 || index >= kCurrencyCount) return false;
  // The code is written first, and the rate changes only once set_slot_text has accepted the code.
  // A refused code therefore leaves the rate as it was.
  if (!set_slot_text(record.currency_codes[index], code)) return false;
  record.currency_rates[index] = rate;
  return true;
}

int active_class_map_row(const CompanyRecord& record) { return row_of(record.class_map_row); }

Section section_of_class(const CompanyRecord& record, long class_digit) {
  if (class_digit < 0 || class_digit > 9) return Section::not_reported;
  return record.class_section_map.rows[active_class_map_row(record)][class_digit];
}

bool is_open_item_class(const CompanyRecord& record, int side, long class_digit) {
  // A class digit of 0 never matches, even where a pair holds 0. The side picks column 0 or column
  // 1 of every pair.
  if (side < 0 || side > 1 || class_digit == 0) return false;
  for (const auto& pair : record.open_item_classes.pairs) {
    if (pair[side] == class_digit) return true;
  }
  return false;
}

bool vat_register_enabled(const CompanyRecord& record, int vat_register) {
  if (!valid_vat_register(vat_register)) return false;
  // Register r is enabled by bit 2r+1 of vat_options: bit 1 for register 0, bit 3 for register 1.
  return (record.vat_options >> (2 * vat_register + 1)) & 1;
}

bool vat_register_tests_credit(const CompanyRecord& record, int vat_register) {
  if (!valid_vat_register(vat_register)) return false;
  // Bit 2r is the switch: bit 0 for register 0, bit 2 for register 1.
  const bool switched = (record.vat_options >> (2 * vat_register)) & 1;
  // Register 0 tests the debit account unless switched, register 1 the
  // credit account unless switched.
  return vat_register == 0 ? switched : !switched;
}

int vat_register_class(const CompanyRecord& record, int vat_register, int k) {
  if (!valid_vat_register(vat_register) || k < 0 || k > 3) return 0;
  // Even k reads the high nibble and odd k the low one. For example, register 1 with k = 3 reads
  // the low nibble of byte 1 + 2 = 3, and register 0 with k = 2 reads the high nibble of byte 2.
  const std::uint8_t byte = record.vat_register_classes[vat_class_byte(vat_register, k)];
  return k % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

bool set_vat_register_class(CompanyRecord& record, int vat_register, int k, int digit) {
  if (!valid_vat_register(vat_register) || k < 0 || k > 3 || digit < 0 || digit > 15) return false;
  std::uint8_t& byte = record.vat_register_classes[vat_class_byte(vat_register, k)];
  // Only the nibble of digit k changes, and the other digit in the same byte is kept. Digits up to
  // 15 fit the nibble.
  if (k % 2 == 0) {
    byte = static_cast<std::uint8_t>((byte & 0x0F) | (digit << 4));
  } else {
    byte = static_cast<std::uint8_t>((byte & 0xF0) | digit);
  }
  return true;
}

bool vat_codes_in_use(const CompanyRecord& record) {
  // Returns true when any byte of vat_register_classes is nonzero, that is, when any class digit
  // of either register is set.
  for (std::uint8_t byte : record.vat_register_classes) {
    if (byte != 0) return true;
  }
  return false;
}

bool vat_automatic_line(const CompanyRecord& record) { return (record.vat_options & kVatAutomaticLine) != 0; }

}  // namespace records
