// The put-off screen echo of a printed VAT journal leaves the screen as
// writing every line at once does: the same cells, attributes and bells,
// for lines of the window's width and for lines that run on into the next
// row (a record number past five digits, an account past seven), from the
// window's top or from the middle of a row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/echo_screen.h"
#include "support/record_fields.h"
#include "ui/globals.h"
#include "vat/lumbra_program.h"
#include "vat/vat_echo.h"
#include "vat/vat_screen.h"

namespace {

struct Line {
  records::JournalRecord entry;
  int n;
};

// The printed run's list window (rows 5 to 20), the cursor at (x, y).
std::string run_lines(int x, int y, const std::function<void()>& write) {
  return test_support::screen_after(1, 5, ui::screen_width, ui::screen_height - 5, x, y, write);
}

std::vector<Line> lines(int count, int first_n, std::int32_t account, int odd_every = 0) {
  std::vector<Line> out;
  for (int i = 0; i < count; ++i) {
    records::JournalRecord e = test_support::echo_entry(i, account);
    if (odd_every != 0 && i % odd_every == odd_every - 1) {
      // A bell in the text, an amount past its field: written at once.
      if (i % 2) test_support::put_slot_text(e.entry_text, "Ring\a" + std::to_string(i));
      else e.amount = 123456789012.5;
    }
    out.push_back(Line{e, first_n + i});
  }
  return out;
}

TEST(VatEcho, LeavesTheScreenAsWritingEveryLineDoes) {
  ui::company_record = test_support::default_company_record();
  for (int k = 0; k < 64; ++k) ui::company_record.colours[k] = static_cast<std::uint8_t>(0x10 + k);
  test_support::put_slot_text(ui::company_record.currency_codes[0], "EUR");
  struct Case {
    const char* what;
    std::vector<Line> lines;
    int x, y;
  };
  const Case cases[] = {
      {"fewer lines than the window", lines(5, 1, 1000), 1, 1},
      {"many lines of the window's width", lines(100, 1, 1000), 1, 1},
      {"record numbers growing past five digits", lines(120, 99950, 1000), 1, 1},
      {"record numbers growing past six digits", lines(120, 999950, 1000), 1, 1},
      {"accounts past seven digits, from the middle of a row", lines(90, 5, 123456780), 37, 6},
      {"lines written at once among the others", lines(200, 99900, 1000, 13), 1, 1},
      {"just more lines than are kept", lines(33, 1, 1000), 1, 1},
  };
  for (const Case& c : cases) {
    const std::string each = run_lines(c.x, c.y, [&c] {
      for (const Line& line : c.lines) {
        lumbra::program().entry = line.entry;
        lumbra::show_vat_journal_line(line.n);
      }
    });
    const std::string put_off = run_lines(c.x, c.y, [&c] {
      lumbra::VatEcho echo(ui::screen_height - 5 - 5 + 1);
      for (const Line& line : c.lines) {
        lumbra::program().entry = line.entry;
        echo.add(line.entry, line.n);
      }
    });
    EXPECT_EQ(put_off, each) << c.what;
  }
}

}  // namespace
