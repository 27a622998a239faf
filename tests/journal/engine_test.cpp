// The posting engine driven inside the test process: the journal line,
// postings that cannot be written, and a long run of random postings and
// deletions after each of which the files must satisfy the invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "app/row_fields.h"
#include "app/startup.h"
#include "console/screen.h"
#include "journal/company_bytes.h"
#include "journal/engine_harness.h"
#include "journal/journal_line.h"
#include "journal/posting.h"
#include "journal/posting_loop.h"
#include "journal/vosk_run.h"
#include "journal/vosk_state.h"
#include "records/account_index.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "support/invariants.h"
#include "support/record_fields.h"
#include "ui/globals.h"

namespace {

using journal::vosk;
using records::pack_date;
using test_support::CompanyFixture;
using vosk_test::EngineHarness;
using vosk_test::prepare_entry;
using vosk_test::text_line;

// Maps a colour number from 960 upward into the default table, so colour(1010) reads index 50 and
// colour(1023) reads index 63.
int colour(int k) { return records::kDefaultColours[static_cast<std::size_t>(k - 960)]; }

TEST(JournalLine, EveryColumnInItsFormatAndColour) {
  CompanyFixture company = vosk_test::basic_company();
  // The analysis-code option is set once for every case, so each line is drawn with it in force.
  company.company.entry_options = records::entry_analysis_code;
  EngineHarness engine(company);
  struct Case {
    const char* name;
    std::function<void(records::JournalRecord&)> change;
    int number;
    std::string middle;    // columns 24 to 35: document, analysis code, VAT code
    std::string tail;      // the VAT mark and the number, ending at column 96
    int number_attribute;  // at column 96
    int text_attribute;    // at column 36
  };
  // Most cases expect a colour from the table, but "colour mark 3" expects the raw attribute 75,
  // while a mark of 0x83 gives the same colour as entry_settled.
  const Case cases[] = {
      {"plain", [](records::JournalRecord&) {}, 1, "17          ", "      1", colour(1023), colour(1010)},
      {"codes and VAT", [](records::JournalRecord& e) { e.analysis_code = 7; e.vat_code = 3; e.vat_amount = 2; },
       12, "17     7  3 ", "%    12", colour(1023), colour(1010)},
      {"settled", [](records::JournalRecord& e) { e.entry_mark = records::entry_settled; }, 2, "17          ",
       "      2", colour(1011), colour(1010)},
      {"colour mark 3", [](records::JournalRecord& e) { e.entry_mark = 3; }, 3, "17          ", "      3", 75,
       colour(1010)},
      {"settled with a colour mark", [](records::JournalRecord& e) { e.entry_mark = 0x83; }, 4, "17          ",
       "      4", colour(1011), colour(1010)},
      {"highlighted", [](records::JournalRecord& e) { e.highlight_flag = 0x80; }, 5, "17          ", "      5",
       colour(1023), colour(1022)},
      // A record number of six or seven digits takes its columns from the
      // description: the VAT mark keeps its place before it.
      {"a six-digit number", [](records::JournalRecord&) {}, 123456, "17          ", "  123456", colour(1023),
       colour(1010)},
      {"a six-digit number with VAT", [](records::JournalRecord& e) { e.vat_code = 3; e.vat_amount = 2; }, 123456,
       "17        3 ", "% 123456", colour(1023), colour(1010)},
      {"a seven-digit number with VAT", [](records::JournalRecord& e) { e.vat_code = 3; e.vat_amount = 2; },
       1234567, "17        3 ", "% 1234567", colour(1023), colour(1010)},
  };
  for (const auto& c : cases) {
    // Each case starts from the same entry; the amount -1234.5 must print as "-1'234.50", with an
    // apostrophe between thousands and two decimals.
    vosk.current_entry = test_support::make_entry(pack_date(5, 3, 2024), 1000, 3200, -1234.5, "Sale");
    vosk.current_entry.document_number = 17;
    c.change(vosk.current_entry);
    // The window and attribute are set before each line, so the final check can confirm that the
    // line restores the attribute it found.
    console::reset_window();
    console::set_attribute(colour(1010));
    console::go_to(1, 10);
    journal::show_journal_line(c.number);
    EXPECT_EQ(EngineHarness::row_text(10, 1, 23), "050324 1000    3200    ") << c.name;
    EXPECT_EQ(EngineHarness::row_text(10, 24, 35), c.middle) << c.name;
    // shift is the number of digits beyond five. For 123456 it is 1, so the text ends at column 71
    // and the amount covers 72 to 88; for 1234567 it is 2.
    const int shift = std::max(0, app::decimal_length(c.number) - 5);
    EXPECT_EQ(EngineHarness::row_text(10, 36, 72 - shift), vosk_test::padded("Sale", 32 - shift) + " EUR ") << c.name;
    EXPECT_EQ(EngineHarness::row_text(10, 73 - shift, 89 - shift), "        -1'234.50") << c.name;
    // The tail is compared right-aligned to column 96. For example, "%    12" has 7 characters and
    // starts at column 90.
    EXPECT_EQ(EngineHarness::row_text(10, 97 - static_cast<int>(c.tail.size()), 96), c.tail) << c.name;
    EXPECT_EQ(EngineHarness::attribute(96, 10), c.number_attribute) << c.name;
    EXPECT_EQ(EngineHarness::attribute(36, 10), c.text_attribute) << c.name;
    // A cursor on row 11 shows that the line ended by moving to the next row.
    EXPECT_EQ(console::cursor_y(), 11) << c.name << ": the line fills its row";
    EXPECT_EQ(console::attribute(), colour(1010)) << c.name;
  }
}

// The number of a taken entry at the end of the entry form's row, as the
// posting and the correction both show it: five digits in the row's last
// five columns, the amount before them untouched; a wider number makes the
// row the entry's journal row, with the number whole at its end.
TEST(FormRowNumber, TheNumberEndsTheRowWholeAndLeavesTheAmountStanding) {
  EngineHarness engine(vosk_test::basic_company());
  // With the harness's 25 rows, this is row 16.
  const int row = ui::screen_height - 9;
  const std::string amount = "  12'345'678'901.23 ";  // the form's amount field, columns 73 to 92
  struct Case {
    int number;
    bool journal_row;
  };
  // 1 and 99999 fit the five columns 92 to 96; 100000 and 1234567 do not, so they must turn the
  // row into the journal row.
  for (const Case c : {Case{1, false}, Case{99999, false}, Case{100000, true}, Case{1234567, true}}) {
    vosk.current_entry = test_support::make_entry(pack_date(5, 3, 2024), 1000, 3200, 12345678901.23, "Sale");
    vosk.current_entry.vat_code = 3;
    vosk.current_entry.vat_amount = 2;
    console::reset_window();
    console::set_attribute(colour(1010));
    console::go_to(1, row);
    // "%-72s" pads the start to 72 columns, so the amount begins exactly at column 73.
    console::print("%-72s%s", "050324 1000", amount.c_str());
    console::set_foreground(colour(1011));
    journal::show_number_on_form_row(c.number);
    const std::string number = std::to_string(c.number);
    EXPECT_EQ(EngineHarness::row_text(row, 97 - static_cast<int>(number.size()), 96), number) << c.number;
    if (!c.journal_row) {
      // The amount's first 19 characters, columns 73 to 91, must be unchanged. Blanks must fill
      // the space before the right-aligned number; for the number 1, that is columns 92 to 95.
      EXPECT_EQ(EngineHarness::row_text(row, 73, 91), amount.substr(0, 19)) << c.number;
      EXPECT_EQ(EngineHarness::row_text(row, 92, 96 - static_cast<int>(number.size())),
                std::string(5 - number.size(), ' '))
          << c.number;
      continue;
    }
    // For a wide number, the journal line of the same entry is drawn at row 10, and the form row
    // must match it character by character.
    console::go_to(1, 10);
    journal::show_journal_line(c.number);
    EXPECT_EQ(EngineHarness::row_text(row), EngineHarness::row_text(10)) << c.number;
  }
}

// A posting or deletion whose file cannot be written puts back what it
// wrote (it is all or nothing) and says a file failed; nothing needs the
// rebuild.
TEST(PostingFailure, AFileThatCannotBeWrittenStopsThePostingAndPutsBackWhatItWrote) {
  for (const char* read_only : {"MASDAT.001", "VOSKNA.001"}) {
    CompanyFixture company = vosk_test::basic_company();
    company.add_entry(pack_date(3, 3, 2024), 1000, 3200, 100, "one");
    vosk_test::post_fixture_entries(company);
    EngineHarness engine(company);
    const auto before = vosk_test::company_bytes(engine.path());
    // Reopening the chosen file read-only makes every write to it fail, while reads still work.
    auto& file = std::string(read_only) == "MASDAT.001" ? vosk.files.accounts : vosk.files.journal;
    ASSERT_TRUE(file.open(engine.path() + "/" + read_only, "rb"));

    // prepare_entry sets the state the form would leave, so post_current_entry can be called
    // without the form.
    prepare_entry(test_support::make_entry(pack_date(4, 3, 2024), 1000, 1100, 40, "two"));
    EXPECT_EQ(journal::post_current_entry(), -1) << read_only;
    EXPECT_EQ(engine.messages(),
              std::vector<std::string>{std::string(text_line(210)) + " " + read_only + ": other failure"})
        << read_only;
    // The fixture holds one posted entry, so a counter still at 2 shows the failed posting took no
    // number.
    EXPECT_EQ(vosk.next_entry_number, 2) << read_only;
    EXPECT_EQ(vosk.archive_state_at_start, 0) << read_only;
    EXPECT_TRUE(vosk_test::company_bytes(engine.path()) == before) << read_only << ": put back";

    // Deleting the one existing entry must fail the same way, leaving both the bytes and the
    // counter as they were.
    EXPECT_EQ(journal::delete_last_entry(), -1) << read_only;
    EXPECT_EQ(vosk.next_entry_number, 2) << read_only;
    EXPECT_TRUE(vosk_test::company_bytes(engine.path()) == before) << read_only << ": put back";
  }
}

// A company for the random run: home and dollar accounts, some with
// totals from before the journal, and three entries booked already.
CompanyFixture random_run_company() {
  CompanyFixture c = vosk_test::basic_company();
  test_support::put_currency(c.company, 2, "CHF", 1.1);
  c.add_account(1020, "Dollars").currency_index = 1;
  c.add_account(1030, "Francs").currency_index = 2;
  c.add_account(4000, "Wages");
  c.add_account(5000, "Rent");
  c.add_entry(pack_date(2, 1, 2024), 1000, 3200, 250, "Opening");
  c.add_entry(pack_date(3, 1, 2024), 5000, 1100, 80, "Rent");
  // A credit account of 0 starts the journal with a one-sided entry.
  c.add_entry(pack_date(4, 1, 2024), 1000, 0, 12.5, "Unassigned");
  vosk_test::post_fixture_entries(c);
  // This debit is added after posting, so account 1100 carries a total that no journal entry
  // explains.
  c.account(1100)->debit_total += 1000;  // a balance from before the journal
  c.account(1100)->monthly_movement[0] += 1000;
  return c;
}

TEST(RandomPostings, EveryPostingAndDeletionKeepsTheInvariants) {
  const CompanyFixture start = random_run_company();
  // The baseline is taken from this starting company, so every later report is checked against the
  // same starting state.
  const auto baseline = test_support::baseline_of(start);
  ASSERT_EQ(test_support::invariant_report(start, baseline), "");
  EngineHarness engine(start);

  // The fixed seed makes the sequence repeat in every run, so a failing step number stays the
  // same.
  std::mt19937 random(20240201);
  // Returns a value from 0 to n-1, taken by modulo from the generator.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::vector<std::int32_t> accounts = {1000, 1020, 1030, 1100, 2000, 3200, 4000, 5000};
  auto currency_of = [&](std::int32_t account) {
    if (account == 0) return 0;
    // The slot is one-based, hence the -1, and the currency is read from the starting company's
    // account at that position.
    return static_cast<int>(start.accounts[static_cast<std::size_t>(
        records::find_account_slot(app::account_index, account) - 1)].currency_index);
  };
  int posted = 0;
  int deleted = 0;
  for (int step = 1; step <= 400; ++step) {
    // About three steps in ten try a deletion.
    if (pick(10) < 3) {
      const int before = vosk.next_entry_number;
      const int result = journal::delete_last_entry();
      // A deletion must succeed whenever an entry exists; with next_entry_number at 1 the journal
      // is empty and -1 is required.
      EXPECT_EQ(result, before > 1 ? 0 : -1) << "step " << step;
      deleted += result == 0;
    } else {
      records::JournalRecord e{};
      e.entry_date = pack_date(1 + pick(28), 1 + pick(12), 2024);
      // Shape 0 empties the debit side and shape 1 the credit side, each one time in ten. The loop
      // redraws the credit account until it differs from the debit account, so both sides never
      // name the same account.
      const int shape = pick(10);
      e.debit_account = shape == 0 ? 0 : accounts[static_cast<std::size_t>(pick(8))];
      do {
        e.credit_account = shape == 1 ? 0 : accounts[static_cast<std::size_t>(pick(8))];
      } while (e.credit_account == e.debit_account);
      e.document_number = pick(1000000);
      // One amount in eight is zero; the others range from 0.00 to 9999.99 in cents.
      e.amount = pick(8) == 0 ? 0 : pick(1000000) / 100.0;
      e.debit_currency = static_cast<std::int16_t>(currency_of(e.debit_account));
      e.credit_currency = static_cast<std::int16_t>(currency_of(e.credit_account));
      const double rates[] = {1, 0.95, 1.1};
      // The rates are indexed by each side's currency, so an amount of 100 on a side in currency 1
      // gives 95.00. Each side amount is zero one time in six.
      e.debit_side_amount = pick(6) == 0 ? 0 : std::round(e.amount * rates[e.debit_currency] * 100) / 100;
      e.credit_side_amount = pick(6) == 0 ? 0 : std::round(e.amount * rates[e.credit_currency] * 100) / 100;
      e.vat_code = static_cast<std::uint8_t>(pick(3));
      // Codes 0, 1 and 2 give rates 0, 3.85 and 7.7; an amount of 100 at 7.7 gives a VAT amount of
      // 7.7.
      e.vat_rate = e.vat_code * 3.85;
      e.vat_amount = e.amount / 100 * e.vat_rate;
      test_support::put_slot_text(e.entry_text, "Random " + std::to_string(step));
      prepare_entry(e);
      ASSERT_EQ(journal::post_current_entry(), 0) << "step " << step;
      ++posted;
    }
    // After every step the files are reloaded. They must satisfy the invariants, have a last index
    // matching the counter, and hold the same open imbalance the program keeps in memory.
    const CompanyFixture now = engine.load();
    const std::string report = test_support::invariant_report(now, baseline);
    ASSERT_EQ(report, "") << "after step " << step;
    ASSERT_EQ(now.journal_header.last_index, vosk.next_entry_number - 1) << "after step " << step;
    ASSERT_EQ(now.journal_header.open_imbalance, vosk.stored_amounts[journal::stored_open_imbalance]);
  }
  // No step may have shown any message at all.
  EXPECT_EQ(engine.messages().size(), 0u) << "no deletion was refused on a journal with entries";
  // With about seven steps in ten posting over 400 steps, these bounds confirm that both paths ran
  // many times.
  EXPECT_GT(posted, 200);
  EXPECT_GT(deleted, 60);
}

}  // namespace
