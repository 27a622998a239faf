// The printed VAT journal (menu item 2), end to end against golden files:
// one print job per group with its page header, the page break that
// carries the running sums, the group total at the foot of the last page,
// the detailed layout, the periods, and a register switched off. The
// printer codes are visible texts such as <JOB>, so that a reader of the
// golden files sees where each one is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "lumbra_run.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/record_fields.h"

namespace {

using test_support::CompanyFixture;
using test_support::TempDir;
using vat_tests::add_vat_entry;
using vat_tests::lumbra_line;
using vat_tests::run_keys;

int rows_of(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The printed lines that contain a text.
std::vector<std::string> lines_with(const std::string& printed, const std::string& part) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < printed.size()) {
    std::size_t end = printed.find('\n', start);
    if (end == std::string::npos) end = printed.size();
    const std::string line = printed.substr(start, end - start);
    if (line.find(part) != std::string::npos) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string print(const TempDir& dir, const std::string& layout, const std::string& period, const std::string& code_0,
                  const std::string& device = "lpt1") {
  const auto result = vat_tests::run_lumbra(dir, run_keys(2, layout, period, code_0) + "\"0\"");
  EXPECT_EQ(result.exit_status, 0);
  return test_support::read_file(dir.file(device));
}

TEST(VatJournalPrint, SimpleLayoutOfTheYearWithPageBreakFallbackVatAndARegisterOff) {
  CompanyFixture company = vat_tests::vat_company();
  company.company.printer_profiles[0] = records::PrinterProfile{2, 96, 30, 26, 0, 0, {0, 0}};  // margins 2 and 2
  company.company.vat_options = 0x02;  // register 1 off
  test_support::put_slot_text(company.company.note_line, "Year 2024");
  test_support::put_slot_text(company.company.print_note, "Draft copy");
  for (int i = 1; i <= 17; ++i)
    add_vat_entry(company, records::pack_date(i, 1 + i % 12, 2024), 4100, 1000, 100.0 * i, 1, 22,
                  "Office supplies " + std::to_string(i))
        .document_number = 2400 + i;
  auto& big = add_vat_entry(company, records::pack_date(5, 3, 2024), 5000, 1200, 1234567.5, 2, 10, "Consulting");
  big.entry_currency = 1;
  add_vat_entry(company, records::pack_date(6, 3, 2024), 1200, 3000, 999, 2, 10, "A sale: not register 0");
  add_vat_entry(company, records::pack_date(7, 3, 2024), 4100, 1000, 250, 3, 8, "Books").vat_amount = 0;
  company.link_chains();
  TempDir dir;
  vat_tests::install(dir, company);
  const auto files_before = test_support::load_company(dir.path(), "001");
  const std::string printed = print(dir, "N", "0", "N");
  vat_tests::expect_golden(printed, "simple_year.txt");
  const auto files_after = test_support::load_company(dir.path(), "001");
  for (std::size_t i = 0; i < files_before.entries.size(); ++i)
    EXPECT_EQ(std::memcmp(&files_before.entries[i], &files_after.entries[i], sizeof(records::JournalRecord)), 0)
        << "entry " << i + 1 << ": the VAT taken from the table is not written back";

  // Register 0: code 1 on two pages, codes 2 and 3 on one each; register
  // 1, switched off, still one empty page per code.
  EXPECT_EQ(count_of(printed, "<JOB><PG><C>"), 6) << "a job per group";
  EXPECT_EQ(rows_of(printed), 7 * 30) << "every page is 30 lines long";
  EXPECT_EQ(printed.substr(printed.size() - 9), "<EOJ><FF>");
  EXPECT_EQ(count_of(printed, "<EOJ>"), 1);
  // The break after 15 entries carries the sums of 1 to 15.
  const auto carried = lines_with(printed, lumbra_line(78));
  ASSERT_EQ(carried.size(), 1u);
  EXPECT_NE(carried[0].find("12'000.00    22.000000    2'640.00    15"), std::string::npos) << carried[0];
  // Code 3 stored a rate but no VAT: the table's rate 4 and its VAT.
  const auto books = lines_with(printed, "Books");
  ASSERT_EQ(books.size(), 1u);
  EXPECT_NE(books[0].find("250.00     4.000000       10.00    20"), std::string::npos) << books[0];
  EXPECT_EQ(lines_with(printed, "A sale").size(), 0u);
  const auto totals = lines_with(printed, lumbra_line(77));
  ASSERT_EQ(totals.size(), 3u);
  for (const auto& line : totals) EXPECT_NE(line.find("0.00     0"), std::string::npos) << line;
}

// An entry without rate or VAT is listed with the table's rate and the VAT
// a bookkeeper works out by hand: the exact product rounded half a cent
// away from zero, whichever way the doubles fall; the group sums what the
// lines show. Codes 1 to 3 hold the amounts, 4 to 6 the same at the same
// rates, negative.
TEST(VatJournalPrint, TheVatFromTheTablesRateRoundsHalfACentAwayFromZero) {
  CompanyFixture company = vat_tests::vat_company();
  company.company.vat_options = 0x02;  // register 0 alone
  const double rates[] = {0, 10, 2.5, 0.5, 10, 2.5, 0.5};
  for (int c = 1; c <= 6; ++c) company.vat_table.vat_rates[c] = rates[c];
  struct Case {
    double amount;
    int code;
    const char* vat;
  };
  const Case cases[] = {{0.05, 1, "0.01"},   {0.15, 1, "0.02"},   {1.05, 1, "0.11"},   {2.45, 1, "0.25"},
                        {0.60, 2, "0.02"},   {3.00, 3, "0.02"},   {-0.05, 4, "-0.01"}, {-0.15, 4, "-0.02"},
                        {-1.05, 4, "-0.11"}, {-2.45, 4, "-0.25"}, {-0.60, 5, "-0.02"}, {-3.00, 6, "-0.02"}};
  int n = 0;
  for (const Case& c : cases) {
    auto& e = add_vat_entry(company, records::pack_date(2, 4, 2024), 4100, 1000, c.amount, c.code, 0,
                            "Half " + std::to_string(++n));
    e.vat_amount = 0;
  }
  company.link_chains();
  TempDir dir;
  vat_tests::install(dir, company);
  const std::string printed = print(dir, "N", "0", "N");
  n = 0;
  for (const Case& c : cases) {
    const std::string text = "Half " + std::to_string(++n) + " ";
    const auto lines = lines_with(printed, text);
    ASSERT_EQ(lines.size(), 1u) << text;
    char tail[64];
    std::snprintf(tail, sizeof tail, "%11.6f %11s %5d", rates[c.code], c.vat, n);
    EXPECT_NE(lines[0].find(tail), std::string::npos) << lines[0] << "\nwants " << tail;
  }
  // The group totals: the sums of the VAT shown.
  const auto totals = lines_with(printed, lumbra_line(76));
  const char* sums[] = {"0.39", "0.02", "0.02", "-0.39", "-0.02", "-0.02"};
  ASSERT_GE(totals.size(), 6u);
  for (int c = 1; c <= 6; ++c) {
    char tail[64];
    std::snprintf(tail, sizeof tail, "%11.6f %11s ", rates[c], sums[c - 1]);
    EXPECT_NE(totals[static_cast<std::size_t>(c - 1)].find(tail), std::string::npos)
        << totals[static_cast<std::size_t>(c - 1)] << "\nwants " << tail;
  }
}

TEST(VatJournalPrint, DetailedLayoutOfAQuarterWithCodeZeroAndTheCreditSideTested) {
  CompanyFixture company = vat_tests::vat_company();
  company.company.printer_profiles[0] = records::PrinterProfile{0, 136, 24, 22, 0, 0, {0, 0}};  // margins 1 and 1
  company.company.vat_options = 0x0B;  // both on; register 0 tests the credit account
  vat_tests::set_register_classes(company.company, 0, {3, 0, 9, 9});
  vat_tests::set_register_classes(company.company, 1, {8, 9, 9, 9});
  const std::vector<std::pair<records::PackedDate, const char*>> sales = {
      {records::pack_date(31, 3, 2024), "March: other quarter"}, {records::pack_date(1, 4, 2024), "April"},
      {records::pack_date(15, 5, 2023), "May of last year"},     {records::pack_date(2, 5, 2024), "May"},
      {records::pack_date(3, 5, 2024), "May again"},             {records::pack_date(20, 6, 2024), "June"},
      {records::pack_date(30, 6, 2024), "End of June"},          {records::pack_date(1, 7, 2024), "July: other quarter"},
  };
  for (const auto& [date, text] : sales) add_vat_entry(company, date, 1200, 3000, 1000, 2, 10, text);
  auto& dollars = company.entries[1];
  dollars.debit_currency = 1;
  dollars.debit_side_amount = 1100;
  add_vat_entry(company, records::pack_date(10, 5, 2024), 1200, 0, 40, 0, 0, "One-sided, no VAT");
  add_vat_entry(company, records::pack_date(11, 5, 2024), 4100, 1000, 60, 0, 0, "Purchase: class 1 credit");
  company.link_chains();
  TempDir dir;
  vat_tests::install(dir, company);
  const std::string printed = print(dir, "Y", "2", "Y");
  vat_tests::expect_golden(printed, "detailed_quarter.txt");

  // Groups: register 0 codes 0 and 2, register 1 codes 0 and 2.
  EXPECT_EQ(count_of(printed, "<JOB><PG>"), 4);
  EXPECT_EQ(count_of(printed, "<C>"), 0) << "136 columns need no condensed print";
  EXPECT_EQ(rows_of(printed), 5 * 24);
  EXPECT_EQ(lines_with(printed, "other quarter").size(), 0u);
  EXPECT_EQ(lines_with(printed, "year").size(), 1u) << "April to June of any year";
  EXPECT_EQ(lines_with(printed, "One-sided").size(), 1u) << "an empty credit side is class 0";
  EXPECT_EQ(lines_with(printed, "Purchase").size(), 0u);
  EXPECT_EQ(lines_with(printed, "2 " + lumbra_line(53)).size(), 5u) << "the quarter in every page header";
  // The page of code 2 breaks inside the sixth entry, between its two lines.
  const auto carried = lines_with(printed, lumbra_line(78));
  ASSERT_EQ(carried.size(), 1u);
  EXPECT_EQ(carried[0].substr(0, 65), std::string(lumbra_line(78)) + std::string(31 - lumbra_line(78).size(), ' ') + " " +
                                          lumbra_line(69) + std::string(32 - lumbra_line(69).size(), ' ') + " ")
      << "the side line cut to 32 there";
  EXPECT_NE(carried[0].find("6'000.00    10.000000      600.00     6"), std::string::npos) << carried[0];
}

TEST(VatJournalPrint, HalfYearOnTheSecondDeviceWithoutCondensedPrint) {
  CompanyFixture company = vat_tests::vat_company();
  company.company.printer_profiles[1] = records::PrinterProfile{0, 120, 72, 66, 1, 0, {0, 0}};
  company.company.active_profile = 1;
  add_vat_entry(company, records::pack_date(1, 6, 2024), 4100, 1000, 100, 1, 22, "June");
  add_vat_entry(company, records::pack_date(1, 7, 2024), 4100, 1000, 200, 1, 22, "July");
  company.link_chains();
  TempDir dir;
  vat_tests::install(dir, company);
  const std::string printed = print(dir, "N", "6", "N", "lpt2");
  EXPECT_FALSE(test_support::read_file(dir.file("lpt2")).empty());
  EXPECT_TRUE(test_support::read_file(dir.file("lpt1")).empty());
  EXPECT_EQ(count_of(printed, "<C>"), 0);
  EXPECT_EQ(lines_with(printed, "<A>2 " + lumbra_line(30)).size(), 2u);
  EXPECT_EQ(lines_with(printed, "June").size(), 0u);
  EXPECT_EQ(lines_with(printed, "July").size(), 2u) << "in both registers";
  EXPECT_EQ(rows_of(printed), 2 * 72);
}

TEST(VatJournalPrint, APrinterThatCannotBeOpenedEndsTheRunWithItsMessage) {
  CompanyFixture company = vat_tests::vat_company();
  test_support::put_slot_text(company.company.printer_device_1, "missing-folder/lpt1");
  add_vat_entry(company, records::pack_date(1, 6, 2024), 4100, 1000, 100, 1, 22, "June");
  company.link_chains();
  TempDir dir;
  vat_tests::install(dir, company);
  const auto result = vat_tests::run_lumbra(dir, run_keys(2, "N", "0", "N") + "<Screen> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(vat_tests::messages_shown(result, 40), 1);
  const auto shots = vat_tests::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].text(5), std::string(96, ' ')) << "nothing listed";
  EXPECT_EQ(shots[0].text(22, 40, 96), std::string(57, ' '));
}

}  // namespace
