// The routines of the closing program on their own: the journal line in the
// closing and the maintenance layouts, the account row of the result list,
// a balance carried forward, the entry texts, the text order of the index
// and the working files of the new company.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/journal_record_line.h"
#include "app/startup.h"
#include "closing/balance_forward.h"
#include "closing/closing_frame.h"
#include "closing/closing_run.h"
#include "closing/new_company_files.h"
#include "closing/result_account_list.h"
#include "console/screen.h"
#include "rebuild/rebuild_frame.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"
#include "ui/globals.h"
#include "ui_test_support.h"

namespace {

using records::AccountRecord;
using ui_test::row_attributes;
using ui_test::row_text;
using ui_test::test_colour;

// Fixture for the row routines: currency slot 2 of the company record is named "CHF", the
// attribute is 0x70 and the cursor stands at column 1 of row 5, so every drawn row starts at (1,
// 5).
class ClosingScreenParts : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    test_support::put_currency(ui::company_record, 2, "CHF", 1.5);
    // Background 7 with foreground 0; field() keeps this background and takes bit 7 and the
    // foreground from the tested colour, e.g. field(k) = 0x70 | (colour & 0x8F).
    console::set_attribute(0x70);
    console::go_to(1, 5);
  }
  // The attribute of a field drawn in the foreground of colour k on the
  // background 7 set before.
  static int field(int k) { return 0x70 | (test_colour(k) & 0x8F); }
  // Expects columns x .. x + text length - 1 of row y to hold the text in
  // the field's attribute; returns the column after it.
  static int expect_field(int y, int x, const std::string& text, int k) {
    // For x = 1 and " 5-03-2022 " (11 characters), last is 11 and the next field is expected from
    // column 12.
    const int last = x + static_cast<int>(text.size()) - 1;
    EXPECT_EQ(row_text(y, x, last), text) << "at column " << x;
    EXPECT_EQ(row_attributes(y, x, last), std::vector<int>(text.size(), field(k))) << text;
    return last + 1;
  }
};

// The 31-character text is longer than either layout shows, so both journal tests see it cut;
// currency 2 is the "CHF" slot set in SetUp.
records::JournalRecord sample_entry() {
  records::JournalRecord e{};
  e.entry_date = records::pack_date(5, 3, 2022);
  e.debit_account = 1000;
  e.credit_account = 2000;
  e.document_number = 123456;
  test_support::put_slot_text(e.entry_text, "A description longer than 25 ch");  // 31 characters
  e.entry_currency = 2;
  e.amount = 1234.5;
  return e;
}

// Closing layout: date as " D-MM-YYYY " with a blank for the tens of the day, each field padded
// with a trailing space, text cut to 25 characters plus a space, and the amount with two decimals
// in a 16-column field.
TEST_F(ClosingScreenParts, JournalLineOfTheClosingProgram) {
  app::show_journal_record_line(sample_entry(), 42, darvik::kEntryLine);
  int x = 1;
  x = expect_field(5, x, " 5-03-2022 ", 1023);
  x = expect_field(5, x, "1000   ", 1011);
  x = expect_field(5, x, "2000   ", 1010);
  x = expect_field(5, x, "123456 ", 1014);
  x = expect_field(5, x, "A description longer than ", 1010);
  x = expect_field(5, x, "CHF ", 1022);
  x = expect_field(5, x, "        1234.50 ", 1023);
  x = expect_field(5, x, "   42", 1011);
  // The row ends with a line end, so the cursor goes to column 1 of the next row and the attribute
  // stays that of the last colour used.
  EXPECT_EQ(console::cursor_x(), 1) << "the line ends with a line end";
  EXPECT_EQ(console::cursor_y(), 6);
  EXPECT_EQ(console::attribute(), field(1010));
}

