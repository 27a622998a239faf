// The reminder run's list of postings over wide books: seven-digit accounts
// and record numbers, six-digit documents, CHF-typed entries and amounts of
// 13 and 14 integer digits. Each entry keeps to one row of the list window
// (and its currency row to the next), so the pages shown at the pauses
// hold every entry; figures too wide for their field fill it with '*'.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "plomet_run.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/wide_books.h"
#include "support/wide_screens.h"

namespace {

using test_support::CompanyFixture;
using test_support::figure_field;
using test_support::left_field;

// The reminded accounts of the wide books, in the order of the file.
constexpr std::int32_t kReminded[] = {1000, 1020, 1100, 1234567};

// An amount as a field of 15: grouped by three, or filled when too wide.
std::string amount_field(double amount) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", amount);
  std::string plain = text;
  if (plain.size() > 15) return figure_field("*", 15);
  std::string grouped = plain.substr(plain.size() - 3);
  for (int i = static_cast<int>(plain.size()) - 4, digits = 0; i >= 0; --i, ++digits) {
    if (digits > 0 && digits % 3 == 0) grouped.insert(grouped.begin(), '\'');
    grouped.insert(grouped.begin(), plain[static_cast<std::size_t>(i)]);
  }
  return figure_field(grouped, 15);
}

// A number followed by a blank, in at least `width` columns.
std::string number_then_blank(long number, int width) { return left_field(std::to_string(number), width - 1) + " "; }

// An entry's row of account a: the numbers take their columns from the
// text, the record number its columns beyond five from the blanks of the
// amount's place.
std::string posting_row(const CompanyFixture& books, const records::JournalRecord& e, int n, std::int32_t a) {
  char date[16];
  std::snprintf(date, sizeof date, "%06ld ", static_cast<long>(records::date_to_ddmmyy(e.entry_date)));
  const std::string debit = number_then_blank(e.debit_account, 7);
  const std::string credit = number_then_blank(e.credit_account, 7);
  const std::string document = number_then_blank(e.document_number, 5);
  const std::string currency = left_field(records::currency_code(books.company, e.entry_currency), 3) + " ";
  const int taken = static_cast<int>(debit.size() + credit.size() + document.size() + currency.size()) - 23;
  const int text_width = 16 - taken;
  const std::string text = left_field(records::slot_string(e.entry_text).substr(0, 16), text_width);
  const std::string number = std::to_string(n);
  const std::string blanks(static_cast<std::size_t>(10 - (std::max<int>(5, static_cast<int>(number.size())) - 5)), ' ');
  const std::string amount = e.debit_account == a ? amount_field(e.amount) + " " + blanks
                                                  : blanks + amount_field(e.amount) + " ";
  return date + debit + credit + document + text.substr(0, static_cast<std::size_t>(text_width)) + " " + currency +
         amount + figure_field(number, 5);
}

std::string currency_row(const CompanyFixture& books, const records::JournalRecord& e, std::int32_t a) {
  const bool debit = e.debit_account == a;
  const int cur = debit ? e.debit_currency : e.credit_currency;
  return std::string(43, ' ') + left_field(records::currency_code(books.company, cur), 3) + " " +
         (debit ? "" : std::string(10, ' ')) + amount_field(debit ? e.debit_side_amount : e.credit_side_amount);
}

// The rows of every reminded account's list, in order.
std::vector<std::string> listing(const CompanyFixture& books, bool currency_view) {
  std::vector<std::string> rows;
  for (const std::int32_t a : kReminded) {
    for (std::size_t i = 0; i < books.entries.size(); ++i) {
      const records::JournalRecord& e = books.entries[i];
      if (e.debit_account != a && e.credit_account != a) continue;
      rows.push_back(posting_row(books, e, books.first_entry_record + static_cast<int>(i), a));
      if (currency_view) rows.push_back(currency_row(books, e, a));
    }
  }
  return test_support::right_trimmed(rows);
}

TEST(ReminderRunWideBooks, EveryEntryRowIsWholeOnItsPageBeforeThePause) {
  struct Case {
    const char* what;
    std::int32_t first_record;
    bool currency_view;
    int pauses;  // the page pauses and the pause at each account's end
  };
  const std::vector<Case> cases = {
      {"seven-digit records", 1000000, false, 4},
      {"six-digit records", 100000, false, 4},
      {"seven-digit records, currency view", 1000000, true, 5},
  };
  for (const Case& c : cases) {
    test_support::TempDir dir;
    const CompanyFixture books = test_support::wide_books(c.first_record);
    reminders_tests::install(dir, books, {}, {""});
    const std::string view = c.currency_view ? "\"" + reminders_tests::plomet_line(34).substr(0, 1) + "\" " : "<Enter> ";
    std::string keys = "\"1\" " + view + "<Enter> <Enter> <Enter> ";
    for (int i = 0; i < c.pauses; ++i) keys += "<Screen> <Enter> ";
    const auto result = reminders_tests::run_plomet(dir, keys + "\"0\"");
    ASSERT_EQ(result.exit_status, 0) << c.what;
    const auto shots = reminders_tests::screen_snapshots(result);
    ASSERT_EQ(shots.size(), static_cast<std::size_t>(c.pauses)) << c.what;
    EXPECT_EQ(test_support::shown_rows(shots, 6, 20, 2, 79), listing(books, c.currency_view)) << c.what;
    // The bank's row and its totals: sums of 14 integer digits fill their
    // fields.
    const test_support::Snapshot& bank = shots[c.currency_view ? 2 : 1];
    const std::string filled = figure_field("*", 15);
    EXPECT_EQ(bank.text(23, 2, 9), "1020    ") << c.what;
    EXPECT_EQ(bank.text(23, 27, 79), filled + " " + filled + " " + figure_field("480.00", 15) + "    12") << c.what;
    EXPECT_EQ(bank.text(22, 27, 79), filled + " " + filled + " " + figure_field("480.00", 15) + "    12") << c.what;
  }
}

}  // namespace
