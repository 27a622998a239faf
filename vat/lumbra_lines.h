// Every message line of the VAT-journal program's text file ("LUMBRA." +
// language) that the program or the library shows for it, named once, by what
// it says: first the program's own, then the lines the library shows for it,
// which its profile (lumbra_profile.cpp) takes whole. The lines after the
// block of shared lines are named by their distance from it.
#pragma once

#include "app/profile_lines.h"
#include "app/shared_lines.h"

namespace lumbra::line {

// The block of lines every program shares (app/shared_lines.h) stands at
// shared_block; the lines after it are named by their distance from it,
// so that a line added to the block (a new kind of change) moves them
// with it and no number here changes.
constexpr int shared_block = 85;
constexpr int after_shared_block = shared_block + app::kSharedBlockLines;

constexpr int warning_title = 14;  // also the box of the registers switched off
constexpr int press_a_key = 17;            // the pause of a screen page
constexpr int date = 20;                   // column title
constexpr int debit = 21;                  // 21 to 23: the side and document column titles
constexpr int credit = 22;
constexpr int document = 23;
constexpr int description = 24;
constexpr int currency = 25;               // "Curr."
constexpr int amount = 26;
constexpr int entry = 29;
constexpr int vat_registers = 45;           // the separator of the bottom lines
constexpr int half_year = 30;
constexpr int whole_year = 34;
constexpr int detailed_layout_question = 37;
constexpr int yes_letter = 38;             // its first letter answers yes
constexpr int register_a_off = 42;
constexpr int register_b_off = 43;
constexpr int vat_journal_title = 46;      // the printout's title
constexpr int date_label = 47;
constexpr int page_label = 48;
constexpr int quarter = 53;
constexpr int period_prompt = 56;
constexpr int also_vat_code_0_question = 57;
constexpr int vat_code_names_before = 57;  // VAT code c (1 to 9): line 57 + c
constexpr int tested_account_first = 68;   // 68 + side: usual account, other account
constexpr int print_note_label = 74;
constexpr int note_label = 75;
constexpr int register_total_first = 76;   // 76 + register: registers A and B
constexpr int register_subtotal_first = 78;  // 78 + register: registers A and B

// The lines the library shows for the program (app/profile_lines.h), which
// its profile (lumbra_profile.cpp) takes whole.
constexpr app::ProfileLines profile_lines{
    .company_unreadable = after_shared_block + 1,
    .vat_table_missing = 31,
    .accounts_missing = 32,
    .accounts_damaged = 80,
    .chart_too_large = after_shared_block + 2,
    .journal_missing = 33,
    .journal_header = 35,
    .journal_damaged = 81,
    .archive_title = warning_title,
    .archive_text = 52,
    .read_failed = 82,
    .incomplete = 83,
    .printer_open_failed = 40,
    .printout_failed = 84,
    .shared_block = shared_block,
    .untrusted_change = after_shared_block,
};

}  // namespace lumbra::line
