// The message lines of the account-statement program's text file
// ("ZIZEZ." + language) that its own screens and printouts show, by what
// they say. The lines of the shared start-up frame and reports are in its
// profile.
#pragma once

namespace conti::line {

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
constexpr int totals_need_rebuild = 38; // the journal and the account's count disagree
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

}  // namespace conti::line
