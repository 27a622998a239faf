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
  char text[8];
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
