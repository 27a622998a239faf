// The put-off screen echo of the journal's export leaves the screen as
// writing every line at once does (cells, attributes, bells), for lines
// shorter than the window that end with a line feed, for lines that wrap
// (accounts past their field), and around lines written at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "convert/convert_screen.h"
#include "convert/export_echo.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/echo_screen.h"
#include "support/record_fields.h"
#include "ui/globals.h"

namespace {

struct Line {
  records::JournalRecord entry;
  long n;
};

std::vector<Line> lines(int count, long first_n, std::int32_t account, int bell_every = 0) {
  std::vector<Line> out;
  for (int i = 0; i < count; ++i) {
    records::JournalRecord e = test_support::echo_entry(i, account);
    if (bell_every != 0 && i % bell_every == bell_every - 1) test_support::put_slot_text(e.entry_text, "Ring\a");
    out.push_back(Line{e, first_n + i});
  }
  return out;
}

TEST(ExportEcho, LeavesTheScreenAsWritingEveryLineDoes) {
  ui::company_record = test_support::default_company_record();
  test_support::put_slot_text(ui::company_record.currency_codes[0], "EUR");
  struct Case {
    const char* what;
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {"fewer lines than the window", lines(4, 1, 1000)},
      {"many lines", lines(100, 99990, 1000)},
      {"lines that wrap", lines(60, 1, 1234567890)},
      {"lines written at once among the others", lines(150, 1, 1000, 17)},
  };
  for (const Case& c : cases) {
    const auto run = [](const std::function<void()>& write) {
      return test_support::screen_after(2, 7, ui::screen_width - 1, ui::screen_height - 7, 1, 1, write);
    };
    const std::string each = run([&c] {
      for (const Line& line : c.lines) convert::show_convert_journal_line(line.entry, line.n);
    });
    const std::string put_off = run([&c] {
      convert::ExportEcho echo(convert::list_window_rows());
      for (const Line& line : c.lines) echo.add(line.entry, line.n);
    });
    EXPECT_EQ(put_off, each) << c.what;
  }
}

}  // namespace
