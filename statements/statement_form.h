// How each of the two programs that carry the statement module shows and
// prints it. The module's runs (the statement by journal scan, the ledger
// cards by chain walk) are written once; everything in which the
// balance-sheet program's form and the account-statement program's form
// differ (prompts, places, message lines, row layouts, printed widths and
// line ends) is a field of the program's StatementForm.
#pragma once
#include <array>


namespace statements {

// The questions of the two dialogs.
enum class Question {
  currency,      // one key: the currency mode
  layout,        // one key: the screen layout
  from_date,     // date field
  to_date,       // date field
  account,       // the statement's account number
  prefix,        // the ledger cards' account-number prefix
  category,      // the ledger cards' category code
  journal_code,  // the ledger cards' analysis code
  vat_code,      // the VAT-code filter
};

struct QuestionPlace {
  Question question;
  int prompt;         // message line of the prompt
  int x, y;           // where the key is read or the field edited
  int date_mode = 3;  // date fields: the edit mode of date_field
  // Left at this question accepts like Enter instead of going back.
  bool left_accepts = false;
};

// When the ledger cards ask for a VAT code.
enum class VatQuestionRule {
  always,
  any_register_class,    // one of the four register class bytes is set
  first_register_class,  // the first register class byte is set
};

constexpr int kMaxQuestions = 8;

struct DialogForm {
  std::array<QuestionPlace, kMaxQuestions> questions{};
  int count = 0;
  VatQuestionRule vat_rule = VatQuestionRule::always;
  // Where the prefix typed is shown afterwards (colour 1023, "%-7s").
  int prefix_x = 0, prefix_y = 0;
};

// The screen row of an account's year totals (the statement's account row,
// a card's head row), in text colour 1023.
struct AccountRowForm {
  int x = 1, y = 23;
  const char* number_format = "%-7ld ";
  const char* name_format = "%-32.32s ";
  // With a category code the code ("%-2d " in text colour 1019) and the
  // name in this format; nullptr: the category is not shown.
  const char* category_name_format = nullptr;
  // Column of the three totals; 0: straight after the name.
  int totals_x = 0;
  // Account 0 (the statement of the empty sides): "0      " and this line.
  int no_account_line = 0;
  const char* no_account_format = "%-32.32s";
  // The number's format leaves no blank after a number that fills it: the
  // name's field then gives its first column to one.
  bool number_takes_name_column = false;
};

// One amount column of a sum row: format_amount of "%W.2lf" right-aligned
// in W columns ("%Ws"), and a blank. A printed amount wider than that is
// printed whole; on the screen the field is filled with '*' instead.
struct AmountColumn {
  int width;
};

// A row of a label, three amounts (debit, credit, their difference) and a
// count: carry lines, totals, opening and after-period rows.
struct SumRowForm {
  // The label's format; with with_currency_code it takes the label and a
  // currency code.
  const char* label_format = "%s";
  bool with_currency_code = false;
  std::array<AmountColumn, 3> amounts{};
  // The printed count's format; it takes a long. On the screen the count
  // stands in five columns or as many as its digits need and the row has.
  const char* count_format = "%5ld";
  // On screen: where the row starts (x 0: at the cursor) and the column of
  // the amounts (0: straight after the label).
  int x = 0, y = 0;
  int amounts_x = 0;
  // On screen: blanks after the count up to the row's end, where the row
  // is drawn over other text that would stand beside its count.
  bool blanks_row_end = false;
};

// The printed entry line, 115 columns after the left margin: the widths
// of its document number ("%-Wld "), description ("%-W.Ws ") and amounts
// ("%W.2lf" grouped, in "%Ws "), the blanks of the other side's column,
// and what follows the record number ("%5ld").
struct PrintedLineForm {
  int document_width;
  int text_width;
  int amount_width;
  int other_column_blanks;
  const char* line_end;
};

// The screen rows of the listed entry in the journal-record buffer: the
// first row, which adds the entry to the running sums, and after the entry
// was printed the second row where the form has one. Each returns the
// number of screen rows it wrote. prints_currency tells whether the entry
// is printed with its currency amounts.
struct EntryRowsForm {
  int (*first_row)(int record, bool currency_mode);
  int (*second_row)(bool currency_mode);
  bool (*prints_currency)(bool currency_mode);
  // Where every row the form writes ends at least one screen row, the rows
  // may be put off while printing (RowEcho): the first row drawn from the
  // sums as first_row left them, and the second row where the entry has
  // one. Null where the rows cannot be put off.
  void (*draw_first_row)(int record, bool currency_mode) = nullptr;
  bool (*has_second_row)(bool currency_mode) = nullptr;
};

struct StatementForm {
  // Prompts on the bottom row.
  void (*show_prompt)(int line);
  // The currency question's yes letter is the first character of this line.
  int currency_yes_line;
  int short_account_line;  // an account number of 1 to 3 digits
  int not_found_line;      // an account number that is not in the index
  int count_warning_line;  // the journal and the account's count disagree
  int printing_prompt;     // while printing
  int pause_prompt;        // at a screen page pause and at the end
  int broken_chain_line;
  // The line end of the printed lines that end with "\n\r" in both programs'
  // forms, and of the rest of the printed report (fill and bottom lines).
  const char* report_line_end;
  // The printed page header of the statements and cards (page number).
  void (*print_page_header)(int page, bool statement);
  PrintedLineForm printed_line;
  // Clears the list window (rows 5 to H - 5) in the current colour.
  void (*clear_list_window)();

