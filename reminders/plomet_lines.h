// The message lines of the payment-reminder program's text file
// ("PLOMET." + language) that its own screens and printouts show, by what
// they say. The lines of the shared start-up frame and reports are in its
// profile.
#pragma once

namespace plomet::line {

constexpr int title = 0;                 // the frame's title, also printed above the text list
constexpr int press_a_key = 17;          // the pause of a screen page
constexpr int with_currency_question = 33;  // "S = with currency amounts"
constexpr int screen = 34;               // its first letter (S) answers the two S questions
constexpr int totals = 37;               // on the screen
constexpr int account_prefix_prompt = 40;
constexpr int account = 41;
constexpr int no_address = 42;           // the account has no address to print
constexpr int reminder = 43;
constexpr int customer_number = 44;
constexpr int dated = 46;
constexpr int continued = 47;
constexpr int printed_totals = 48;
constexpr int balance_due = 50;
constexpr int payee_number_prompt = 52;
constexpr int from_date_open_prompt = 53;
constexpr int to_date_open_prompt = 54;
constexpr int text_block_number_prompt = 62;
constexpr int text_block_line_prompt_first = 63;  // 63 + i: line i (0 to 2) of the text block
constexpr int screen_or_printer_question = 66;
constexpr int note_label = 67;
constexpr int reference_label = 68;
constexpr int block_not_read = 103;
constexpr int block_not_written = 104;
constexpr int text_block_file_not_created = 55;  // neither opened nor made: its name and the reason after it
constexpr int address_file_missing = 59;
constexpr int info_file_missing = 60;

}  // namespace plomet::line
