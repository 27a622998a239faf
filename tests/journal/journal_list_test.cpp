// The journal list on the screen (menu item 4) of the running program:
// which entries each filter lets through and the figures below the list,
// the page pauses with Page Up and Esc, the prompts and the detail rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/journal_list_keys.h"
#include "journal/vosk_run.h"
#include "records/company_record.h"
#include "records/packed_date.h"

namespace {

using test_support::CompanyFixture;
using test_support::Snapshot;
using vosk_test::DataDir;
using vosk_test::list_company;
using vosk_test::list_keys;
using vosk_test::ListAnswers;
using vosk_test::run_vosk;
using vosk_test::text_line;

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  return text;
}

// What the screen shows after a simple list: the record numbers at the end
// of the list rows and the figures below.
struct Shown {
  std::vector<int> numbers;
  std::string count, total_vat, total_amount, debit_sum, credit_sum, difference;
};

Shown shown_on(const Snapshot& s) {
  Shown out;
  for (int row = 5; row <= 16; ++row) {
    const std::string number = trimmed(s.text(row, 92, 96));
    if (number.empty()) break;
    out.numbers.push_back(std::stoi(number));
  }
  out.total_vat = trimmed(s.text(18, 43, 57));
  out.total_amount = trimmed(s.text(18, 59, 73));
  out.debit_sum = trimmed(s.text(21, 59, 73));
  out.credit_sum = trimmed(s.text(22, 59, 73));
  out.difference = trimmed(s.text(23, 59, 73));
  out.count = trimmed(s.text(23, 75, 79));
  return out;
}

// Menu item 4 with these answers; the screen as the menu asks again.
vosk_test::VoskResult list_on_screen(const DataDir& data, const std::string& keys) {
  return run_vosk(data.path(), "\"4\" " + keys + " <Screen> \"0\"");
}

TEST(JournalList, FiltersSelectTheirEntriesAndTheSumsFollow) {
  struct Case {
    const char* name;
    ListAnswers answers;
    std::vector<int> numbers;
    std::string count, total_amount, total_vat;
    std::string debit_sum = "", credit_sum = "", difference = "";
  };
  const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const Case cases[] = {
      {"no filter", {}, all, "9", "1'100.10", "19.25"},
      {"a to date alone filters nothing", {.to = "2.3.2024"}, all, "9", "1'100.10", "19.25"},
      {"a from date alone lists that day", {.from = "2.3.2024"}, {2, 3}, "2", "350.00", "19.25"},
      {"from and to date", {.from = "2.3.2024", .to = "5.3.2024"}, {2, 3, 4, 5}, "4", "530.10", "19.25"},
      {"both accounts", {.debit = "1000", .credit = "3200"}, {1, 3}, "2", "200.00", "0.00", "200.00", "0.00",
       "200.00"},
      {"a credit account alone", {.credit = "3200"}, {1, 2, 3, 6}, "4", "500.00", "19.25", "", "500.00"},
      {"account sums come before the other filters", {.debit = "1000", .text = "two"}, {3}, "1", "100.00", "0.00",
       "300.00"},
      {"amount 100 exactly", {.amount = "100"}, {1, 3, 8}, "3", "300.00", "0.00"},
      {"currency 0", {.currency = "0"}, all, "9", "1'100.10", "19.25"},
      {"currency 1", {.currency = "1"}, {6}, "1", "50.00", "0.00"},
      {"text is a case-sensitive part", {.text = "sale"}, {1, 2, 3, 6}, "4", "500.00", "19.25"},
      {"text that no entry holds", {.text = "Sale"}, {}, "0", "0.00", "0.00"},
      {"document number", {.document = "7"}, {7}, "1", "300.00", "0.00"},
      {"VAT code", {.vat = "1"}, {2}, "1", "250.00", "19.25"},
      {"side 1 skips settled entries", {.side = "1"}, {5}, "1", "100.10", "0.00"},
      {"side 2", {.side = "2"}, {5, 9}, "2", "120.10", "0.00"},
      {"first entry 0, last beyond the journal", {.first = "0", .last = "99"}, all, "9", "1'100.10", "19.25"},
      {"an entry range", {.first = "3", .last = "5"}, {3, 4, 5}, "3", "280.10", "0.00"},
  };
  for (const Case& c : cases) {
    DataDir data(list_company());
    const auto run = list_on_screen(data, list_keys(c.answers));
    ASSERT_EQ(run.result.exit_status, 0) << c.name << run.result.stderr_text;
    const Shown shown = shown_on(run.screen(0));
    EXPECT_EQ(shown.numbers, c.numbers) << c.name;
    EXPECT_EQ(shown.count, c.count) << c.name;
    EXPECT_EQ(shown.total_amount, c.total_amount) << c.name;
    EXPECT_EQ(shown.total_vat, c.total_vat) << c.name;
    EXPECT_EQ(shown.debit_sum, c.debit_sum) << c.name;
    EXPECT_EQ(shown.credit_sum, c.credit_sum) << c.name;
    EXPECT_EQ(shown.difference, c.difference) << c.name;
  }
}

