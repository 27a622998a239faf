// The pop-up editor of the company's currency table: twelve rows of code
// and rate over the program's screen, edited row by row, and the whole
// company record written back when it closes. The journal-entry program
// and the chart-of-accounts program open it from their currency fields;
// each names its own title, prompts and status routine.
#pragma once
#include "console/record_file.h"

namespace app {

struct CurrencyEditorText {
  int title_line;         // box title
  int code_prompt_line;   // prompt while a code is edited
  int rate_prompt_line;   // prompt while a rate is edited
  int write_failed_line;  // shown when the company record cannot be written
};

// Edits the codes and rates of ui::company_record in place, so the program
// uses them at once. Code and rate of each row in turn; Up or Left on a
// rate goes back to its code, on a code to the code of the row above, and
// on the first code it closes the editor, as do Esc and the last rate. On
// every closing the whole record is written as record 0 of company_file
// (a failure shows write_failed_line) and the screen under the editor is
// put back. show_prompt shows a message line on the program's status
// line. Returns 0.
int edit_currency_table(console::RecordFile& company_file, const CurrencyEditorText& text,
                        void (*show_prompt)(int line));

// The box and its rows alone, over whatever is on screen, for a program
// that writes the record itself: the same keys as above. True when the
// last rate was accepted, false when the editor was left before (Esc, or
// backing out of the first code). write_failed_line is not used here.
[[nodiscard]] bool edit_currency_rows(const CurrencyEditorText& text, void (*show_prompt)(int line));

}  // namespace app
