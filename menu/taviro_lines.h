// Every message line of the menu program's text file ("TAVIRO." + language)
// that the program or the library shows for it, named once, by what it says:
// first the program's own, then the lines the library shows for it, which its
// profile (taviro_profile.cpp) takes whole. The lines after the block of
// shared lines are named by their distance from it. The menu text file itself
// is loaded and written back by menu_texts.h.
#pragma once

#include "app/profile_lines.h"
#include "app/shared_lines.h"

namespace taviro::line {

// The menu items' titles and commands, which the user changes with F9: item
// k (1 to item_count) has its title at first_item_title + k and its command
// at first_item_command + k. Preparing an installation again keeps them as
// the user left them (tools/lay_menu_texts.cpp reads them from here).
constexpr int first_item_title = 12;
constexpr int first_item_command = 79;
constexpr int item_count = 32;
// True for a line the user edits with F9.
constexpr bool is_item_line(int n) {
  return (n > first_item_title && n <= first_item_title + item_count) ||
         (n > first_item_command && n <= first_item_command + item_count);
}

constexpr int window_title = 0;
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
constexpr int run_log_not_written = after_shared_block;   // followed by the file and the reason
constexpr int menu_texts_not_saved = after_shared_block + 1;  // followed by the file and the reason
// A company file that cannot be made, and the template that cannot be
// read for a new company; the file and the reason follow.
constexpr int company_record_not_made = after_shared_block + 2;
constexpr int accounts_file_not_made = after_shared_block + 3;
constexpr int journal_file_not_made = after_shared_block + 4;
constexpr int template_unreadable = after_shared_block + 5;
constexpr int backup_drive_missing = after_shared_block + 6;  // followed by the login's drive

// The lines the library shows for the program (app/profile_lines.h), which
// its profile (taviro_profile.cpp) takes whole.
constexpr app::ProfileLines profile_lines{
    .shared_block = shared_block,
    .untrusted_change = after_shared_block + 7,
    .written_not_on_disk = replaced_not_on_disk,
};

}  // namespace taviro::line
