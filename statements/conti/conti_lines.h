// Every message line of the account-statement program's text file ("ZIZEZ." +
// language) that the program or the library shows for it, named once, by what
// it says: first the program's own, then the lines the library shows for it,
// which its profile (conti_profile.cpp) takes whole. The lines after the block
// of shared lines are named by their distance from it.
#pragma once

#include "app/profile_lines.h"
#include "app/shared_lines.h"

namespace conti::line {

// The block of lines every program shares (app/shared_lines.h) stands at
// shared_block; the lines after it are named by their distance from it,
// so that a line added to the block (a new kind of change) moves them
// with it and no number here changes.
constexpr int shared_block = 74;
constexpr int after_shared_block = shared_block + app::kSharedBlockLines;

constexpr int press_a_key = 17;         // the pause of a screen page and at the end
constexpr int date = 20;                // column title
constexpr int debit_account = 21;       // column title "Debit"
constexpr int credit_account = 22;      // column title "Credit"
constexpr int document = 23;            // column title "Doc."
constexpr int name_or_description = 24;
constexpr int currency = 25;            // column title "Curr."
constexpr int debit = 26;               // also the side letter of a debit
constexpr int credit = 27;              // also the side letter of a credit
constexpr int balance = 28;
constexpr int record_number = 29;       // column title "No."
constexpr int account_not_found = 31;
constexpr int currency_question = 33;
constexpr int yes = 34;                 // its first letter answers yes
constexpr int account_number_prompt = 36;
constexpr int total = 37;
constexpr int totals_need_rebuild = 38;  // the journal and the account's count disagree
constexpr int broken_chain = 39;
constexpr int accounts_beginning_with = 40;
constexpr int account_number_begins_with = 41;
constexpr int from_date_open_prompt = 42;
constexpr int to_date_open_prompt = 43;
constexpr int ledger_cards = 44;
constexpr int page_label = 45;
constexpr int date_label = 46;
constexpr int printed_total = 48;
constexpr int account_statement = 49;
constexpr int vat_code_prompt = 50;
constexpr int account_needs_four_digits = 54;
constexpr int running_balance_question = 56;
constexpr int brought_forward = 57;
constexpr int after_the_period = 58;
constexpr int empty_side = 59;          // account 0: the statement of the empty sides
constexpr int period = 60;
constexpr int period_from = 61;
constexpr int period_to = 62;
constexpr int printing_esc_stops = 63;
constexpr int stopped_total_so_far = 64;
constexpr int note_label = 67;
constexpr int print_note_label = 68;

// The lines the library shows for the program (app/profile_lines.h), which
// its profile (conti_profile.cpp) takes whole.
constexpr app::ProfileLines profile_lines{
    .company_unreadable = after_shared_block + 1,
    .accounts_missing = 51,
    .accounts_damaged = 69,
    .chart_too_large = after_shared_block + 2,
    .journal_missing = 52,
    .journal_header = 53,
    .journal_damaged = 70,
    .archive_title = 15,
    .archive_text = totals_need_rebuild,
    .read_failed = 71,
    .incomplete = 72,
    .printer_open_failed = 55,
    .printout_failed = 73,
    .shared_block = shared_block,
    .untrusted_change = after_shared_block,
};

}  // namespace conti::line
