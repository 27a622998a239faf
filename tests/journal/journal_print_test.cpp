// The printed journal list (menu item 5) of the running program against
// golden files: both layouts on a 72-line page with 66 printed lines, so
// that pages break (once between the two lines of a detailed entry), and
// an empty selection; then Esc while printing and a device that fails.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "journal/journal_list_keys.h"
#include "journal/vosk_run.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"

namespace {

using test_support::CompanyFixture;
using test_support::read_file;
using vosk_test::DataDir;
using vosk_test::list_keys;
using vosk_test::ListAnswers;
using vosk_test::run_vosk;
using vosk_test::text_line;

double cents(double value) { return std::round(value * 100) / 100; }

// Sixty entries from March to May 2024; the odd ones debit the dollar
// account 1020, every other one typed in dollars. Every
// third carries VAT, every fifth is settled, entry 10 is above a million
// and some descriptions are longer than the printed column. Printer: left
// margin 2, 80 columns (so the condensed code is sent), 72 lines a page
// with 66 printed; every code slot prints as <n>, the rule as '-'.
CompanyFixture print_company() {
  CompanyFixture c = vosk_test::basic_company();
  c.add_account(1020, "Dollars").currency_index = 1;
  auto& company = c.company;
  company.printer_profiles[0] = records::PrinterProfile{2, 80, 72, 66, 0, 0, {0, 0}};
  for (int slot = 0; slot < 20; ++slot)
    test_support::put_printer_code(company, 0, slot, slot == 8 ? "-" : "<" + std::to_string(slot) + ">");
  test_support::put_slot_text(company.note_line, "Audit copy");
  test_support::put_slot_text(company.print_note, "Confidential");
  test_support::put_slot_text(company.address_lines[4], "VAT no. 12345");
  const int odd_credits[] = {3200, 1100, 0};
  const int even_debits[] = {1100, 2000, 1000};
  for (int i = 1; i <= 60; ++i) {
    const int day = 1 + (i - 1) % 28;
    const int month = 3 + (i - 1) / 28;
    const int debit = i % 2 == 1 ? 1020 : even_debits[(i / 2) % 3];
    const int credit = i % 2 == 1 ? odd_credits[(i / 2) % 3] : debit == 1100 ? 3200 : debit == 2000 ? 1000 : 1100;
    double amount = cents(i * 12.5 + (i % 9) * 101.01);
    if (i == 10) amount = 1234567.89;
    if (i == 11) amount = -45.5;
    const std::string text = i % 6 == 0 ? "A description of 31 characters!" : "Entry " + std::to_string(i);
    records::JournalRecord& e = c.add_entry(records::pack_date(day, month, 2024), debit, credit, amount, text);
    e.document_number = 100 + i;
    if (i % 3 == 0) {
      e.vat_code = 1;
      e.vat_rate = 7.7;
      e.vat_amount = cents(amount * 7.7 / 100);
    }
    if (i % 5 == 0) e.entry_mark = records::entry_settled;
    if (debit == 1020) {
      e.entry_currency = i % 4 == 1 ? 1 : 0;
      e.debit_currency = 1;
      e.debit_side_amount = cents(amount * 0.95);
    }
  }
  vosk_test::post_fixture_entries(c);
  return c;
}

// Menu item 5 with these answers, then item 0; the printer file.
std::string print_list(const DataDir& data, const std::string& keys, const char* device = "lpt1") {
  const auto run = run_vosk(data.path(), "\"5\" " + keys + " \"0\"");
  EXPECT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  return read_file(data.file(device));
}

void expect_golden(const std::string& printed, const std::string& name) {
  const std::string path = std::string(SUITE_SOURCE_DIR) + "/tests/journal/golden/" + name;
  if (std::getenv("SUITE_UPDATE_GOLDEN")) test_support::write_file(path, printed);
  const std::string golden = read_file(path);
  ASSERT_FALSE(golden.empty()) << path;
  EXPECT_EQ(printed, golden) << name;
}

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(JournalPrint, TheSimpleLayoutAsTheGoldenFileShows) {
  DataDir data(print_company());
  const std::string printed = print_list(data, list_keys({.from = "1.3.2024", .to = "31.5.2024"}));
  expect_golden(printed, "journal_list_simple.txt");
  // Fifty-five entries fill the first page; the note of an ordinary break
  // stands at column 1.
  EXPECT_EQ(count_of(printed, "<10>"), 2) << "two pages";
  EXPECT_NE(printed.find("\n" + std::string(115 - text_line(44).size(), ' ') + text_line(44) + "\n"),
            std::string::npos);
}

TEST(JournalPrint, TheDetailedLayoutBreaksInsideAnEntryAsTheGoldenFileShows) {
  DataDir data(print_company());
  // The thirty entries of account 1020: the first line of the 28th listed
  // entry (number 55) is the last line of page 1.
  const std::string printed = print_list(data, list_keys({.layout = "Y", .debit = "1020"}));
  expect_golden(printed, "journal_list_detailed.txt");
  const std::string note = "  " + std::string(115 - text_line(44).size(), ' ') + text_line(44) + "\n";
  const std::size_t at = printed.find(note);
  ASSERT_NE(at, std::string::npos) << "the note after the left margin";
  // After the header of page 2 (its second rule) comes the second line of
  // entry 55.
  const std::string rule = "  " + std::string(115, '-') + "\n";
  const std::size_t header_rule = printed.find(rule, printed.find(rule, printed.find("<10>", at)) + 1);
  ASSERT_NE(header_rule, std::string::npos);
  const std::size_t line_start = header_rule + rule.size();
  const std::string line = printed.substr(line_start, printed.find('\n', line_start) - line_start);
  EXPECT_EQ(line.substr(0, 88), std::string(88, ' '));
  EXPECT_EQ(line.substr(line.size() - 5), "   55");
}

TEST(JournalPrint, AnEmptySelectionPrintsTheHeaderTheSummaryAndTheEndCodes) {
  DataDir data(print_company());
  const std::string printed = print_list(data, list_keys({.debit = "2000", .credit = "1100"}));
  expect_golden(printed, "journal_list_empty.txt");
  EXPECT_EQ(printed.substr(0, 10), "<9><2><10>");
  EXPECT_EQ(printed.substr(printed.size() - 16), "    0\n\n\n\n<3><11>") << "count 0, bottom margin, end codes";
}

TEST(JournalPrint, EscWhilePrintingStillPrintsTheSummary) {
  DataDir data(print_company());
  // Two keys typed while printing are dropped; the Esc before the third
  // entry ends the list, and the summary counts the two entries printed.
  const auto run = run_vosk(data.path(), "\"5\" " + list_keys({}) +
                                             " <Ahead> \"x\" <Ahead> \"x\" <Ahead> <Esc> <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const std::string printed = read_file(data.file("lpt1"));
  EXPECT_NE(printed.find("    1\n"), std::string::npos);
  EXPECT_NE(printed.find("    2\n"), std::string::npos);
  EXPECT_EQ(printed.find("    3\n"), std::string::npos);
  EXPECT_EQ(printed.substr(printed.size() - 16), "    2\n\n\n\n<3><11>");
  EXPECT_EQ(run.screen(0).text(23, 75, 79), "    2");
  EXPECT_EQ(run.screen(0).text(25, 1, 39), vosk_test::padded(text_line(13), 39)) << "status line back to the menu";
}

// While printing, the entries echo through the list window (rows 5 to
// 16, the last left blank by the final scroll); afterwards it holds the
// last eleven listed, each in its colours, and a description holding a
// bell rang it once, however fast the echo goes.
TEST(JournalPrint, TheScreenEchoEndsWithTheLastEntriesAndRingsForABellInADescription) {
  CompanyFixture c = print_company();
  test_support::put_slot_text(c.entries[24].entry_text, "Ring\a once");
  c.company.colours[1010 - 960] = 0x17;
  c.company.colours[1011 - 960] = 0x1A;
  c.company.colours[1022 - 960] = 0x4E;
  c.company.colours[1023 - 960] = 0x1F;
  DataDir data(c);
  const auto run = run_vosk(data.path(), "\"5\" " + list_keys({}) + " <Screen> \"0\"", {.attributes = true});
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const auto& shot = run.screen(0);
  EXPECT_EQ(shot.bells, 1);
  for (int row = 5; row <= 15; ++row) {
    const int n = 50 + row - 5;
    EXPECT_EQ(shot.text(row, 94, 96), std::to_string(n).insert(0, 1, ' ')) << row;
    if (n % 6 != 0) {
      EXPECT_NE(shot.text(row).find("Entry " + std::to_string(n) + " "), std::string::npos) << row;
    }
    // Every row in the same colours: the date, and the number in the
    // colour of its mark (every fifth entry is settled).
    EXPECT_EQ(shot.attribute(1, row), shot.attribute(1, 15)) << row;
    EXPECT_EQ(shot.attribute(96, row), shot.attribute(96, n % 5 == 0 ? 15 : 14)) << row;
  }
  EXPECT_EQ(shot.attribute(1, 15), 0x1F);
  EXPECT_EQ(shot.attribute(96, 15), 0x1A);
  EXPECT_EQ(shot.attribute(96, 14), 0x1F);
  EXPECT_EQ(shot.text(16), std::string(96, ' '));
}

TEST(JournalPrint, ASecondProfileAndAWideLinePrintElsewhereWithoutCondensing) {
  CompanyFixture c = print_company();
  c.company.active_profile = 1;
  c.company.printer_profiles[1] = records::PrinterProfile{0, 136, 72, 66, 1, 0, {0, 0}};
  DataDir data(c);
  const std::string printed = print_list(data, list_keys({.first = "1", .last = "1"}), "lpt2");
  EXPECT_EQ(printed.substr(0, 7), "<9><10>");
  EXPECT_EQ(read_file(data.file("lpt1")), "");
}

TEST(JournalPrint, ADeviceThatFailsIsReported) {
  struct Case {
    const char* device;
    bool lists;  // the device opens, so the entries are listed
    std::string message;  // cannot be opened, or the printout not written
  };
  for (const Case& c :
       {Case{"no-such-dir/lpt1", false, text_line(70)}, Case{"/dev/full", true, text_line(217) + " full"}}) {
    CompanyFixture company = print_company();
    test_support::put_slot_text(company.company.printer_device_1, c.device);
    DataDir data(company);
    vosk_test::RunOptions options;
    options.snapshot_on_pause = true;
    const auto run = run_vosk(data.path(), "\"5\" " + list_keys({.last = "3"}) + " <Screen> \"0\"", options);
    ASSERT_EQ(run.result.exit_status, 0) << c.device;
    bool reported = false;
    for (const auto& shot : run.shots)
      if (shot.reason == "pause" && shot.text(25, 41, 40 + static_cast<int>(c.message.size())) == c.message)
        reported = true;
    EXPECT_TRUE(reported) << c.device;
    EXPECT_EQ(run.screen(0).text(5, 92, 96) == "    1", c.lists) << c.device;
  }
}

}  // namespace
