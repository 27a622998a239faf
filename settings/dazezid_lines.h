// Every message line of the company-settings program's text file ("DAZEZID." +
// the language given as argument 3) that the program or the library shows for
// it, named once, by what it says: first the program's own, then the lines the
// library shows for it, which its profile (dazezid_profile.cpp) takes whole.
// The lines after the block of shared lines are named by their distance from
// it.
#pragma once

#include "app/profile_lines.h"
#include "app/shared_lines.h"

namespace settings::line {

// The block of lines every program shares (app/shared_lines.h) stands at
// shared_block; the lines after it are named by their distance from it,
// so that a line added to the block (a new kind of change) moves them
// with it and no number here changes.
constexpr int shared_block = 141;
constexpr int after_shared_block = shared_block + app::kSharedBlockLines;

constexpr int title = 0;          // program title, main frame title
constexpr int main_prompt = 13;
constexpr int no_function = 16;   // the warning for a menu item without a function

constexpr int address_prompt_first = 20;  // 20 to 24: address lines 1 to 5
constexpr int access_text_prompt = 25;
constexpr int note_line_prompt = 27;
constexpr int operations_password_prompt = 28;
constexpr int device_prompt_first = 29;   // 29, 30: printer devices 1 and 2
constexpr int vat_classes_divider = 31;
constexpr int register_0_class_prompt = 33;
constexpr int currency_code_prompt = 34;
constexpr int currency_rate_prompt = 35;
constexpr int code_prompt_first = 36;     // 36 + 2p on string, 37 + 2p off string of pair p
constexpr int language_prompt = 56;
constexpr int profile_row_prompt = 57;
constexpr int profile_byte_prompt_first = 58;  // 58 to 65: profile bytes 0 to 7
constexpr int code_set_prompt = 63;
constexpr int class_number_prompt = 67;
constexpr int class_map_prompt = 68;
constexpr int old_login_password_prompt = 73;
constexpr int new_login_password_prompt = 74;
constexpr int open_items_prompt = 75;
constexpr int open_item_debit = 76;
constexpr int open_item_credit = 77;
constexpr int colour_menu_title = 78;     // 79 to 85: its seven entries
constexpr int colour_entry_label = 80;    // also the sample text of the palette
constexpr int colour_group_title_first = 82;  // 82 to 85: groups 0 to 3
constexpr int palette_title = 86;
constexpr int register_1_class_prompt = 89;
constexpr int print_note = 90;            // divider title and prompt
constexpr int language_missing = 92;
constexpr int code_column_on = 93;
constexpr int code_column_off = 94;
constexpr int letter_options_title = 95;  // 96 to 103: bits 0 to 7
constexpr int bit_list_prompt = 104;
constexpr int printer_menu_title = 105;   // 106 to 108: its entries and box titles
constexpr int printer_devices_title = 106;
constexpr int printer_codes_title = 107;
constexpr int printer_profiles_title = 108;
constexpr int company_data_menu_title = 115;  // 116 to 118: its entries
constexpr int vat_registers_title = 120;  // 121 to 125: vat_options bits 0 to 4
constexpr int entry_options_title = 130;  // 131 to 138: bits 0 to 7
constexpr int record_not_written = 140;

// The lines the library shows for the program (app/profile_lines.h), which
// its profile (dazezid_profile.cpp) takes whole.
constexpr app::ProfileLines profile_lines{
    .company_unreadable = after_shared_block + 1,
    .shared_block = shared_block,
    .untrusted_change = after_shared_block,
};

}  // namespace settings::line