// Amounts are compared at the cent: an opening entry of 0.30 that another
// program wrote as the float sum 0.30000000000000004 is found by a filter
// of 0.30, as the export's filter finds it; 0.31 is not.
TEST(JournalList, TheAmountFilterFindsAnAmountAtTheCent) {
  CompanyFixture company = list_company();
  company.add_entry(records::pack_date(10, 3, 2024), 1000, 0, 0.1 + 0.2, "Opening").document_number = 10;
  company.add_entry(records::pack_date(10, 3, 2024), 1000, 0, 0.31, "Opening").document_number = 11;
  ASSERT_NE(company.entries[9].amount, 0.30) << "the record holds the float sum";
  DataDir data(company);
  for (const char* amount : {"0.30", "0.3"}) {
    const auto run = list_on_screen(data, list_keys({.amount = amount}));
    ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
    const Shown shown = shown_on(run.screen(0));
    EXPECT_EQ(shown.numbers, std::vector<int>{10}) << amount;
    EXPECT_EQ(shown.total_amount, "0.30") << amount;
  }
}

TEST(JournalList, AnEmptyCurrencyListsEveryCurrencyLikeZero) {
  DataDir data(list_company());
  const Shown empty = shown_on(list_on_screen(data, list_keys({.currency = ""})).screen(0));
  const Shown zero = shown_on(list_on_screen(data, list_keys({.currency = "0"})).screen(0));
  EXPECT_EQ(empty.numbers, zero.numbers);
  EXPECT_EQ(empty.numbers.size(), 9u);
  EXPECT_EQ(empty.total_amount, zero.total_amount);
}

TEST(JournalList, AnEntryThatCannotBeReadEndsTheList) {
  // The header counts twelve entries, the file holds nine: a damaged file,
  // reported at start, so no list ever shows an entry past the ninth.
  CompanyFixture c = list_company();
  c.last_index = 12;
  DataDir data(c);
  const auto journal = test_support::read_file(data.file("VOSKNA.001"));
  vosk_test::RunOptions options;
  options.snapshot_on_pause = true;
  const auto run = vosk_test::run_vosk(data.path(), "\"4\" " + list_keys({}) + " <Screen> \"0\"", options);
  EXPECT_EQ(run.result.exit_status, 255) << run.result.stderr_text;
  EXPECT_NE(run.result.screens.find(vosk_test::text_line(213)), std::string::npos);
  EXPECT_EQ(test_support::read_file(data.file("VOSKNA.001")), journal);
}

// Thirty entries of 1.00, 2.00, ... 30.00 on 1000 -> 3200.
CompanyFixture thirty_entries() {
  CompanyFixture c = vosk_test::basic_company();
  for (int i = 1; i <= 30; ++i)
    c.add_entry(records::pack_date(1 + i % 28, 3, 2024), 1000, 3200, i, "Entry " + std::to_string(i));
  vosk_test::post_fixture_entries(c);
  return c;
}

