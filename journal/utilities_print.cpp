#include <cstdio>

#include "app/printout.h"
#include "journal/frame.h"
#include "journal/utilities.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "ui/keys.h"
#include "ui/message_table.h"

namespace journal {
namespace {

constexpr int kRuleWidth = 115;
constexpr int kGapBetweenColumns = 20;
constexpr char kFormFeed = 12;

int upper(int ch) { return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch; }

const char* label(int index) { return vosk.fkey_labels[static_cast<std::size_t>(index)].data(); }

// Ten lines of two key groups side by side: the left group's labels first,
// the right group's from label first_right on.
void print_key_pairs(const char* left_format, int first_left, const char* right_format, int first_right) {
  for (int k = 1; k <= 10; ++k) {
    app::report_print(left_format, k, label(first_left + k - 1));
    app::report_spaces(kGapBetweenColumns);
    app::report_print(right_format, k, label(first_right + k - 1));
  }
}

}  // namespace

void print_function_key_labels() {
  show_status_text(line::print_function_keys_question);
  const int answer = upper(ui::read_key());
  if (answer == ui::key::esc || answer == upper(static_cast<unsigned char>(ui::message(line::no)[0]))) return;

  app::Printout printout;
  if (!printout.open()) return;
  app::report_print("%s\n", ui::message(line::function_key_texts));
  app::report_rule(kRuleWidth);
  print_key_pairs("F%-2d      : %-32s", 0, "f%-2d      : %s\n", 10);
  app::report_rule(kRuleWidth);
  print_key_pairs("Ctrl+F%-2d : %-32s", 20, "Alt+F%-2d  : %s\n", 30);
  app::report_rule(kRuleWidth);
  app::report_print("%c", kFormFeed);
  // A write that failed on the way shows at the close.
  static_cast<void>(printout.close());
}

}  // namespace journal
