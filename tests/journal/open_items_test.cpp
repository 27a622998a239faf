// Open-item matching: the open entries of an account's chain in the
// eight-line window, the cursor and its scrolling, the marks written into
// the journal at once with their running sum, an entry taken over with End
// and posted, and chains that are damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup.h"
#include "journal/engine_harness.h"
#include "journal/open_items.h"
#include "journal/record_diff.h"
#include "journal/vosk_run.h"
#include "journal/vosk_state.h"
#include "records/account_index.h"
#include "records/account_record.h"
#include "records/company_record.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "support/invariants.h"
#include "ui/globals.h"

namespace {

using journal::vosk;
using records::pack_date;
using test_support::CompanyFixture;
using vosk_test::EngineHarness;
using vosk_test::record_differences;
using vosk_test::text_line;

int colour(int k) { return records::kDefaultColours[static_cast<std::size_t>(k - 960)]; }

constexpr std::int32_t kCustomers = 1200;

// basic_company with the customers' account 1200, whose class 1 is an
// open-item class on the credit side. Its chain: entries 1, 3 to 13 (entry
// 2 is a cash sale); 4 and 9 are settled, so ten are open, entry 5 with
// colour mark 3 and entry 7 a credit note.
CompanyFixture customers_company() {
  CompanyFixture c = vosk_test::basic_company();
  c.add_account(kCustomers, "Customers");
  c.company.open_item_classes.pairs[0][1] = 1;
  const double amounts[] = {100, 5, 50, 500, 30, 20, 10, 60, 500, 70, 80, 90, 40};
  for (int i = 0; i < 13; ++i) {
    const int n = i + 1;
    const bool credit_note = n == 7;
    const std::int32_t debit = n == 2 ? 1000 : credit_note ? 3200 : kCustomers;
    const std::int32_t credit = credit_note ? kCustomers : 3200;
    auto& e = c.add_entry(pack_date(static_cast<int>(n), 2, 2024), debit, credit, amounts[i],
                          "Invoice " + std::to_string(n));
    e.document_number = 100 + n;
  }
  c.entries[3].entry_mark = records::entry_settled;
  c.entries[8].entry_mark = records::entry_settled | 2;
  c.entries[4].entry_mark = 3;
  vosk_test::post_fixture_entries(c);
  return c;
}

// The entry being typed when the credit account 1200 was accepted.
records::JournalRecord typed_payment() {
  records::JournalRecord e = test_support::make_entry(pack_date(20, 3, 2024), 1100, kCustomers, 0, "Payment");
  e.document_number = 7;
  return e;
}

// Runs the matching in the test process for account `number` of the
// harness's company, with the typed payment as the entry being typed.
void match(std::int32_t number) {
  const int slot = records::find_account_slot(app::account_index, number);
  ASSERT_GT(slot, 0);
  ASSERT_TRUE(records::read_record(vosk.files.accounts, vosk.current_account, slot));
  vosk.current_entry = typed_payment();
  journal::match_open_items();
}

// The record number at the end of window row y (5 to 12), 0 for a blank row.
int shown_entry(int y) { return std::atoi(EngineHarness::row_text(y, 92, 96).c_str()); }

std::vector<int> shown_entries() {
  std::vector<int> out;
  for (int y = 5; y <= 12; ++y) out.push_back(shown_entry(y));
  return out;
}

int background(int x, int y) { return EngineHarness::attribute(x, y) & 0x70; }

TEST(OpenItems, TheOpenEntriesOfTheChainFillTheWindow) {
  EngineHarness engine(customers_company(), "<Esc>");
  match(kCustomers);
  EXPECT_EQ(shown_entries(), (std::vector<int>{1, 3, 5, 6, 7, 8, 10, 11}));
  EXPECT_EQ(background(40, 12), colour(986) & 0x70) << "the cursor on the eighth";
  EXPECT_EQ(background(40, 11), colour(1010) & 0x70);
  EXPECT_EQ(EngineHarness::row_text(13), std::string(96, ' '));
  EXPECT_EQ(EngineHarness::attribute(1, 13), colour(978));
  EXPECT_EQ(EngineHarness::row_text(25, 1, 39), vosk_test::padded(text_line(53), 39));
}

TEST(OpenItems, TheCursorMovesAndTheWindowScrolls) {
  struct Case {
    std::string keys;
    std::vector<int> rows;  // entries on rows 5 to 12
    int cursor_row;
  };
  const std::vector<int> first_page = {1, 3, 5, 6, 7, 8, 10, 11};
  const Case cases[] = {
      {"<Down>", {3, 5, 6, 7, 8, 10, 11, 12}, 12},
      {"<Down> <Down> <Down>", {5, 6, 7, 8, 10, 11, 12, 13}, 12},
      {"<Up>", first_page, 11},
      {"<PgUp>", first_page, 5},
      {"<PgUp> <PgUp> <Up>", first_page, 5},
      {"<PgUp> <PgDn>", first_page, 12},
      {"<PgDn>", {5, 6, 7, 8, 10, 11, 12, 13}, 12},
      {"<PgDn> <PgDn>", {5, 6, 7, 8, 10, 11, 12, 13}, 12},
      {"<PgDn> <PgUp>", {5, 6, 7, 8, 10, 11, 12, 13}, 5},
      {"<PgDn> <PgUp> <Up> <Up>", first_page, 5},
      {"<PgDn> <PgUp> <PgUp>", first_page, 5},
      {"<PgUp> <Down> <Down>", first_page, 7},
      {"\"a\" <Tab> <F3>", first_page, 12},
  };
  for (const auto& c : cases) {
    for (const char* leave : {"<Esc>", "<Home>", "<Enter>"}) {
      EngineHarness engine(customers_company(), c.keys + " " + leave);
      match(kCustomers);
      EXPECT_EQ(shown_entries(), c.rows) << c.keys;
      for (int y = 5; y <= 12; ++y)
        EXPECT_EQ(background(40, y), colour(y == c.cursor_row ? 986 : 1010) & 0x70) << c.keys << " row " << y;
      EXPECT_EQ(record_differences(vosk.current_entry, typed_payment()), "") << c.keys << leave;
    }
  }
}

TEST(OpenItems, LeavingKeepsTheTypedEntryAndItsCopyBehindTheLastEntry) {
  const CompanyFixture before = customers_company();
  EngineHarness engine(before, "<Esc>");
  match(kCustomers);
  EXPECT_EQ(vosk.redraw_request, 1);
  EXPECT_EQ(record_differences(vosk.current_entry, typed_payment()), "");
  EXPECT_EQ(vosk.working_date, pack_date(20, 3, 2024));
  EXPECT_EQ(vosk.entry_debit_number, 1100);
  EXPECT_EQ(vosk.entry_credit_number, kCustomers);
  const CompanyFixture after = engine.load();
  EXPECT_EQ(after.journal_header.last_index, 13);
  ASSERT_EQ(after.entries.size(), 14u);
  EXPECT_EQ(record_differences(after.entries[13], typed_payment()), "");
  for (int i = 0; i < 13; ++i) EXPECT_EQ(record_differences(after.entries[i], before.entries[i]), "") << i + 1;
}

// The running sum at (W-21, H) and the marks in the journal. The script
// ends while the list waits, so the marks must be on file already.
TEST(OpenItems, InsMarksEntriesAtOnceAndKeepsTheRunningSum) {
  struct Case {
    std::string keys;
    std::string sum;                           // columns 75 to 89 of row 25
    std::vector<std::pair<int, int>> marks;    // entry, entry_mark
  };
  const std::string two = "<PgUp> <Ins> <Down> <Ins>";
  const Case cases[] = {
      {"<PgUp> <Ins>", "         100.00", {{1, 0x80}, {3, 0}}},
      {two, "         150.00", {{1, 0x80}, {3, 0x80}}},
      {two + " <Up> <Ins>", "          50.00", {{1, 0}, {3, 0x80}}},
      {two + " <Up> <Ins> <Down> <Ins>", std::string(15, ' '), {{1, 0}, {3, 0}}},
      {"<PgUp> <Down> <Down> <Ins>", "          30.00", {{5, 0x83}}},
      {"<PgUp> <Down> <Down> <Ins> <Ins>", std::string(15, ' '), {{5, 3}}},
  };
  for (const auto& c : cases) {
    EngineHarness engine(customers_company(), c.keys);
    EXPECT_THROW(match(kCustomers), vosk_test::ScriptUsedUp) << c.keys;
    EXPECT_EQ(EngineHarness::row_text(25, 75, 89), c.sum) << c.keys;
    const CompanyFixture after = engine.load();
    for (const auto& [entry, mark] : c.marks)
      EXPECT_EQ(after.entries[static_cast<std::size_t>(entry - 1)].entry_mark, mark) << c.keys << " entry " << entry;
  }
}

TEST(OpenItems, EndTakesTheEntryOverAndItIsPostedSettled) {
  const CompanyFixture before = customers_company();
  vosk_test::DataDir data(before);
  // Credit 1200 opens the list: 100 and 50 marked, End on the 50; then the
  // document, description, currency and amount as offered.
  const std::string keys = vosk_test::date_keys(20, 3, 2024) +
                           " \"1100\" <Enter> \"1200\" <Enter> <PgUp> <Ins> <Down> <Ins> <End>"
                           " <Enter> <Enter> <Enter> <Enter> <Enter> <Enter>";
  auto run = vosk_test::run_vosk(data.path(), vosk_test::posting_run(keys));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();

  ASSERT_EQ(after.journal_header.last_index, 14);
  records::JournalRecord expected = before.entries[2];  // entry 3: 50.00, document 103
  expected.entry_date = pack_date(20, 3, 2024);
  expected.debit_account = 1100;
  expected.credit_account = kCustomers;
  expected.amount = expected.debit_side_amount = expected.credit_side_amount = 150;
  expected.entry_mark = records::entry_settled;
  expected.prev_debit = 0;
  expected.prev_credit = 13;
  expected.next_debit = expected.next_credit = 0;
  EXPECT_EQ(record_differences(after.entries[13], expected), "");
  EXPECT_EQ(after.entries[0].entry_mark, records::entry_settled);
  EXPECT_EQ(after.entries[2].entry_mark, records::entry_settled);
  EXPECT_EQ(after.entries[12].next_debit, 14) << "1200 stands on the debit side of entry 13";
  EXPECT_EQ(test_support::invariant_report(after), "");
}

// The entry under the cursor was typed in another currency and carries
// bytes in its reserved fields: taken over, it is posted in the typed
// accounts' currencies with the reserved bytes 0.
TEST(OpenItems, AnEntryTakenOverKeepsTheTypedAccountsCurrencies) {
  CompanyFixture before = customers_company();
  records::JournalRecord& last = before.entries[12];  // entry 13: 40.00
  last.debit_currency = last.credit_currency = 1;
  last.entry_currency = 1;
  last.reserved_114[0] = 9;
  last.reserved_116[1] = 77;
  last.reserved_124[0] = 5;
  last.vat_code = 2;
  vosk_test::DataDir data(before);
  const std::string keys = vosk_test::date_keys(20, 3, 2024) +
                           " \"1100\" <Enter> \"1200\" <Enter> <PgDn> <End>"
                           " <Enter> <Enter> <Enter> <Enter> <Enter> <Enter>";
  auto run = vosk_test::run_vosk(data.path(), vosk_test::posting_run(keys));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();

  ASSERT_EQ(after.journal_header.last_index, 14);
  const records::JournalRecord& posted = after.entries[13];
  EXPECT_EQ(posted.amount, 40) << "no sum: the entry's own amount";
  EXPECT_EQ(posted.debit_side_amount, 40);
  EXPECT_EQ(posted.credit_side_amount, 40);
  EXPECT_EQ(posted.debit_currency, 0);
  EXPECT_EQ(posted.credit_currency, 0);
  EXPECT_EQ(posted.vat_code, 0);
  EXPECT_EQ(posted.entry_mark, records::entry_settled);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&posted);
  for (int offset = 114; offset < 128; ++offset) EXPECT_EQ(bytes[offset], 0) << "byte " << offset;
  EXPECT_EQ(after.entries[12].entry_mark, records::entry_settled);
  EXPECT_EQ(test_support::invariant_report(after), "");
}

