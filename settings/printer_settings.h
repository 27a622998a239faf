// The printer settings of the company: the two device (or file) names, the
// control strings of the two code sets typed as hexadecimal bytes, and the
// two-row profile tables with the choice of the active row.
#pragma once
#include <string>

#include "records/company_record.h"

namespace settings {

void edit_printer_devices();
int edit_printer_codes();
// The printer_profiles table, and the second table edited the same way;
// choosing a row in either sets active_profile.
int edit_printer_profiles();
int edit_second_printer_table();

// The hexadecimal text of a control-string slot: "%02x" of each byte that
// is not 0.
std::string code_slot_text(const char (&slot)[records::kPrinterCodeSize]);

// Stores a typed hexadecimal text in a slot: each two characters are one
// byte, an odd last digit is dropped, and every byte after the text is 0.
// A text with a character that is not a hexadecimal digit (or longer than
// 16) stores nothing: false.
[[nodiscard]] bool store_code_text(char (&slot)[records::kPrinterCodeSize], const char* text);

}  // namespace settings
