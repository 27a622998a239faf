// The list screens of the balance-sheet program and the account-statement
// program over books as wide as the files let them be (wide_books): record
// numbers of six and seven digits, seven-digit accounts, entries typed in
// CHF and amounts of 13 and 14 integer digits. Every entry stays on one
// screen row, from its date to its record number, and is on the screen
// before the pause that follows it; a figure too wide for its screen field
// fills the field with '*', and a printout prints it whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "records/packed_date.h"
#include "records/text_slot.h"
#include "statements/statements_run.h"
#include "support/wide_books.h"

namespace {

using namespace statements_test;

constexpr int kEntries = 40;  // twenty per account: every list pauses

// Enough blanks for every pause and wait of a run, each after a snapshot;
// the ones left over ring the menu bar's bell.
std::string pauses(int n = 14) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += " <Screen> \" \"";
  return keys;
}

std::string yes_no(bool yes) { return yes ? "\"y\"" : "\"n\""; }

struct ListCase {
  const char* program;   // "quorvent" or "conti"
  bool cards;            // ledger cards, else the statement by scan
  bool currency;         // the currency view
  bool running_balance;  // layout Y, else layout N
  std::int32_t account;
  std::int32_t first_record;

  std::string name() const {
    std::ostringstream out;
    out << program << (cards ? " cards" : " statement") << (currency ? " currency view" : " home view")
        << (running_balance ? " layout Y" : " layout N") << " account " << account << " from record "
        << first_record;
    return out.str();
  }

  // The dialog with both dates open; the card runs take the account as
  // their prefix.
  std::string keys() const {
    const std::string answers = yes_no(currency) + " " + yes_no(running_balance) + " <Enter> <Enter> " +
                                typed(std::to_string(account));
    const bool quorvent = std::string(program) == "quorvent";
    if (quorvent && cards) return "\"2\" \"l\" " + answers + " <Enter> <Enter>" + pauses() + " \"0\"";
    if (quorvent) return "\"2\" \"s\" " + answers + " <Enter>" + pauses() + " \"0\"";
    if (cards) return "\"3\" " + answers + pauses() + " \"0\"";
    return "\"1\" " + answers + " <Enter>" + pauses() + " \"0\"";
  }
};

std::vector<std::string> tokens(const std::string& row) {
  std::istringstream in(row);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

bool blank(const std::string& row) { return row.find_first_not_of(' ') == std::string::npos; }

std::string ddmmyy(records::PackedDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%06ld", static_cast<long>(records::date_to_ddmmyy(date)));
  return text;
}

// A row of a list as it must stand on one screen row: the text that tells
// it from the others, its first tokens and its last.
struct RowShape {
  std::string marker;
  std::vector<std::string> head;
  std::string tail;
};

// Every snapshot's list window (rows 5 to 21) holds rows of the shapes and,
// in the currency view, second rows that begin with blanks; nothing else
// (a row's wrapped end would be such a thing). A row of a shape has its
// head and its tail on it. Every shape is on some snapshot, each taken
// before a key was read at a pause or at the end.
void expect_rows_whole_and_seen(const RunResult& run, const std::vector<RowShape>& shapes,
                                const std::string& label) {
  std::set<std::size_t> seen;
  for (const auto& shot : run.shots) {
    if (shot.reason != "screen") continue;
    for (int y = 5; y <= 21; ++y) {
      const std::string row = shot.text(y);
      if (blank(row) || row.find_first_not_of(' ') >= 20) continue;
      bool known = false;
      for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (row.find(shapes[i].marker) == std::string::npos) continue;
        known = true;
        const auto t = tokens(row);
        ASSERT_GT(t.size(), shapes[i].head.size()) << label << ": " << row;
        for (std::size_t k = 0; k < shapes[i].head.size(); ++k)
          EXPECT_EQ(t[k], shapes[i].head[k]) << label << ": " << row;
        EXPECT_EQ(t.back(), shapes[i].tail) << label << ": " << row;
        seen.insert(i);
      }
      EXPECT_TRUE(known) << label << ": row " << y << " belongs to no row of the list: " << row;
    }
  }
  for (std::size_t i = 0; i < shapes.size(); ++i)
    EXPECT_TRUE(seen.count(i)) << label << ": never on the screen before a pause: " << shapes[i].marker;
}

