// The menu text file "TAVIRO." + language code: loading it into the
// message table, writing the table back, and the yes letter.
#pragma once
#include <string_view>

#include "app/program_end.h"

namespace taviro {

// Loads "TAVIRO." + language into the message table. A language code
// that is not one to three letters or digits names no file. When the file
// cannot be read, shows "CAN'T OPEN FILE : TAVIRO.ENG" and returns the end
// of the program with exit code -1.
app::ProgramEnd load_menu_texts(std::string_view language);

// Rewrites the menu text file of text_language from the 260 slots of the
// message table (slots never loaded give empty lines), through a temporary
// file put on the disk and renamed over the old one, the directory then
// put on the disk. When it cannot be written, says so with the failed
// file and the reason and returns the end of the program with exit code -1; when
// it took the old file's name but the directory could not be put on the
// disk, says so and goes on.
app::ProgramEnd save_menu_texts();

// Stores a text in message slot n (cut to 31 characters); the table then
// counts at least n + 1 lines.
void set_menu_text(int n, std::string_view text);

// True when the key, upper-cased, is the first character of the yes line.
bool is_yes_key(int key);

}  // namespace taviro
