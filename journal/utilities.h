// Menu item 12 of the journal program: a small list of utilities. Setting
// the journal size after the operations password, printing the forty
// function-key texts, the maker's banner box and the console values read
// at start; two entries of the list do nothing.
#pragma once

namespace journal {

// The entry chosen last in the list (0-based), so that the list opens on
// it; 0 at start and after the list was left without a choice.
extern int utility_choice;

// Menu item 12.
void journal_utilities_menu();

// Asks the operations password (typed in secret) and the number of
// entries the journal is to hold, and writes it into the journal header:
// the next posting gets that number + 1. A size beyond the whole records
// of the journal file is refused with a message. 0 when the size was set
// or the password prompt was left with Esc; -1 when the password was
// wrong (nothing is shown), a later prompt was left with Esc, or the size
// was refused or could not be written.
[[nodiscard]] int set_journal_size();

// Asks whether to print, then writes the forty function-key texts to the
// active printer: F and Shift+F side by side, then Ctrl+F and Alt+F.
void print_function_key_labels();

// The eleven console values read at start, one line each from (1, 6).
void show_console_information();

}  // namespace journal