TEST(OpenItems, NothingHappensForAnAccountWithoutEntriesOrWithAZeroBalance) {
  CompanyFixture zero = customers_company();
  zero.account(kCustomers)->credit_total = zero.account(kCustomers)->debit_total;
  struct Case {
    const char* name;
    CompanyFixture company;
    std::int32_t account;
  };
  const Case cases[] = {
      {"no entries", customers_company(), 1100},
      {"a zero balance", zero, kCustomers},
  };
  for (const auto& c : cases) {
    EngineHarness engine(c.company);  // no key may be read
    const CompanyFixture before = engine.load();
    match(c.account);
    EXPECT_EQ(vosk.redraw_request, 0) << c.name;
    EXPECT_EQ(record_differences(vosk.current_entry, typed_payment()), "") << c.name;
    EXPECT_EQ(engine.load().entries.size(), before.entries.size()) << c.name << ": no copy written";
    EXPECT_NE(EngineHarness::row_text(25, 1, 39), vosk_test::padded(text_line(53), 39)) << c.name;
  }
}

TEST(OpenItems, AChainWithoutOpenEntriesShowsAnEmptyWindow) {
  CompanyFixture c = customers_company();
  for (auto& e : c.entries) e.entry_mark |= records::entry_settled;
  EngineHarness engine(c);  // no key may be read
  match(kCustomers);
  EXPECT_EQ(shown_entries(), std::vector<int>(8, 0));
  EXPECT_EQ(vosk.redraw_request, 1);
  EXPECT_EQ(record_differences(vosk.current_entry, typed_payment()), "");
}

