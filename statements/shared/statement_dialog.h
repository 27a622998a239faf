// The questions before a statement or a ledger-card run, asked in the
// order of the program's dialog form. Esc at any question ends the dialog;
// Up or Left goes back to the question before (Up, Left or Esc at the
// first one ends it); every other key that ends a field answers it.
#pragma once
#include <string>

#include "statements/shared/statement_form.h"

namespace statements {

// The answers kept for the run (the dates, the account, the layout key and
// the analysis code go straight into the module's state).
struct DialogAnswers {
  bool currency_mode = false;
  std::string prefix;
  int category = 0;
  int vat_code = 0;
};

// Asks the questions from index `first` on. True when the last one was
// answered, false when the dialog was ended.
[[nodiscard]] bool run_dialog(const DialogForm& form, int first, DialogAnswers& answers);

// The index of a question in the form, or -1.
int question_index(const DialogForm& form, Question question);

}  // namespace statements
