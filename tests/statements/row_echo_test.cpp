// The put-off screen echo of printed ledger cards leaves the screen as
// writing every entry's rows at once does, in the forms of both programs:
// the same cells, attributes and bells, in both layouts, with and without
// currency rows, for entries on either side of the account or on neither,
// colour marks and settled entries, record numbers past five digits whose
// rows run on into the next row, and entries written at once among the
// others.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/message_texts.h"
#include "app/program_profile.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "statements/conti/conti_form.h"
#include "statements/conti/conti_profile.h"
#include "statements/quorvent/quorvent_form.h"
#include "statements/quorvent/quorvent_profile.h"
#include "statements/shared/row_echo.h"
#include "statements/shared/run_support.h"
#include "statements/shared/statement_form.h"
#include "statements/shared/statement_rows.h"
#include "statements/shared/statement_state.h"
#include "support/company_fixture.h"
#include "support/echo_screen.h"
#include "support/record_fields.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace {

using statements::state;

constexpr std::int32_t kAccount = 1000;

// Entry i of a card of account 1000: on its debit side, its credit side or
// neither, every fourth in a currency, colour marks, and where odd_every
// says so a description with a bell (written at once).
std::vector<records::JournalRecord> card_entries(int count, int odd_every) {
  std::vector<records::JournalRecord> out;
  for (int i = 0; i < count; ++i) {
    records::JournalRecord e = test_support::echo_entry(i, 2000);
    if (i % 3 == 0) e.debit_account = kAccount;
    if (i % 3 == 1) e.credit_account = kAccount;
    if (i % 4 == 1) {
      e.entry_currency = 1;
      e.debit_currency = 1;
      e.credit_currency = static_cast<std::int16_t>(i % 8 == 1 ? 2 : 0);
      e.debit_side_amount = 0.9 * e.amount;
      e.credit_side_amount = 1.1 * e.amount;
    }
    if (i % 7 == 3) e.entry_mark = static_cast<std::uint8_t>(1 + i % 9);
    if (odd_every != 0 && i % odd_every == odd_every - 1)
      test_support::put_slot_text(e.entry_text, "Ring\a" + std::to_string(i));
    out.push_back(e);
  }
  return out;
}

struct Program {
  const char* name;
  const app::ProgramProfile& (*row)();
  const char* texts;
  const statements::StatementForm& (*form)();
};

void PrintTo(const Program& p, std::ostream* out) { *out << p.name; }

const Program kPrograms[] = {
    {"quorvent", program_profiles::quorvent, "QUORVENT.ENG", statements::quorvent_statement_form},
    {"conti", program_profiles::conti, "ZIZEZ.ENG", statements::conti_statement_form},
};

struct Case {
  const char* what;
  bool currency_mode;
  int layout_key;
  int count;
  int first_record;
  int odd_every;
  int x = 1, y = 1;  // where the cursor stands in the window
  const char* third_currency = "CHF";
};

const Case kCases[] = {
    {"fewer entries than the window", true, 'Y', 5, 1, 0},
    {"many entries, currency rows", true, 'Y', 100, 1, 0},
    {"many entries, layout N with currency rows", true, 'N', 100, 1, 0},
    {"many entries without currency rows", false, 'Y', 100, 1, 0},
    {"layout N without currency rows", false, 'N', 80, 1, 0},
    {"record numbers growing past five digits", true, 'Y', 120, 99950, 0},
    {"record numbers of seven digits, layout N", false, 'N', 60, 1999950, 0},
    {"entries written at once among the others", true, 'Y', 200, 99900, 13},
    {"just more entries than are kept", false, 'Y', 33, 1, 0},
    {"from the middle of a row, currency rows", true, 'Y', 90, 5, 0, 37, 6},
    {"from the middle of a row, one row each", false, 'N', 90, 5, 0, 37, 6},
    {"a currency code with a bell, written at once", true, 'Y', 100, 1, 0, 1, 1, "C\aF"},
};

// The sums and the layout of a fresh card.
void start_card(int layout_key) {
  statements::clear_statement_sums();
  state.statement_account = kAccount;
  state.statement_layout_key = layout_key;
}

class CardEcho : public testing::TestWithParam<Program> {};

TEST_P(CardEcho, LeavesTheScreenAsWritingEveryRowDoes) {
  const Program& program = GetParam();
  app::use_program_profile(program.row());
  ui::company_record = test_support::default_company_record();
  // Colours that differ in their backgrounds too.
  for (int k = 0; k < 64; ++k) ui::company_record.colours[k] = static_cast<std::uint8_t>((k * 37 + 11) & 0x7F);
  test_support::put_slot_text(ui::company_record.currency_codes[0], "EUR");
  test_support::put_slot_text(ui::company_record.currency_codes[1], "USD");
  ASSERT_TRUE(app::load_message_table(std::string(SUITE_SOURCE_DIR) + "/data/" + program.texts, 38, ui::message_table()));
  const statements::EntryRowsForm& rows = program.form().card_rows;
  const int window_rows = statements::list_window_rows();

  for (const Case& c : kCases) {
    test_support::put_slot_text(ui::company_record.currency_codes[2], c.third_currency);
    const std::vector<records::JournalRecord> entries = card_entries(c.count, c.odd_every);
    const auto write_all = [&](auto&& first_row, auto&& second_row) {
      start_card(c.layout_key);
      for (std::size_t i = 0; i < entries.size(); ++i) {
        state.entry = entries[i];
        first_row(c.first_record + static_cast<int>(i));
        second_row();
      }
    };
    const auto in_window = [&](const std::function<void()>& write) {
      return test_support::screen_after(1, 5, ui::screen_width, ui::screen_height - 4, c.x, c.y, write);
    };
    const std::string each = in_window([&] {
      write_all([&](int record) { statements::show_first_row(rows, record, c.currency_mode); },
                [&] { statements::show_second_row(rows, c.currency_mode); });
    });
    const std::string put_off = in_window([&] {
      statements::RowEcho echo(rows, window_rows);
      write_all([&](int record) { echo.first_row(record, c.currency_mode); },
                [&] { echo.second_row(c.currency_mode); });
    });
    EXPECT_EQ(put_off, each) << program.name << ": " << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, CardEcho, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& p) { return std::string(p.param.name); });

}  // namespace
