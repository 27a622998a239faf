// The editors of the company's identity, access data and option bytes.
// Every accepted field changes ui::company_record at once; the record is
// written when the last field is accepted; Esc (or backing out of the
// first field) leaves without writing, and what was accepted until then is
// written by the next editor that writes the record. An editor drawn in a
// box titles it with message line `title_line`, the menu item that opened
// it.
#pragma once
#include <cstdint>

namespace settings {

// Address lines 1 to 5; an empty text keeps a line. The header rows are
// drawn again after the write.
int edit_address_lines(int title_line);

// The entry_options bits, and the letter_options bits.
void edit_general_options();
void edit_extra_options();

// The language code, taken only when its check file "SETUP." + code
// exists in the current directory.
int edit_language(int title_line);

// The login password (after the old one is typed), the access text, the
// note line and the operations password.
int edit_access_data(int title_line);

// The eight open-item class digits.
int edit_digit_settings(int title_line);

// base multiplied by itself exponent times; 1 for an exponent below 1.
int int_power(int base, int exponent);

// The check file of a language code exists ("SETUP." + code, current
// directory) and the code is one to three letters or digits, as the
// programs take it for their text files.
bool language_is_installed(const char* code);

}  // namespace settings
