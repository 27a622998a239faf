// The VAT journal on screen over wide books: seven-digit accounts, six- and
// seven-digit record numbers and documents, CHF-typed entries, amounts and
// sums of 13 and 14 integer digits. Every entry's row (and its detail rows)
// keeps to one screen row, so the pages shown at the pauses hold the whole
// listing; a figure too wide for its field fills the field with '*'.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "lumbra_run.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/wide_books.h"
#include "support/wide_screens.h"

namespace {

using test_support::CompanyFixture;
using test_support::figure_field;
using test_support::left_field;

// Register 0 takes every entry (debit accounts of class 1), register 1 the
// sales (credit accounts of classes 3 and 9).
CompanyFixture books(std::int32_t first_record) {
  CompanyFixture company = test_support::wide_books(first_record);
  company.company.vat_options = 0x0A;
  // No class digit 0: the zero records of the hole before the first entry
  // (their accounts are 0) are no VAT register's.
  vat_tests::set_register_classes(company.company, 0, {1, 1, 1, 1});
  vat_tests::set_register_classes(company.company, 1, {3, 9, 3, 9});
  return company;
}

std::string plain(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The amounts of the books as the rows show them: the widest fill their
// field.
std::string shown_amount(double amount, int width) {
  const std::string text = plain(amount);
  return static_cast<int>(text.size()) <= width ? figure_field(text, width) : figure_field("*", width);
}

std::string currency(const CompanyFixture& books, int index) {
  return std::string(records::currency_code(books.company, index));
}

// The entry's row: the record number takes the columns it needs beyond
// five from the amount's fifteen.
std::string entry_row(const CompanyFixture& books, const records::JournalRecord& e, int n) {
  char date[16];
  std::snprintf(date, sizeof date, "%06ld", static_cast<long>(records::date_to_ddmmyy(e.entry_date)));
  const std::string number = std::to_string(n);
  const int amount_width = 15 - (std::max<int>(5, static_cast<int>(number.size())) - 5);
  const std::string document = e.vat_code == 0 ? left_field(std::to_string(e.document_number), 6)
                                               : std::to_string(e.document_number).substr(0, 4) + " " +
                                                     std::to_string(e.vat_code);
  return std::string(date) + " " + left_field(std::to_string(e.debit_account), 7) + " " +
         left_field(std::to_string(e.credit_account), 7) + " " + document + " " +
         left_field(records::slot_string(e.entry_text), 40) + " " + currency(books, e.entry_currency) + " " +
         shown_amount(e.amount, amount_width) + " " + figure_field(number, 5);
}

// A detail row: two links, then a side's currency and amount at columns 72
// to 90.
std::string detail_row(const CompanyFixture& books, std::int32_t debit_link, std::int32_t credit_link, int cur,
                       double amount) {
  const std::string links =
      "       " + left_field(std::to_string(debit_link), 6) + " " + left_field(std::to_string(credit_link), 6) + " ";
  return left_field(links, 71) + currency(books, cur) + " " + shown_amount(amount, 15);
}

// The rows of the whole listing in order: the groups of register 0, codes
// 0 and 1, then those of register 1.
std::vector<std::string> listing(const CompanyFixture& books, bool detailed) {
  std::vector<std::string> rows;
  for (int r = 0; r < 2; ++r) {
    for (int code = 0; code < 2; ++code) {
      for (std::size_t i = 0; i < books.entries.size(); ++i) {
        const records::JournalRecord& e = books.entries[i];
        const std::int32_t tested = r == 0 ? e.debit_account : e.credit_account;
        const char digit = std::to_string(tested)[0];
        const bool in_register = r == 0 ? digit == '1' : (digit == '3' || digit == '9');
        if (e.vat_code != code || !in_register) continue;
        rows.push_back(entry_row(books, e, books.first_entry_record + static_cast<int>(i)));
        if (detailed) {
          rows.push_back(detail_row(books, e.prev_debit, e.prev_credit, e.debit_currency, e.debit_side_amount));
          rows.push_back(detail_row(books, e.next_debit, e.next_credit, e.credit_currency, e.credit_side_amount));
        }
      }
    }
  }
  return test_support::right_trimmed(rows);
}

TEST(VatJournalWideBooks, EveryEntryRowIsWholeOnItsPageBeforeThePause) {
  struct Case {
    const char* what;
    std::int32_t first_record;
    bool detailed;
    int pauses;  // the page and group pauses of the four groups
  };
  const std::vector<Case> cases = {
      {"seven-digit records, simple layout", 1000000, false, 5},
      {"six-digit records, simple layout", 100000, false, 5},
      {"seven-digit records, detailed layout", 1000000, true, 11},
      {"six-digit records, detailed layout", 100000, true, 11},
  };
  for (const Case& c : cases) {
    test_support::TempDir dir;
    const CompanyFixture company = books(c.first_record);
    vat_tests::install(dir, company);
    std::string keys = vat_tests::run_keys(1, c.detailed ? "Y" : "N", "0", "Y");
    for (int i = 0; i < c.pauses; ++i) keys += "<Screen> <Enter> ";
    const auto result = vat_tests::run_lumbra(dir, keys + "<Screen> \"0\"");
    ASSERT_EQ(result.exit_status, 0) << c.what;
    auto shots = vat_tests::screen_snapshots(result);
    ASSERT_EQ(shots.size(), static_cast<std::size_t>(c.pauses + 1)) << c.what;
    shots.pop_back();  // back at the menu
    EXPECT_EQ(test_support::shown_rows(shots, 5, 20), listing(company, c.detailed)) << c.what;
    // The running sums and the group's sums fill their fields when too wide.
    const std::regex whole_field("^ *(-?[0-9]+\\.[0-9]{2}|\\*+)$");
    for (const auto& shot : shots) {
      EXPECT_TRUE(std::regex_match(shot.text(22, 76, 90), whole_field)) << c.what << ": " << shot.text(22);
      EXPECT_TRUE(std::regex_match(shot.text(23, 76, 90), whole_field)) << c.what << ": " << shot.text(23);
      EXPECT_EQ(shot.text(22, 91, 96), std::string(6, ' ')) << c.what;
      EXPECT_EQ(shot.text(23, 91, 96), std::string(6, ' ')) << c.what;
    }
    // The first group's taxable sum: 14 integer digits.
    EXPECT_EQ(shots[1].text(22, 76, 90), std::string(15, '*')) << c.what;
  }
}

TEST(VatJournalWideBooks, TheCountOfEntriesEndsAtTheLastColumn) {
  for (const std::int32_t first : {100000, 1000000}) {
    test_support::TempDir dir;
    const CompanyFixture company = books(first);
    vat_tests::install(dir, company);
    const auto shots = vat_tests::screen_snapshots(vat_tests::run_lumbra(dir, "<Screen> \"0\""));
    ASSERT_EQ(shots.size(), 1u);
    const std::string count = std::to_string(first + 23);
    EXPECT_EQ(shots[0].text(21, 97 - static_cast<int>(count.size()), 96), count);
    EXPECT_EQ(shots[0].text(22), std::string(96, ' ')) << "nothing wrapped";
  }
}

}  // namespace
