// The ledger card of an account kept in a foreign currency, with a
// from-date: in the currency view the running balance goes on from the
// currency balance brought forward, which the brought-forward rows show,
// and every printed amount is labelled with the currency it is in. Both
// programs that carry the cards, on the screen and on paper.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/amounts.h"
#include "records/packed_date.h"
#include "statements/statements_run.h"
#include "support/record_fields.h"

namespace {

using namespace statements_test;

constexpr int kChf = 1;

struct Booking {
  int day, month;
  std::int32_t debit, credit;
  double amount;  // home (EUR)
  double chf;     // the side amount of account 1030
  const char* text;
};

// Account 1030 is kept in CHF; its CHF side amounts are not the home
// amounts at any one rate, so that a home figure can never pass for a
// currency one. Two entries before February, three in February and March,
// one after.
const std::vector<Booking> kBookings = {
    {10, 1, 1030, 3000, 10000.00, 9500.00, "Sale January"},
    {20, 1, 4000, 1030, 500.00, 480.00, "Fee January"},
    {5, 2, 1030, 3000, 1000.00, 955.00, "Sale February"},
    {15, 2, 4000, 1030, 200.00, 190.00, "Fee February"},
    {3, 3, 1030, 3000, 3000.00, 2850.00, "Sale March"},
    {2, 4, 1030, 3000, 100.00, 96.00, "Sale April"},
};

test_support::CompanyFixture chf_books() {
  test_support::CompanyFixture books;
  test_support::put_currency(books.company, kChf, "CHF", 0.95);
  books.add_account(1, "Assets");
  books.add_account(1030, "Bank CHF").currency_index = kChf;
  books.add_account(3000, "Sales");
  books.add_account(4000, "Fees");
  for (const Booking& b : kBookings) {
    auto& e = books.add_entry(records::pack_date(b.day, b.month, 2026), b.debit, b.credit, b.amount, b.text);
    e.entry_currency = kChf;
    const bool debit = b.debit == 1030;
    (debit ? e.debit_currency : e.credit_currency) = kChf;
    (debit ? e.debit_side_amount : e.credit_side_amount) = b.chf;
    for (std::int32_t number : {b.debit, b.credit}) {
      auto& a = *books.account(number);
      const bool is_debit = number == b.debit;
      const double side = number == 1030 ? b.chf : b.amount;
      (is_debit ? a.debit_total : a.credit_total) += b.amount;
      (is_debit ? a.debit_total_cur : a.credit_total_cur) += side;
      ++a.movement_count;
    }
  }
  books.link_chains();
  return books;
}

std::string grouped(double value) { return app::format_amount("%15.2lf", value); }

// The CHF running balance after each entry of the period, from the CHF
// balance brought forward (9'500.00 - 480.00).
std::vector<std::pair<std::string, std::string>> expected_balances() {
  double balance = 0;
  std::vector<std::pair<std::string, std::string>> out;
  for (const Booking& b : kBookings) {
    balance += b.debit == 1030 ? b.chf : -b.chf;
    if (b.month == 2 || b.month == 3) out.emplace_back(b.text, grouped(balance));
  }
  return out;
}

std::vector<std::string> tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// The keys of a card run of account 1030 over February and March: the
// currency view (or the home view), layout Y.
std::string card_keys(const std::string& program, bool printed, bool currency_view) {
  const std::string answers = std::string(currency_view ? "\"y\"" : "\"n\"") + " \"y\" " + date_keys(1, 2, 2026) +
                              " " + date_keys(31, 3, 2026) + " " + typed("1030");
  if (program == "quorvent") return std::string("\"2\" ") + (printed ? "\"i\" " : "\"l\" ") + answers + " <Enter> <Enter>";
  return std::string(printed ? "\"4\" " : "\"3\" ") + answers;
}

TEST(CurrencyCards, TheRunningBalanceGoesOnFromTheCurrencyBroughtForward) {
  for (const std::string program : {"quorvent", "conti"}) {
    // On the screen: each entry's second row ends with the CHF balance.
    {
      DataDir data(chf_books());
      const auto run = run_statement_program(program, data.path(), card_keys(program, false, true) +
                                                                       " <Screen> <Enter> \"0\"");
      ASSERT_EQ(run.result.exit_status, 0) << program;
      const auto& s = run.screen(0);
      // The brought-forward rows: the home sums labelled EUR, the CHF sums
      // labelled CHF, from which the balance goes on.
      const auto home = tokens(s.text(5));
      const auto chf = tokens(s.text(6));
      ASSERT_GE(home.size(), 5u) << program << ": " << s.text(5);
      ASSERT_GE(chf.size(), 4u) << program << ": " << s.text(6);
      EXPECT_NE(s.text(5).find("EUR"), std::string::npos) << program << ": " << s.text(5);
      EXPECT_EQ(chf[0], "CHF") << program << ": " << s.text(6);
      EXPECT_EQ(chf.back(), grouped(9500.00 - 480.00)) << program << ": " << s.text(6);
      for (const auto& [text, balance] : expected_balances()) {
        int row = 0;
        for (int y = 7; y <= 20 && row == 0; ++y)
          if (s.text(y).find(text) != std::string::npos) row = y;
        ASSERT_NE(row, 0) << program << ": " << text << " not shown";
        EXPECT_EQ(tokens(s.text(row + 1)).back(), balance) << program << ": " << text << "\n" << s.text(row + 1);
      }
    }
    // On paper: each currency line's balance before its record number.
    {
      DataDir data(chf_books());
      const auto run = run_statement_program(program, data.path(), card_keys(program, true, true) + " \"0\"");
      ASSERT_EQ(run.result.exit_status, 0) << program;
      const std::string printed = data.printed();
      for (const auto& [text, balance] : expected_balances()) {
        const std::size_t at = printed.find(text);
        ASSERT_NE(at, std::string::npos) << program << ": " << text;
        const auto line = tokens(printed.substr(at, printed.find('\n', at) - at));
        ASSERT_GE(line.size(), 2u);
        EXPECT_EQ(line[line.size() - 2], balance) << program << ": " << text;
      }
    }
  }
}

// The printed brought-forward line carries the sums of the view with the
// code of their currency: CHF in the currency view, the home currency in
// the home view.
TEST(CurrencyCards, ThePrintedBroughtForwardLineIsLabelledWithTheCurrencyOfItsAmounts) {
  struct Case {
    bool currency_view;
    const char* code;
    double debit, credit;
  };
  const Case cases[] = {{true, "CHF", 9500.00, 480.00}, {false, "EUR", 10000.00, 500.00}};
  for (const std::string program : {"quorvent", "conti"}) {
    for (const Case& c : cases) {
      DataDir data(chf_books());
      const auto run = run_statement_program(program, data.path(), card_keys(program, true, c.currency_view) + " \"0\"");
      ASSERT_EQ(run.result.exit_status, 0) << program;
      const std::string printed = data.printed();
      const std::size_t at = printed.find("*** ");
      ASSERT_NE(at, std::string::npos) << program << printed;
      const auto line = tokens(printed.substr(at, printed.find('\n', at) - at));
      ASSERT_GE(line.size(), 6u) << program;
      const std::vector<std::string> tail(line.end() - 5, line.end());
      EXPECT_EQ(tail, (std::vector<std::string>{c.code, grouped(c.debit), grouped(c.credit),
                                                grouped(c.debit - c.credit), "2"}))
          << program << (c.currency_view ? " currency view" : " home view");
    }
  }
}

}  // namespace