// The entries of the account: date, accounts, record number.
std::vector<RowShape> entry_rows(const test_support::CompanyFixture& books, std::int32_t account) {
  std::vector<RowShape> shapes;
  for (std::size_t k = 0; k < books.entries.size(); ++k) {
    const auto& e = books.entries[k];
    if (e.debit_account != account && e.credit_account != account) continue;
    shapes.push_back({"Entry " + std::to_string(k) + " ",
                      {ddmmyy(e.entry_date), std::to_string(e.debit_account), std::to_string(e.credit_account)},
                      std::to_string(books.first_entry_record + static_cast<std::int32_t>(k))});
  }
  return shapes;
}

// The accounts (with or without the class and group headers): their number
// first, their record (index cell) number last.
std::vector<RowShape> account_rows(const test_support::CompanyFixture& books, bool headers) {
  std::vector<RowShape> shapes;
  for (std::size_t j = 0; j < books.accounts.size(); ++j) {
    const auto& a = books.accounts[j];
    const std::string number = std::to_string(a.account_number);
    if (!headers && a.account_number < 1000) continue;
    shapes.push_back({records::slot_string(a.account_name) + " ", {number}, std::to_string(j + 1)});
  }
  return shapes;
}

struct ScreenCase {
  std::string name;
  const char* program;
  std::int32_t first_record;
  std::string keys;
  std::function<void(const RunResult&, const test_support::CompanyFixture&, const std::string&)> check;
};

ScreenCase list_case(const ListCase& c) {
  const std::int32_t account = c.account;
  return {c.name(), c.program, c.first_record, c.keys(),
          [account](const RunResult& run, const test_support::CompanyFixture& books, const std::string& label) {
            expect_rows_whole_and_seen(run, entry_rows(books, account), label);
          }};
}

std::string rule() {
  std::string r;
  for (int i = 0; i < 96; ++i) r += "\u2500";
  return r;
}

// The summary of the whole year on its last screen: classes 1 and 2 of the
// balance sheet with their section row between rules, classes 3 to 8 of the
// profit and loss with theirs, the grand total between rules; each class
// and section row ends with the previous year's figure in column 96.
void expect_whole_summary(const RunResult& run, const test_support::CompanyFixture&, const std::string& label) {
  const auto& s = run.screen(0);
  const std::vector<std::string> first = {"1", "2", "",  "Profit", "",  "3", "4", "5", "6",
                                          "7", "8", "",  "Profit", "",  "",  "Total", ""};
  for (int i = 0; i < 17; ++i) {
    const std::string row = s.text(5 + i);
    if (first[static_cast<std::size_t>(i)].empty()) {
      EXPECT_EQ(row, rule()) << label << ": row " << 5 + i;
      continue;
    }
    const auto t = tokens(row);
    ASSERT_FALSE(t.empty()) << label << ": row " << 5 + i;
    EXPECT_EQ(t[0], first[static_cast<std::size_t>(i)]) << label << ": " << row;
    if (t[0] == "Total") {
      EXPECT_EQ(s.text(5 + i, 81, 96), std::string(16, ' ')) << label << ": " << row;
    } else {
      EXPECT_EQ(s.text(5 + i, 86, 96), "          0") << label << ": " << row;
    }
  }
}