// Maintenance layout: date as DDMMYY, and the text shows only 24 characters padded to a 40-column
// field before its separating space.
TEST_F(ClosingScreenParts, JournalLineOfTheMaintenanceProgram) {
  app::show_journal_record_line(sample_entry(), 42, fespo::kEntryLine);
  int x = 1;
  x = expect_field(5, x, "050322 ", 1022);
  x = expect_field(5, x, "1000   ", 1011);
  x = expect_field(5, x, "2000   ", 1010);
  x = expect_field(5, x, "123456 ", 1014);
  x = expect_field(5, x, "A description longer tha" + std::string(16, ' ') + " ", 1010);
  x = expect_field(5, x, "CHF ", 1022);
  x = expect_field(5, x, "        1234.50 ", 1023);
  x = expect_field(5, x, "   42", 1011);
  // Unlike the closing layout, no line end follows, so the cursor stays just after the entry
  // number on row 5.
  EXPECT_EQ(console::cursor_x(), x) << "no line end";
  EXPECT_EQ(console::cursor_y(), 5);
}

// Document number 0 prints as a single "0" followed by its space.
TEST_F(ClosingScreenParts, JournalLineWithAShortDocumentNumberAndNoCurrency) {
  auto e = sample_entry();
  e.document_number = 0;
  e.entry_currency = 14;  // outside the currency table
  // An index outside the currency table gives an empty code, padded to 3 columns plus a space, so
  // four blanks stand where "CHF " would be.
  app::show_journal_record_line(e, 7, darvik::kEntryLine);
  // The currency code is blank ("%-3s " of nothing).
  EXPECT_EQ(row_text(5, 1, 78), " 5-03-2022 1000   2000   0 A description longer than " + std::string(4, ' ') +
                                    "        1234.50     7");
}

// Result list row: number in 7 columns, category in 3, the name padded to 38 plus a space,
// currency code, and the balance debit minus credit, 100 - 1600.25 = -1500.25, in 16 columns.
TEST_F(ClosingScreenParts, AccountRowOfTheResultList) {
  AccountRecord a{};
  a.account_number = 2100;
  a.category_code = 7;
  test_support::put_slot_text(a.account_name, "Capital");
  a.currency_index = 2;
  a.debit_total = 100;
  a.credit_total = 1600.25;
  darvik::show_account_balance_row(a, 12);
  int x = 1;
  x = expect_field(5, x, "2100   ", 1023);
  x = expect_field(5, x, "7  ", 1011);
  x = expect_field(5, x, "Capital" + std::string(31, ' ') + " ", 1010);
  x = expect_field(5, x, "CHF ", 1014);
  x = expect_field(5, x, "       -1500.25 ", 1023);
  x = expect_field(5, x, "  12", 1011);
  // 7 + 3 + 39 + 4 + 16 + 4 = 73 columns, so the column after the row is 74.
  EXPECT_EQ(x, 74) << "73 columns";
  EXPECT_EQ(console::attribute(), field(1010));
}

// Builds an account with only its number and its four totals set; all other fields are zero.
AccountRecord account_with(std::int32_t number, double debit, double credit, double debit_cur, double credit_cur) {
  AccountRecord a{};
  a.account_number = number;
  a.debit_total = debit;
  a.credit_total = credit;
  a.debit_total_cur = debit_cur;
  a.credit_total_cur = credit_cur;
  return a;
}