  // --- The statement by journal scan ---
  DialogForm statement_dialog;
  // Clears the screen parts of the dialog before the first question.
  void (*clear_for_statement)();
  // After the layout question (nullptr: nothing).
  void (*after_layout_question)();
  // The index cell of the statement's account, or -1.
  int (*find_statement_account)();
  AccountRowForm statement_account_row;
  EntryRowsForm statement_rows;
  // After a screen page pause the work area is cleared.
  bool clears_after_page_pause;
  int carry_label;
  SumRowForm statement_carry;
  // Totals on screen; with currency_totals the currency sums in currency
  // mode, else always the home sums.
  int screen_total_label;
  SumRowForm statement_screen_total;
  bool currency_totals;
  // Printed total: the label of a stopped run and of a whole run.
  int stopped_label;
  int statement_total_label;
  // A screen run ends with a key after the pause prompt.
  bool waits_after_statement;

  // --- The ledger cards by chain walk ---
  DialogForm cards_dialog;
  void (*clear_for_cards)();
  AccountRowForm card_head;
  int opening_label;
  SumRowForm opening_row;
  // The columns of the opening row's label field.
  int opening_label_width;
  SumRowForm printed_opening;  // after "*** " and the slots 4 and 6
  EntryRowsForm card_rows;
  // Pauses count screen rows in currency mode (entries of two rows count
  // twice) instead of entries.
  bool card_pause_counts_rows;
  SumRowForm card_carry;
  const char* card_line_end;  // fill and bottom lines of the cards
  int card_total_label;
  SumRowForm card_screen_total;
  int after_label;
  SumRowForm after_row;
  int card_stopped_label;
  int card_printed_total_label;
  SumRowForm card_total_home;
  SumRowForm card_total_currency;
  // With a journal-code filter a card waits only when its sums differ.
  bool card_wait_by_balance;
};

// The forms of the two programs and the one of the running program.
const StatementForm& quorvent_statement_form();
const StatementForm& conti_statement_form();
const StatementForm& statement_form();

}  // namespace statements

namespace statements {

// The account-statement program's lookup of the statement's account: the
// index cell of the account whose number is the decimal value of
// typed_account_text, or -1.
int find_account_by_typed_number();

}  // namespace statements
