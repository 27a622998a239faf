// The message lines of the VAT-journal program's text file ("LUMBRA." +
// language) that its own screens and printouts show, by what they say.
// The lines that the library shows for it are named in app/program_lines.h.
#pragma once

#include "app/program_lines.h"

namespace lumbra::line {

constexpr int warning_title = app::line::lumbra::archive_title;  // also the box of the registers switched off
constexpr int press_a_key = 17;            // the pause of a screen page
constexpr int date = 20;                   // column title
constexpr int debit = 21;                  // 21 to 23: the side and document column titles
constexpr int credit = 22;
constexpr int document = 23;
constexpr int description = 24;
constexpr int currency = 25;               // "Curr."
constexpr int amount = 26;
constexpr int entry = 29;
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

}  // namespace lumbra::line