TEST(WideScreens, EveryRowOnOneScreenRowAndOnTheScreenBeforeItsPause) {
  std::vector<ScreenCase> cases;
  for (const char* program : {"quorvent", "conti"})
    for (const bool cards : {false, true})
      for (const bool currency : {false, true})
        for (const bool running_balance : {false, true})
          for (const std::int32_t account : {3000, 1020})
            cases.push_back(list_case({program, cards, currency, running_balance, account, 1000000}));
  // Six-digit record numbers: the rows one column narrower.
  for (const char* program : {"quorvent", "conti"})
    for (const bool running_balance : {false, true})
      cases.push_back(list_case({program, false, true, running_balance, 3000, 100000}));

  cases.push_back({"quorvent balance sheet of the year", "quorvent", 1000000,
                   "\"3\" \"y\" \"y\"" + pauses(3) + " \"0\"", expect_whole_summary});
  cases.push_back({"quorvent period listing by class", "quorvent", 1000000,
                   // Esc at the last class's wait leaves the summary out.
                   "\"3\" \"p\" <Enter> <Enter> <Enter> <Enter> \"n\"" + pauses(8) + " <Screen> <Esc> \"0\"",
                   [](const RunResult& run, const test_support::CompanyFixture& books, const std::string& label) {
                     expect_rows_whole_and_seen(run, account_rows(books, false), label);
                   }});
  cases.push_back({"conti account search", "conti", 1000000, "\"6\" <Enter> <Enter>" + pauses(2) + " \"0\"",
                   [](const RunResult& run, const test_support::CompanyFixture& books, const std::string& label) {
                     expect_rows_whole_and_seen(run, account_rows(books, true), label);
                   }});

  for (const auto& c : cases) {
    const auto books = test_support::wide_books(c.first_record, kEntries);
    DataDir data(books);
    const auto run = run_statement_program(c.program, data.path(), c.keys);
    ASSERT_EQ(run.result.exit_status, 0) << c.name << run.result.stderr_text;
    c.check(run, books, c.name);
  }
}

}  // namespace

namespace {

// The runs of '*' on a screen row, each as (first column, last column).
std::vector<std::pair<int, int>> star_runs(const std::string& row) {
  std::vector<std::pair<int, int>> runs;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (row[i] != '*' || (i > 0 && row[i - 1] == '*')) continue;
    std::size_t end = i;
    while (end + 1 < row.size() && row[end + 1] == '*') ++end;
    runs.emplace_back(static_cast<int>(i) + 1, static_cast<int>(end) + 1);
  }
  return runs;
}

// A figure too wide for its screen field fills the whole field with '*',
// never shows some of its digits: the entry rows, second rows, account and
// card heads, totals, opening and after-period rows of both programs, the
// balance sheet's summary (amounts, percentage, previous year) and the
// account search. Each case names the fields filled on one row.
TEST(WideScreens, AFigureTooWideForItsScreenFieldFillsIt) {
  using Runs = std::vector<std::pair<int, int>>;
  struct Case {
    std::string name;
    const char* program;
    std::string keys;
    int screen;  // the snapshot
    int row;
    Runs filled;
  };
  // Cards of 1020 from 5 to 20 January: an opening and an after-period row.
  const std::string dated_cards = "\"2\" \"l\" \"n\" \"y\" " + date_keys(5, 1, 2024) + " " + date_keys(20, 1, 2024) +
                                  " " + typed("1020") + " <Enter> <Enter>" + pauses(2) + " \"0\"";
  const std::string statement_n = "\"2\" \"s\" \"n\" \"n\" <Enter> <Enter> " + typed("3000") + " <Enter>" + pauses(3);
  const std::string statement_y = "\"2\" \"s\" \"n\" \"y\" <Enter> <Enter> " + typed("3000") + " <Enter>" + pauses(3);
  const std::string currency_y = "\"2\" \"s\" \"y\" \"y\" <Enter> <Enter> " + typed("3000") + " <Enter>" + pauses(4);
  const std::string conti_y = "\"1\" \"n\" \"y\" <Enter> <Enter> " + typed("3000") + " <Enter>" + pauses(3);
  const std::string conti_cards_y = "\"3\" \"y\" \"y\" <Enter> <Enter> " + typed("1020") + pauses(4);
  const std::string conti_cards_n = "\"3\" \"y\" \"n\" <Enter> <Enter> " + typed("1020") + pauses(4);
  const std::string summary = "\"3\" \"y\" \"y\"" + pauses(2);
  const std::string search = "\"6\" <Enter> <Enter>" + pauses(2);
  const std::vector<Case> cases = {
      {"quorvent layout N: credit amount", "quorvent", statement_n, 0, 5, {{72, 86}}},
      // The balance filling its field a blank after the credit amount, which
      // the description gives.
      {"quorvent layout Y: amount and balance", "quorvent", statement_y, 0, 5, {{59, 72}, {74, 88}}},
      {"quorvent layout Y: balance beside an amount that fits", "quorvent", statement_y, 0, 6, {{74, 88}}},
      {"quorvent currency row: side amount and balance", "quorvent", currency_y, 0, 6, {{61, 75}, {79, 90}}},
      {"quorvent account row", "quorvent", statement_y, 1, 23, {{43, 57}, {59, 73}}},
      {"quorvent statement totals", "quorvent", statement_y, 1, 22, {{43, 57}, {59, 73}}},
      {"quorvent card opening row", "quorvent", dated_cards, 0, 5, {{50, 61}, {76, 88}}},
      {"quorvent card after-period row", "quorvent", dated_cards, 0, 21, {{42, 56}, {74, 88}}},
      {"quorvent card totals", "quorvent", dated_cards, 0, 22, {{43, 57}, {75, 89}}},
      {"quorvent card head", "quorvent", dated_cards, 0, 23, {{43, 57}, {75, 89}}},
      // The previous year filling its field a blank after the percent sign,
      // which the class name gives.
      {"balance sheet: class row", "quorvent", summary, 0, 5, {{35, 48}, {65, 78}, {80, 83}, {86, 96}}},
      {"balance sheet: percentage", "quorvent", summary, 0, 10, {{51, 64}, {66, 79}, {81, 84}}},
      {"balance sheet: grand total", "quorvent", summary, 0, 20, {{36, 49}, {51, 64}, {66, 79}}},
      {"conti layout Y: amount and balance", "conti", conti_y, 0, 5, {{57, 70}, {75, 88}}},
      {"conti statement totals", "conti", conti_y, 1, 22, {{58, 72}, {74, 88}}},
      {"conti card row Y", "conti", conti_cards_y, 0, 5, {{55, 66}, {68, 79}}},
      {"conti card amounts row Y", "conti", conti_cards_y, 0, 6, {{41, 52}, {54, 65}}},
      {"conti card totals", "conti", conti_cards_y, 2, 22, {{34, 48}, {66, 80}}},
      {"conti card row N", "conti", conti_cards_n, 0, 5, {{67, 81}}},
      {"conti card amounts row N", "conti", conti_cards_n, 0, 6, {{41, 55}}},
      {"conti account search: debit total", "conti", search, 0, 8, {{59, 74}}},
      {"conti account search: credit total", "conti", search, 0, 10, {{76, 91}}},
  };
  for (const auto& c : cases) {
    auto books = test_support::wide_books(1000000, kEntries);
    // Previous-year balances: one wider than its field, one that makes the
    // change in percent wider than its four columns.
    books.account(1000)->previous_year_balance = 123456789012.0;
    books.account(3000)->previous_year_balance = -1000;
    DataDir data(books);
    const auto run = run_statement_program(c.program, data.path(), c.keys + " \"0\"");
    ASSERT_EQ(run.result.exit_status, 0) << c.name << run.result.stderr_text;
    const std::string row = run.screen(c.screen).text(c.row);
    EXPECT_EQ(star_runs(row), c.filled) << c.name << ": " << row;
  }
}