// Chains of account 1200 over entries 1 to 3 (entry 4 names other
// accounts), damaged in entry 2 or 3; the account's last_entry is left 0,
// so only the links can end the walk.
TEST(OpenItems, ADamagedChainEndsTheWalk) {
  struct Case {
    const char* name;
    int entry;                 // the entry whose debit link is damaged
    std::int32_t next_debit;
    std::vector<int> listed;   // the entries listed
  };
  const Case cases[] = {
      {"a link back to the first entry", 3, 1, {1, 2, 3}},
      {"a link to itself", 2, 2, {1, 2}},
      {"a link beyond the journal", 2, 999, {1, 2}},
      {"a negative link", 2, -5, {1, 2}},
      {"an entry that names neither side", 2, 4, {1, 2}},
  };
  for (const auto& c : cases) {
    CompanyFixture company = vosk_test::basic_company();
    company.add_account(kCustomers, "Customers");
    for (int n = 1; n <= 3; ++n) company.add_entry(pack_date(n, 2, 2024), kCustomers, 3200, 10.0 * n, "Invoice");
    company.add_entry(pack_date(4, 2, 2024), 1000, 3200, 1, "Cash");
    vosk_test::post_fixture_entries(company);
    company.entries[static_cast<std::size_t>(c.entry - 1)].next_debit = c.next_debit;
    company.account(kCustomers)->last_entry = 0;
    EngineHarness engine(company, "<Esc>");
    match(kCustomers);
    std::vector<int> expected = c.listed;
    expected.resize(8, 0);
    EXPECT_EQ(shown_entries(), expected) << c.name;
  }
}

}  // namespace
