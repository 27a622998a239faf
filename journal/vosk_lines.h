// Every message line of the journal program's text file ("VOSK." + language)
// that the program or the library shows for it, named once, by what it says:
// first the program's own, then the lines the library shows for it, which its
// profile (vosk_profile.cpp) takes whole. The lines after the block of shared
// lines are named by their distance from it.
#pragma once

#include "app/profile_lines.h"
#include "app/shared_lines.h"

namespace journal::line {

// A file written but not yet safe on disk, its name after it: shown by the
// program for a file it replaced, and by the library (profile_lines).
constexpr int written_not_on_disk = 218;
// The block of lines every program shares (app/shared_lines.h) stands at
// shared_block; the lines after it are named by their distance from it,
// so that a line added to the block (a new kind of change) moves them
// with it and no number here changes.
constexpr int shared_block = 219;
constexpr int after_shared_block = shared_block + app::kSharedBlockLines;

constexpr int main_prompt = 13;
constexpr int are_you_sure = 15;
constexpr int account_needs_four_digits = 16;
constexpr int page_keys = 17;             // "Key: more, PgUp: back, Esc: end"
constexpr int date = 20;
constexpr int debit_account = 21;         // 21 + side: the debit and credit account
constexpr int credit_account = 22;
constexpr int document_number = 23;
constexpr int description = 24;
constexpr int currency = 25;
constexpr int amount = 26;
constexpr int amount_in_debit_currency = 27;  // 27 + side: in the debit and credit currency
constexpr int number_column = 29;         // "No."
constexpr int equal_accounts = 30;        // debit equals credit account
constexpr int new_account = 31;           // type its data
constexpr int number_of_entries = 34;
constexpr int debit_account_not_found = 35;
constexpr int credit_account_not_found = 36;
constexpr int detailed_layout_question = 37;
constexpr int yes = 38;                   // its first letter answers yes
constexpr int no = 39;                    // its first letter answers no
constexpr int operations_password = 41;
constexpr int journal_size_prompt = 43;   // "Number of entries in journal"
constexpr int continued = 44;
constexpr int account_begins_with = 45;
constexpr int journal_list_title = 46;    // the printout's title
constexpr int date_label = 47;
constexpr int page_label = 48;
constexpr int suspense_no_account = 49;
constexpr int account_name = 50;
constexpr int entry_number_prompt = 51;
constexpr int open_items_keys = 53;       // "Ins mark, End take, Esc leave"
constexpr int first_entry = 54;
constexpr int last_entry = 55;
constexpr int from_date = 56;
constexpr int to_date = 57;
constexpr int category_code = 58;
constexpr int second_code = 59;
constexpr int vat_code = 61;
constexpr int function_keys_created = 63; // "fkey.def missing: created"
// "fkey.def" there but not read, and the new "fkey.def" not written: its
// name and the reason after each.
constexpr int function_keys_not_read = after_shared_block + 3;
constexpr int function_keys_not_written = after_shared_block + 4;
constexpr int no_memory_for_open_items = 68;
constexpr int chart_full = 69;
constexpr int esc_no_account = 72;
constexpr int arrows_enter_choose = 73;
constexpr int print_function_keys_question = 77;
constexpr int function_key_texts = 78;    // the printout's title
constexpr int printing_esc_stops = 79;
constexpr int currency_prompt = 80;       // "Currency (Down: table)"
constexpr int currencies_title = 81;
constexpr int currency_code_prompt = 82;
constexpr int rate_prompt = 83;
constexpr int vat_rates_prompt = 84;      // "Arrows choose, Enter edits"
constexpr int vat = 85;                   // the VAT box's title and the VAT table's title
constexpr int debit_column = 86;
constexpr int credit_column = 87;
constexpr int description_column = 88;
constexpr int open_item_side_prompt = 101;
constexpr int amount_column = 102;
constexpr int key_bar_first = 121;        // 121 to 130: key and word in turn
constexpr int vat_word = 130;              // the last word of the key bar, also a column title
constexpr int vat_percent_column = 131;
constexpr int third_code = 139;
constexpr int note_label = 141;
constexpr int print_note_label = 143;
constexpr int vat_code_column = 157;
constexpr int account_totals = 158;
constexpr int totals = 160;
constexpr int period = 163;
constexpr int period_from = 164;
constexpr int period_to = 165;
constexpr int analysis_code = 166;
constexpr int utilities_title = 177;      // 178 to 183: its entries
constexpr int size_beyond_journal = 186;  // a size beyond the journal file's records
constexpr int empty_entry = 189;          // the text of an inserted entry
constexpr int stored_amounts_title = 201; // 202 to 206: the amounts
constexpr int amount_too_large = 207;     // followed by the largest amount the books keep
constexpr int total_too_large = 208;      // followed by the account whose total the entry would pass it
constexpr int currency_has_no_rate = 211;
constexpr int posting_failed = 210;
constexpr int journal_header_not_written = 187;
constexpr int vat_table_not_written = 184;
constexpr int currencies_not_written = 185;
constexpr int account_not_shown = 216;
constexpr int accounts_title = 133;

// The lines the library shows for the program (app/profile_lines.h), which
// its profile (vosk_profile.cpp) takes whole.
constexpr app::ProfileLines profile_lines{
    .company_unreadable = after_shared_block + 1,
    .vat_table_missing = 144,
    .accounts_missing = 64,
    .accounts_damaged = 212,
    .chart_too_large = after_shared_block + 2,
    .journal_missing = 65,
    .journal_header = 66,
    .journal_damaged = 213,
    .archive_title = 14,
    .archive_text = 52,
    .read_failed = 214,
    .incomplete = 215,
    .printer_open_failed = 70,
    .printout_failed = 217,
    .shared_block = shared_block,
    .untrusted_change = after_shared_block,
    .written_not_on_disk = written_not_on_disk,
};

}  // namespace journal::line