// A printed statement or card prints every figure whole, however wide:
// the amounts, the running balance, the record numbers and the totals.
TEST(WideScreens, APrintoutPrintsEveryFigureWhole) {
  const auto books = test_support::wide_books(1000000, kEntries);
  double credit = 0;
  for (const auto& e : books.entries)
    if (e.credit_account == 3000) credit += e.amount;
  char balance[40];
  std::snprintf(balance, sizeof balance, "%.2lf", -credit);
  const std::string account = typed("3000");
  const std::vector<std::pair<const char*, std::string>> runs = {
      {"quorvent", "\"2\" \"p\" \"n\" \"y\" <Enter> <Enter> " + account + " <Enter> \"0\""},
      {"quorvent", "\"2\" \"i\" \"n\" \"y\" <Enter> <Enter> " + account + " <Enter> <Enter> \"0\""},
      {"conti", "\"2\" \"n\" \"y\" <Enter> <Enter> " + account + " <Enter> \"0\""},
      {"conti", "\"4\" \"n\" \"y\" <Enter> <Enter> " + account + " \"0\""},
  };
  for (const auto& [program, keys] : runs) {
    DataDir data(books);
    const auto run = run_statement_program(program, data.path(), keys);
    ASSERT_EQ(run.result.exit_status, 0) << program << " " << keys;
    const std::string printed = data.printed();
    for (const std::string& figure : {std::string("12345678901334.75"), std::string(balance), std::string("1000038")})
      EXPECT_NE(printed.find(figure), std::string::npos) << program << " " << keys << ": " << figure;
  }
}

}  // namespace
