// Every message line of the balance-sheet program's text file ("QUORVENT." +
// language) that the program or the library shows for it, named once, by what
// it says: first the program's own, then the lines the library shows for it,
// which its profile (quorvent_profile.cpp) takes whole. The lines after the
// block of shared lines are named by their distance from it.
#pragma once

#include "app/profile_lines.h"
#include "app/shared_lines.h"

namespace quorvent::line {

// The block of lines every program shares (app/shared_lines.h) stands at
// shared_block; the lines after it are named by their distance from it,
// so that a line added to the block (a new kind of change) moves them
// with it and no number here changes.
constexpr int shared_block = 206;
constexpr int after_shared_block = shared_block + app::kSharedBlockLines;

constexpr int period_run = 6;           // the title of the journal's progress bar
constexpr int main_prompt = 13;
constexpr int account_needs_four_digits = 16;
constexpr int press_a_key = 17;         // the pause of a screen page and at the end
constexpr int date = 20;                // column title
constexpr int debit_letter = 21;        // its first letter marks a debit
constexpr int credit_letter = 22;       // its first letter marks a credit
constexpr int document = 23;            // column title "Doc."
constexpr int currency = 25;
constexpr int amount = 26;
constexpr int record_number = 29;       // column title "No."
constexpr int account_not_found = 31;
constexpr int currency_question = 37;
constexpr int year_count_differs = 38;  // the journal and the account's count disagree
constexpr int yes = 39;                 // its first letter answers yes
constexpr int continued = 44;
constexpr int account = 45;
constexpr int date_label = 47;
constexpr int page_label = 48;
constexpr int empty_side = 49;          // account 0: the statement of the empty sides
constexpr int from_date_open_prompt = 56;
constexpr int to_date_open_prompt = 57;
constexpr int printing_esc_stops = 79;
constexpr int debit = 86;
constexpr int credit = 87;
constexpr int description_or_name = 88;
constexpr int amounts = 89;
constexpr int balance = 90;
constexpr int previous_year = 91;
constexpr int account_statement = 92;
constexpr int total = 93;
constexpr int stopped_total_so_far = 95;
constexpr int balance_report_code = 96;  // also the title of the balance pick list; 97 to 100: its entries
constexpr int summary_by_class = 102;
constexpr int summary_only_question = 103;
constexpr int company_information = 104;  // the company box's title
constexpr int company_first_label = 105;  // 105 to 110: its labels
constexpr int printer_profile = 111;      // the printer box's title
constexpr int printer_first_label = 112;  // 112 to 118: its labels
constexpr int account_or_class = 137;
constexpr int note_label = 141;
constexpr int print_note_label = 143;
constexpr int statements_title = 145;   // 146 to 150: its entries
constexpr int brought_forward = 153;
constexpr int broken_chain = 154;
constexpr int running_balance_question = 155;
constexpr int accounts_beginning_with = 156;
constexpr int vat_code_prompt = 157;
constexpr int card_total = 158;
constexpr int section_balance = 160;
constexpr int category_code_prompt = 161;
constexpr int after_the_period = 162;
constexpr int period = 163;
constexpr int from_date = 164;
constexpr int to_date = 165;
constexpr int card_analysis_code_prompt = 166;
constexpr int profit = 167;
constexpr int loss = 168;
constexpr int month_prompt = 169;
constexpr int balance_analysis_code_prompt = 170;
constexpr int account_number_prompt = 171;
constexpr int statement_total = 172;
constexpr int reading_the_journal = 173;
constexpr int month = 174;
constexpr int information_title = 177;  // 178 to 185: its entries
constexpr int month_names_before = 188; // month m (1 to 12): line 188 + m
constexpr int account_file_failed = 175;

// The lines the library shows for the program (app/profile_lines.h), which
// its profile (quorvent_profile.cpp) takes whole.
constexpr app::ProfileLines profile_lines{
    .company_unreadable = after_shared_block + 1,
    .vat_table_missing = 144,
    .accounts_missing = 64,
    .accounts_damaged = 201,
    .chart_too_large = after_shared_block + 2,
    .journal_missing = 65,
    .journal_header = 66,
    .journal_damaged = 202,
    .archive_title = 14,
    .archive_text = 52,
    .read_failed = 203,
    .incomplete = 204,
    .printer_open_failed = 70,
    .printout_failed = 205,
    .shared_block = shared_block,
    .untrusted_change = after_shared_block,
};

}  // namespace quorvent::line
