// The settings that the reporting programs compute with: the VAT registers
// with the print note, the class-to-section map and the currency table.
#pragma once

namespace settings {

// Menu item 3: the vat_options bits, the print note and the eight class
// digits of the two VAT registers.
void edit_print_options();
// Menu item 5: the active row and the sections of the class map, in a box
// titled with message line `title_line`.
int edit_class_map(int title_line);
// Menu item 7: the twelve currencies with their rates, titled with message
// line `title_line`.
int edit_currencies(int title_line);

}  // namespace settings
