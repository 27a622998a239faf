/*
 * Walks the dialog form's questions by index, asking each through ask and then moving on, going
 * back or repeating by the Step it returns. Answers go either into DialogAnswers or straight into
 * the module's state (dates, account, layout key, journal code). A question that question_asked
 * skips is passed in the direction of the last move, so going back jumps over it too. Once the
 * layout question is answered, the form's after_layout_question hook runs if one is set.
 */
#include "statements/shared/statement_dialog.h"

#include <cstring>

#include "console/screen.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "statements/shared/run_support.h"
#include "statements/shared/statement_state.h"
#include "ui/date_field.h"
#include "ui/edit_field.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace statements {
namespace {

// next moves to the following question, back to the one before, again asks the same one, and end
// stops the dialog.
enum class [[nodiscard]] Step { next, back, again, end };

bool question_asked(const DialogForm& form, Question question) {
  // Only the VAT-code question depends on the form's rule and the company's four register class
  // bytes.
  if (question != Question::vat_code) return true;
  const auto& classes = ui::company_record.vat_register_classes;
  switch (form.vat_rule) {
    case VatQuestionRule::always:
      return true;
    case VatQuestionRule::any_register_class:
      return classes[0] != 0 || classes[1] != 0 || classes[2] != 0 || classes[3] != 0;
    case VatQuestionRule::first_register_class:
      return classes[0] != 0;
  }
  return true;
}

// Edits a number or digit field that starts empty; the key that ended it.
int edit_empty_field(const QuestionPlace& q, const char* mask) {
  // The buffer is emptied first so the field opens blank.
  ui::set_edit_buffer("");
  return ui::edit_field(ui::EditStart::recall_on_enter, q.x, q.y, mask);
}

Step step_for(const QuestionPlace& q, int key) {
  if (key == ui::key::esc) return Step::end;
  // Checked before is_back_key, so Left at a question with left_accepts answers it instead of
  // going back; Up still goes back.
  if (key == ui::key::left && q.left_accepts) return Step::next;
  if (is_back_key(key)) return Step::back;
  return Step::next;
}

Step ask_key(const QuestionPlace& q, int& answer) {
  console::go_to(q.x, q.y);
  const int key = ui::read_key();
  if (key == ui::key::esc) return Step::end;
  if (is_back_key(key)) return Step::back;
  // Letters are upper-cased, so 'a' and 'A' give the same answer.
  answer = upper_key(key);
  return Step::next;
}

Step ask_account(const QuestionPlace& q) {
  const int key = edit_empty_field(q, kAccountNumberMask);
  const Step step = step_for(q, key);
  if (step != Step::next) return step;
  const long number = records::parse_long(ui::edit_buffer);
  const std::size_t typed = std::strlen(ui::edit_buffer);
  // One to three typed characters are refused and the question repeats, while an empty or zero
  // field passes as account 0: "123" gives again, "1234" is taken.
  if (typed < 4 && number != 0) {
    ui::show_message(ui::message(statement_form().short_account_line));
    return Step::again;
  }
  state.statement_account = static_cast<std::int32_t>(number);
  // The typed text is kept as well, truncated to the buffer's size.
  std::snprintf(state.typed_account_text.data(), state.typed_account_text.size(), "%s", ui::edit_buffer);
  return Step::next;
}

Step ask(const DialogForm& form, const QuestionPlace& q, DialogAnswers& answers) {
  const StatementForm& f = statement_form();
  f.show_prompt(q.prompt);
  switch (q.question) {
    case Question::currency: {
      int key = 0;
      const Step step = ask_key(q, key);
      // Going back from the first question ends the dialog.
      if (step != Step::next) return Step::end;
      // The yes letter's byte is cast to unsigned char, so a byte above 127 compares with the
      // key's value rather than a negative char.
      answers.currency_mode = key == static_cast<unsigned char>(ui::message(f.currency_yes_line)[0]);
      return step;
    }
    case Question::layout: {
      int key = 0;
      const Step step = ask_key(q, key);
      if (step == Step::next) state.statement_layout_key = key;
      return step;
    }
    case Question::from_date:
      return step_for(q, ui::date_field(q.date_mode, &state.report_from_date, q.x, q.y));
    case Question::to_date:
      return step_for(q, ui::date_field(q.date_mode, &state.report_to_date, q.x, q.y));
    case Question::account:
      return ask_account(q);
    case Question::prefix: {
      const Step step = step_for(q, edit_empty_field(q, kAccountNumberMask));
      if (step != Step::next) return step;
      answers.prefix = ui::edit_buffer;
      // The prefix is echoed at the form's place in colour 1023, left-aligned in seven columns.
      console::go_to(form.prefix_x, form.prefix_y);
      console::set_attribute(ui::colour(1023));
      console::print("%-7s", answers.prefix.c_str());
      return step;
    }
    case Question::category: {
      const Step step = step_for(q, edit_empty_field(q, "##"));
      if (step == Step::next) answers.category = static_cast<int>(records::parse_long(ui::edit_buffer));
      return step;
    }
    case Question::journal_code: {
      const Step step = step_for(q, edit_empty_field(q, "##"));
      if (step == Step::next) state.report_journal_code = static_cast<int>(records::parse_long(ui::edit_buffer));
      return step;
    }
    case Question::vat_code: {
      const Step step = step_for(q, edit_empty_field(q, "#"));
      if (step == Step::next) answers.vat_code = static_cast<int>(records::parse_long(ui::edit_buffer));
      return step;
    }
  }
  return Step::end;
}

}  // namespace

int question_index(const DialogForm& form, Question question) {
  for (int i = 0; i < form.count; ++i)
    if (form.questions[static_cast<std::size_t>(i)].question == question) return i;
  return -1;
}

bool run_dialog(const DialogForm& form, int first, DialogAnswers& answers) {
  int i = first;
  bool going_back = false;
  while (i < form.count) {
    // Going back past index 0 ends the dialog as not answered.
    if (i < 0) return false;
    const QuestionPlace& q = form.questions[static_cast<std::size_t>(i)];
    if (!question_asked(form, q.question)) {
      // A skipped question leaves going_back as it is, so a run of skipped questions is all passed
      // in one direction.
      i += going_back ? -1 : 1;
      continue;
    }
    const Step step = ask(form, q, answers);
    // again leaves i unchanged, so the same question is asked again.
    going_back = step == Step::back;
    if (step == Step::end) return false;
    if (step == Step::next) {
      if (q.question == Question::layout && statement_form().after_layout_question)
        statement_form().after_layout_question();
      ++i;
    } else if (step == Step::back) {
      --i;
    }
  }
  return true;
}

}  // namespace statements
