// How each of the two programs that carry the statement module shows and
// prints it. The module's runs (the statement by journal scan, the ledger
// cards by chain walk) are written once; everything in which the
// balance-sheet program's form and the account-statement program's form
// differ (prompts, places, message lines, row layouts, printed widths and
// line ends, and the program's own screen routines that the runs call) is
// a field of the program's StatementForm, which each program describes in
// its own folder.
#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>

#include "ui/date_field.h"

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
  ui::DateMode date_mode = ui::DateMode::edit_in_form;  // date fields: the edit mode of date_field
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

// Which entries have a second screen row; those are also the entries
// printed with their currency amounts.
enum class SecondRow {
  in_currency_mode,      // every entry, in currency mode
  for_currency_entries,  // in currency mode, an entry with a currency on either side
};

// The program's screen rows of the listed entry in the journal-record
// buffer, drawn at the cursor from the running sums as they stand (the run
// adds the entry to them before its first row). Each row ends at least one
// screen row, so that a printing run may put them off (RowEcho).
struct EntryRowsForm {
  // The entry's row, or the first of its two.
  void (*first_row)(int record);
  // The second row of an entry that has one.
  void (*second_row)();
  SecondRow second_rows = SecondRow::in_currency_mode;
  // The first row of an entry that has a second one, where it is another
  // row than first_row (null: first_row).
  void (*first_of_two)(int record) = nullptr;
};

// How the statement's account is found in the account index: by the number
// typed as a number, or by the text typed (the account-statement program).
enum class AccountLookup { by_number, by_typed_text };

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
  void (*after_layout_question)() = nullptr;
  AccountLookup statement_lookup;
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

// The pieces the programs' forms are written with: three amount columns of
// one width, a sum row, a sum row whose label takes a currency code after
// it, and a dialog of questions.
constexpr std::array<AmountColumn, 3> three(AmountColumn c) { return {c, c, c}; }

constexpr SumRowForm sum_row(const char* label_format, std::array<AmountColumn, 3> amounts, const char* count_format,
                             int x = 0, int y = 0, int amounts_x = 0) {
  return SumRowForm{.label_format = label_format,
                    .amounts = amounts,
                    .count_format = count_format,
                    .x = x,
                    .y = y,
                    .amounts_x = amounts_x};
}

constexpr SumRowForm coded_row(const char* label_format, AmountColumn amounts, const char* count_format) {
  return SumRowForm{.label_format = label_format,
                    .with_currency_code = true,
                    .amounts = three(amounts),
                    .count_format = count_format};
}

constexpr DialogForm dialog(std::initializer_list<QuestionPlace> questions,
                            VatQuestionRule vat_rule = VatQuestionRule::always, int prefix_x = 0, int prefix_y = 0) {
  DialogForm form{.vat_rule = vat_rule, .prefix_x = prefix_x, .prefix_y = prefix_y};
  for (const QuestionPlace& q : questions) form.questions[static_cast<std::size_t>(form.count++)] = q;
  return form;
}

// The form of the running program (the one its start-up chose).
const StatementForm& statement_form();

}  // namespace statements
