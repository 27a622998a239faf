// The menu text file "TAVIRO." + language code: loading it into the
// message table, writing the table back, and the yes letter.
#pragma once
#include <string_view>

#include "app/program_end.h"
#include "app/shared_lines.h"

namespace taviro {

// Message lines of the menu text file with a fixed role, each named once:
// those its row gives to the library (taviro_profile.cpp) among them.
namespace line {
constexpr int window_title = 0;
constexpr int first_item_title = 12;    // item k: line 12 + k
constexpr int backup_title = 43;  // also the title of item 31
constexpr int key_hints_left = 46;
constexpr int key_hints_right = 47;
constexpr int user_name = 49;
constexpr int installation = 50;
constexpr int password = 51;
constexpr int new_company_title = 52;
constexpr int new_company_question = 53;
constexpr int creating_file = 54;
constexpr int yes_letter = 58;
constexpr int drive_and_company = 61;
constexpr int item_title_prompt = 63;
constexpr int item_command_prompt = 64;
constexpr int backup_explanation_first = 66;  // 66 to 77
constexpr int backup_explanation_last = 77;
constexpr int display_question = 78;
constexpr int first_item_command = 79;  // item k: line 79 + k
constexpr int company_files_exist = 112;
constexpr int company_record_unreadable = 113;
constexpr int old_accounts_unreadable = 114;
constexpr int old_journal_unreadable = 115;
constexpr int converted_files_not_written = 116;
constexpr int conversion_abandoned = 117;
constexpr int converted_files_not_stored = 118;
constexpr int no_operations_password = 119;
constexpr int company_record_not_written = 120;
constexpr int backup_drive = 144;
constexpr int company_number = 146;
constexpr int company_list_title = 147;
constexpr int note_prompt = 148;
constexpr int key_help_title = 150;
constexpr int key_help_first = 151;  // 151 to 161
constexpr int key_help_last = 161;
constexpr int vat_table_failed = 170;
constexpr int menu_left_wrongly_first = 171;  // 171 to 178
constexpr int menu_left_wrongly_last = 178;
constexpr int program_not_back_first = 179;  // 179 to 194
constexpr int program_not_back_last = 194;
constexpr int old_files_not_deleted = 195;
constexpr int run_log_unreadable = 196;  // followed by the file's name
constexpr int replaced_not_on_disk = 197;  // followed by the file's name
// The block of lines every program shares (app/shared_lines.h) stands at
// shared_block; the lines after it are named by their distance from it,
// so that a line added to the block (a new kind of change) moves them
// with it and no number here changes.
constexpr int shared_block = 198;
constexpr int after_shared_block = shared_block + app::kSharedBlockLines;
constexpr int untrusted_change = after_shared_block + 7;
constexpr int run_log_not_written = after_shared_block;   // followed by the file and the reason
constexpr int menu_texts_not_saved = after_shared_block + 1;  // followed by the file and the reason
// A company file that cannot be made, and the template that cannot be
// read for a new company; the file and the reason follow.
constexpr int company_record_not_made = after_shared_block + 2;
constexpr int accounts_file_not_made = after_shared_block + 3;
constexpr int journal_file_not_made = after_shared_block + 4;
constexpr int template_unreadable = after_shared_block + 5;
constexpr int backup_drive_missing = after_shared_block + 6;  // followed by the login's drive
}  // namespace line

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