// Each case gives totals before and after: a debit surplus (300 - 100 = 200; 330 - 110 = 220 in
// currency) lands on the debit side, a credit surplus on the credit side, and previous_year
// balances keep the signed surplus.
TEST(BalanceForward, CarriesTheYearsBalanceOnItsSide) {
  struct Case {
    const char* what;
    AccountRecord before;
    bool profit_and_loss;
    double debit, credit, debit_cur, credit_cur, previous, previous_cur;
    bool opening_entry;
  };
  // With equal home totals the currency surplus of 10 is still kept as previous balance, yet no
  // opening entry is needed; profit and loss and the group header case keep only their previous
  // balances, with zero totals.
  const std::vector<Case> cases = {
      {"debit balance", account_with(1000, 300, 100, 330, 110), false, 200, 0, 220, 0, 200, 220, true},
      {"credit balance", account_with(2000, 100, 300, 100, 300), false, 0, 200, 0, 200, -200, -200, true},
      {"debit equals credit", account_with(1001, 100, 100, 100, 90), false, 0, 0, 0, 0, 0, 10, false},
      // A balance is booked in whole cents: 0.004 is 0.00.
      {"within a cent of zero", account_with(1002, 100.004, 100, 100.004, 100), false, 0, 0, 0, 0, 0, 0, false},
      {"profit and loss", account_with(3000, 100, 500, 100, 500), true, 0, 0, 0, 0, -400, -400, false},
      {"group header", account_with(10, 50, 0, 50, 0), false, 0, 0, 0, 0, 50, 50, false},
  };
  for (const auto& c : cases) {
    AccountRecord a = c.before;
    // Non-zero values in the fields the carry must clear (dates, spare numbers, chain ends,
    // movement count, month movement) and in those it must keep (month reference, currency, name).
    a.last_debit_date = a.last_credit_date = 99;
    a.spare_numbers[0] = a.spare_numbers[1] = 3;
    a.first_entry = 4;
    a.last_entry = 9;
    a.movement_count = 5;
    a.monthly_movement[2] = 7.5f;
    a.monthly_reference[2] = 8.5f;
    a.currency_index = 1;
    test_support::put_slot_text(a.account_name, "Name");
    darvik::carry_balance_forward(a, c.profit_and_loss);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(a.debit_total, c.debit);
    EXPECT_EQ(a.credit_total, c.credit);
    EXPECT_EQ(a.debit_total_cur, c.debit_cur);
    EXPECT_EQ(a.credit_total_cur, c.credit_cur);
    EXPECT_EQ(a.previous_year_balance, c.previous);
    EXPECT_EQ(a.previous_year_currency_balance, c.previous_cur);
    EXPECT_EQ(darvik::needs_opening_entry(a), c.opening_entry);
    EXPECT_EQ(a.last_debit_date + a.last_credit_date, 0u);
    EXPECT_EQ(a.spare_numbers[0] + a.spare_numbers[1] + a.first_entry + a.last_entry + a.movement_count, 0);
    EXPECT_EQ(a.monthly_movement[2], 0.0f) << "last year's month figure";
    EXPECT_EQ(a.monthly_reference[2], 8.5f);
    EXPECT_EQ(a.currency_index, 1);
    EXPECT_EQ(records::slot_string(a.account_name), "Name");
  }
}

// The name is cut to 18 characters, the suffix appended and the whole cut to 31 characters.
TEST(BalanceForward, EntryTextsAreEighteenCharactersOfTheNameAndTheSuffix) {
  AccountRecord a{};
  test_support::put_slot_text(a.account_name, "Cash");
  EXPECT_EQ(darvik::entry_text_for(a, " - opening"), "Cash - opening");
  // With no NUL in the slot, only 18 characters are still read from the name.
  std::memset(a.account_name, 'N', sizeof a.account_name);  // a full slot without its NUL
  EXPECT_EQ(darvik::entry_text_for(a, " - opening"), std::string(18, 'N') + " - opening");
  EXPECT_EQ(darvik::entry_text_for(a, " and a suffix that is far too long"),
            (std::string(18, 'N') + " and a suffix that is far too long").substr(0, 31));
}

// The order is that of the numbers as text: "10010" comes before "1002" because '1' < '2' at the
// fourth character, and "2" comes last.
TEST(BalanceForward, TheIndexSortsByTheTextOfTheNumbers) {
  auto& index = app::account_index;
  const std::vector<int> numbers = {1002, 10010, 1, 1000, 10, 1001, 2, 1002};
  // The count covers cell 0 as well; only cells 1 onwards are ordered, so the zero in cell 0 stays
  // in place.
  index.account_slot_count = static_cast<int>(numbers.size()) + 1;
  index.cells[0].account_number = 0;
  for (std::size_t i = 0; i < numbers.size(); ++i) index.cells[i + 1].account_number = numbers[i];
  // The return value counts exchanges; it is above zero because the input is out of order.
  EXPECT_GT(darvik::sort_account_index_by_text(), 0);
  std::vector<int> sorted;
  for (std::size_t i = 1; i <= numbers.size(); ++i) sorted.push_back(index.cells[i].account_number);
  EXPECT_EQ(sorted, (std::vector<int>{1, 10, 1000, 1001, 10010, 1002, 1002, 2}));
  // Equal numbers are exchanged too; numbers in order are not.
  index.account_slot_count = 3;
  index.cells[1].account_number = index.cells[2].account_number = 5000;
  EXPECT_EQ(darvik::sort_account_index_by_text(), 1);
  index.cells[1].account_number = 4000;
  EXPECT_EQ(darvik::sort_account_index_by_text(), 0);
}