TEST(JournalList, PagesOfTwelvePauseWithTheRunningTotals) {
  DataDir data(thirty_entries());
  const auto run = run_vosk(data.path(), "\"4\" " + list_keys({}) + " <Screen> <Enter> <Screen> <Enter> <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const Snapshot& first = run.screen(0);
  EXPECT_EQ(shown_on(first).numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(trimmed(first.text(18, 59, 73)), "78.00") << "1 + 2 + ... + 12";
  EXPECT_EQ(first.text(18, 1, 16), vosk_test::padded(text_line(160), 15) + " ");
  EXPECT_EQ(first.text(25, 1, 39), vosk_test::padded(text_line(17), 39));
  EXPECT_EQ(trimmed(first.text(23, 75, 79)), "") << "no count before the end";
  EXPECT_EQ(shown_on(run.screen(1)).numbers.front(), 13);
  const Shown last = shown_on(run.screen(2));
  EXPECT_EQ(last.numbers, (std::vector<int>{25, 26, 27, 28, 29, 30}));
  EXPECT_EQ(last.count, "30");
  EXPECT_EQ(last.total_amount, "465.00");
  EXPECT_EQ(run.screen(2).text(23, 1, 32), vosk_test::padded(text_line(34), 31) + " ");
}

TEST(JournalList, PageUpShowsEntriesAgainButCountsEachOnce) {
  DataDir data(thirty_entries());
  // 1-12, Page Up: back before entry 1, so 1-12 again; then 13-24; Page
  // Up goes back 22 entries: 3-14; then 15-26 and 27-30.
  const auto run = run_vosk(data.path(), "\"4\" " + list_keys({}) +
                                             " <PgUp> <Screen> <Enter> <PgUp> <Screen> <Enter> <Enter> <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const Shown again = shown_on(run.screen(0));
  EXPECT_EQ(again.numbers.front(), 1);
  EXPECT_EQ(again.numbers.back(), 12);
  EXPECT_EQ(again.total_amount, "78.00") << "entries shown twice are summed once";
  const Shown back = shown_on(run.screen(1));
  EXPECT_EQ(back.numbers.front(), 3);
  EXPECT_EQ(back.numbers.back(), 14);
  EXPECT_EQ(back.total_amount, "300.00") << "1 + ... + 24";
  const Shown end = shown_on(run.screen(2));
  EXPECT_EQ(end.numbers, (std::vector<int>{27, 28, 29, 30}));
  EXPECT_EQ(end.count, "30");
  EXPECT_EQ(end.total_amount, "465.00");
}

TEST(JournalList, EscAtAPauseEndsWithoutTheSummary) {
  DataDir data(thirty_entries());
  const auto run = list_on_screen(data, list_keys({}) + " <Esc>");
  ASSERT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(trimmed(run.screen(0).text(23, 1, 96)), "");
}

TEST(JournalList, TheDetailedLayoutShowsFourEntriesAPageWithTwoDetailRows) {
  DataDir data(list_company());
  vosk_test::RunOptions options;
  options.attributes = true;
  const auto run = run_vosk(data.path(), "\"4\" " + list_keys({.layout = "Y"}) + " <Screen> <Esc> \"0\"", options);
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const Snapshot& s = run.screen(0);
  for (int entry = 1; entry <= 4; ++entry)
    EXPECT_EQ(trimmed(s.text(5 + 3 * (entry - 1), 92, 96)), std::to_string(entry));
  EXPECT_EQ(trimmed(s.text(17, 1, 90)), "") << "a page is twelve rows";
  // Entry 2 (rows 8 to 10): 1100 -> 3200 with VAT; its links are 0 and 1
  // back, 4 and 3 on.
  EXPECT_EQ(s.text(9, 1, 96), std::string(7, ' ') + "0       1       " + std::string(45, ' ') + "EUR  " +
                                  "          250.00" + std::string(7, ' '));
  EXPECT_EQ(s.text(10, 1, 96), std::string(7, ' ') + "4       3       " + "       7.7000000 " +
                                   "           19.25 " + std::string(11, ' ') + "EUR  " + "          250.00 " +
                                   std::string(6, ' '));
  // Colours on the black list background: links 1011 above and 1012
  // below, currencies 1022, amounts 1023, the VAT rate 1012, its amount 1011.
  const auto fg = [](int k) { return records::kDefaultColours[static_cast<std::size_t>(k - 960)] & 0x0F; };
  EXPECT_EQ(s.attribute(8, 9), fg(1011));
  EXPECT_EQ(s.attribute(69, 9), fg(1022));
  EXPECT_EQ(s.attribute(89, 9), fg(1023));
  EXPECT_EQ(s.attribute(8, 10), fg(1012));
  EXPECT_EQ(s.attribute(39, 10), fg(1012));
  EXPECT_EQ(s.attribute(56, 10), fg(1011));
  EXPECT_EQ(s.attribute(89, 10), fg(1023));
  // Entry 3 (rows 11 to 13) has no VAT: 45 blanks in its place.
  EXPECT_EQ(s.text(13, 24, 68), std::string(45, ' '));
  // The currency sums of the detailed layout: entry 1 to 4 have none.
  EXPECT_EQ(s.text(19, 1, 16), vosk_test::padded(text_line(160), 15) + " ");
  EXPECT_EQ(trimmed(s.text(19, 27, 42)), "0.00");
}

TEST(JournalList, TheDetailedSummaryShowsTheCurrencySums) {
  DataDir data(list_company());
  const auto run =
      run_vosk(data.path(), "\"4\" " + list_keys({.layout = "y", .debit = "1020"}) + " <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const Snapshot& s = run.screen(0);
  EXPECT_EQ(trimmed(s.text(5, 92, 96)), "6") << "a lower-case y chooses the detailed layout";
  EXPECT_EQ(trimmed(s.text(19, 27, 41)), "47.50") << "difference of the currency sums";
  EXPECT_EQ(trimmed(s.text(19, 43, 57)), "47.50") << "debit side";
  EXPECT_EQ(trimmed(s.text(19, 59, 73)), "0.00") << "credit side";
  EXPECT_EQ(trimmed(s.text(21, 59, 73)), "50.00") << "debit-side sum";
}

TEST(JournalList, PromptsGoBackWithUpAndEndWithEsc) {
  DataDir data(list_company());
  // Up in the credit account goes back to the debit account; a side above
  // 2 goes back to the last entry number.
  auto run = run_vosk(data.path(), "\"4\" \"N\" <Enter> <Enter> <Enter> <Up> <Screen> <Enter> <Enter> <Enter>"
                                   " <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> \"3\" <Enter> <Screen>"
                                   " <Esc> <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  EXPECT_EQ(run.screen(0).text(25, 1, 39), vosk_test::padded(text_line(21), 39));
  EXPECT_EQ(run.screen(1).text(25, 1, 39), vosk_test::padded(text_line(55), 39));
  EXPECT_EQ(trimmed(run.screen(2).text(5, 1, 96)), "") << "Esc lists nothing";
  EXPECT_EQ(trimmed(run.screen(2).text(23, 1, 96)), "");

  // Up at the first prompt ends the function; so does Up in the day of
  // the from date after stepping back to it.
  for (const char* keys : {"<Up>", "\"N\" <Up> <Up>", "\"N\" <Enter> <Enter> \"1000\" <Enter> <Esc>"}) {
    run = run_vosk(data.path(), std::string("\"4\" ") + keys + " <Screen> \"0\"");
    ASSERT_EQ(run.result.exit_status, 0) << keys;
    EXPECT_EQ(trimmed(run.screen(0).text(5, 1, 96)), "") << keys;
    EXPECT_EQ(run.screen(0).text(25, 1, 39), vosk_test::padded(text_line(13), 39)) << keys << ": back in the menu";
  }
}

TEST(JournalList, TheLayoutAndTheDatesAreKeptForTheNextList) {
  DataDir data(list_company());
  // The second list keeps the from date (Down leaves a date as it is) and
  // the detailed layout (a function key is no layout letter).
  std::string rest;
  for (int i = 0; i < 11; ++i) rest += " <Enter>";
  const auto run = run_vosk(data.path(), "\"4\" " + list_keys({.layout = "Y", .from = "2.3.2024"}) +
                                             " <Screen> \"4\" <F2> <Down> <Down>" + rest + " <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  for (int shot = 0; shot < 2; ++shot) {
    const Snapshot& s = run.screen(shot);
    EXPECT_EQ(trimmed(s.text(5, 92, 96)), "2") << shot;
    EXPECT_EQ(trimmed(s.text(8, 92, 96)), "3") << shot << ": detailed, three rows an entry";
    EXPECT_EQ(trimmed(s.text(23, 75, 79)), "2") << shot;
  }
}

}  // namespace