// ResultSums of 500 and 400 count as a profit, equal sums as no profit; under both, 2100 and 20000
// are admitted, under a loss only 1000, while 210, 2 and 3000 never are.
TEST(BalanceForward, TheResultListAdmitsPostingAccountsOfTheResultsClass) {
  const darvik::ResultSums profit{500, 400}, even{400, 400}, loss{400, 500};
  struct Case {
    std::int32_t number;
    bool on_profit, on_even, on_loss;
  };
  const std::vector<Case> cases = {
      {2100, true, true, false}, {20000, true, true, false}, {1000, false, false, true},
      {210, false, false, false},  // a group
      {2, false, false, false},    // a class
      {3000, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(darvik::admitted_as_result_account(c.number, profit), c.on_profit) << c.number;
    EXPECT_EQ(darvik::admitted_as_result_account(c.number, even), c.on_even) << c.number;
    EXPECT_EQ(darvik::admitted_as_result_account(c.number, loss), c.on_loss) << c.number;
  }
  EXPECT_FALSE(even.profit()) << "no result goes on the debit side";
}

// Points the drive "X:" at the temporary directory through TAVIRO_DRIVE_X, so the files are made
// there; make() creates one working file, writes its content at offset 0 and finishes it, stopping
// the test on any failure.
class WorkingFiles : public testing::Test {
 protected:
  void SetUp() override { setenv("TAVIRO_DRIVE_X", dir.path().c_str(), 1); }
  void TearDown() override { unsetenv("TAVIRO_DRIVE_X"); }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir.file(name)); }
  void make(darvik::NewCompanyFiles& files, darvik::NewFile which, const std::string& content) {
    console::RecordFile file;
    ASSERT_TRUE(files.create(which, file));
    ASSERT_TRUE(file.write_at(0, content.data(), content.size()));
    ASSERT_TRUE(darvik::NewCompanyFiles::finish(file));
  }
  test_support::TempDir dir;
};

// Working files stand under a NEW prefix until commit; only then do they replace or create the
// company files.
TEST_F(WorkingFiles, TakeTheirCompanyNamesOnlyAtTheCommit) {
  test_support::write_file(dir.file("ditta.005"), "old record");  // spelled in lower case
  test_support::write_file(dir.file("TASSE.005"), "old table");
  darvik::NewCompanyFiles files("X:", "005");
  make(files, darvik::NewFile::company, "new record");
  make(files, darvik::NewFile::accounts, "accounts");
  make(files, darvik::NewFile::journal, "journal");
  EXPECT_TRUE(exists("NEWDITTA.005"));
  EXPECT_EQ(test_support::read_file(dir.file("ditta.005")), "old record");
  EXPECT_FALSE(exists("MASDAT.005"));
  // Commit renames each made file onto its company name, reusing the lower-case "ditta.005" that
  // already exists instead of adding "DITTA.005"; TASSE.005 stays because no VAT table was made.
  ASSERT_TRUE(files.commit());
  EXPECT_EQ(test_support::read_file(dir.file("ditta.005")), "new record") << "the file as it is spelled";
  EXPECT_FALSE(exists("DITTA.005")) << "no second spelling";
  EXPECT_EQ(test_support::read_file(dir.file("MASDAT.005")), "accounts");
  EXPECT_EQ(test_support::read_file(dir.file("VOSKNA.005")), "journal");
  EXPECT_EQ(test_support::read_file(dir.file("TASSE.005")), "old table") << "no table was written";
  EXPECT_FALSE(exists("NEWDITTA.005"));
}

// Discard deletes the working files made so far, so a later commit has nothing to rename and
// succeeds.
TEST_F(WorkingFiles, DiscardRemovesWhatWasMade) {
  darvik::NewCompanyFiles files("X:", "006");
  make(files, darvik::NewFile::company, "record");
  make(files, darvik::NewFile::vat_table, "table");
  files.discard();
  EXPECT_FALSE(exists("NEWDITTA.006"));
  EXPECT_FALSE(exists("NEWTASSE.006"));
  ASSERT_TRUE(files.commit()) << "nothing left to rename";
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  // A missing drive: nothing can be created.
  darvik::NewCompanyFiles nowhere("Q:", "006");
  console::RecordFile file;
  EXPECT_FALSE(nowhere.create(darvik::NewFile::company, file));
}

}  // namespace
