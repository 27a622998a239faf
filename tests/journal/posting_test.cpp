// Entries typed into the form of the running journal program and posted:
// the journal records, account records and headers afterwards, compared
// with what posting must leave, and the invariants of the files.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "journal/record_diff.h"
#include "journal/vosk_run.h"
#include "records/account_record.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/invariants.h"
#include "support/record_fields.h"

namespace {

using records::pack_date;
using test_support::CompanyFixture;
using vosk_test::basic_company;
using vosk_test::DataDir;
using vosk_test::date_keys;
using vosk_test::entry_keys;
using vosk_test::EntryKeys;
using vosk_test::record_differences;
using vosk_test::posting_run;
using vosk_test::run_vosk;
using vosk_test::text_line;


// An entry as the form leaves it: the form starts from the previous entry,
// so a shorter description keeps that entry's text after its NUL.
records::JournalRecord entry(records::PackedDate date, std::int32_t debit, std::int32_t credit, double amount,
                             const char* text, std::int32_t document = 0, const char* previous_text = "") {
  // The previous entry's description is laid down first and the new text is then written over it,
  // so the expected record reproduces the slot bytes the form leaves behind.
  records::JournalRecord e = test_support::make_entry(date, debit, credit, amount, previous_text);
  test_support::put_slot_text(e.entry_text, text);
  e.document_number = document;
  return e;
}

// Searches the fixture's accounts by number. A missing number throws, so a test that names an
// account absent from the chart fails at once instead of comparing against an unrelated record.
const records::AccountRecord& account(const CompanyFixture& c, std::int32_t number) {
  for (const auto& a : c.accounts)
    if (a.account_number == number) return a;
  throw std::runtime_error("no account " + std::to_string(number));
}

// The company with entry 1 (Cash to Sales, 100.00 on 3 March 2024) booked.
CompanyFixture company_with_one_entry() {
  CompanyFixture c = basic_company();
  c.add_entry(pack_date(3, 3, 2024), 1000, 3200, 100, "Opening sale");
  // The fixture's entries are posted before the company is returned, so the tests below start from
  // entry 1's totals and links already in place.
  vosk_test::post_fixture_entries(c);
  return c;
}

TEST(Posting, AnEntryIsLinkedBehindItsAccountsLastEntries) {
  const CompanyFixture before = company_with_one_entry();
  DataDir data(before);
  // Entry 2: Cash to Bank (a fresh account); entry 3: Bank to Cash, whose
  // accounts both last appeared in entry 2.
  const std::string keys =
      entry_keys({.date = date_keys(20, 3, 2024), .debit = "1000", .credit = "1100", .document = "7",
                  .text = "To the bank", .amount = "40"}) +
      " " +
      entry_keys({.date = date_keys(2, 4, 2024), .debit = "1100", .credit = "1000", .document = "8",
                  .text = "Back", .amount = "15.5"});
  // Each scenario runs the whole program on a copy of the files. A non-zero exit stops the test
  // and prints the program's stderr, because every later comparison would read half-written files.
  auto run = run_vosk(data.path(), posting_run(keys));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();

  // One fixture entry plus the two typed entries gives 3.
  ASSERT_EQ(after.journal_header.last_index, 3);
  records::JournalRecord e1 = before.entries[0];
  // Entry 1 debits Cash (1000), and entry 2 debits Cash again, so only entry 1's next_debit
  // changes, from 0 to 2. Its credit side (3200) sees no new entry.
  e1.next_debit = 2;
  EXPECT_EQ(record_differences(after.entries[0], e1), "") << "entry 1: Cash's next link";
  records::JournalRecord e2 = entry(pack_date(20, 3, 2024), 1000, 1100, 40, "To the bank", 7);
  // Cash's last entry was 1, so prev_debit is 1. Bank had no entries, so prev_credit stays 0.
  // Entry 3 names both Cash and Bank, so both next links lead to 3.
  e2.prev_debit = 1;
  e2.next_debit = 3;
  e2.next_credit = 3;
  EXPECT_EQ(record_differences(after.entries[1], e2), "") << "entry 2: both next links lead to entry 3";
  // Passing "To the bank" as previous_text models the form starting from entry 2 when the shorter
  // text "Back" is typed.
  records::JournalRecord e3 = entry(pack_date(2, 4, 2024), 1100, 1000, 15.5, "Back", 8, "To the bank");
  e3.prev_debit = 2;
  e3.prev_credit = 2;
  EXPECT_EQ(record_differences(after.entries[2], e3), "");

  records::AccountRecord cash = account(before, 1000);
  cash.last_debit_date = pack_date(20, 3, 2024);
  cash.last_credit_date = pack_date(2, 4, 2024);
  cash.last_entry = 3;
  // Cash debit 100 + 40 = 140 and credit 15.5. monthly_movement[2] is March, with debits counted
  // positive (100 + 40 = 140). monthly_movement[3] is April, where the 15.5 credit counts
  // negative. Entries 1 to 3 give a movement_count of 3.
  cash.debit_total = cash.debit_total_cur = 140;
  cash.credit_total = cash.credit_total_cur = 15.5;
  cash.monthly_movement[2] = 140;
  cash.monthly_movement[3] = -15.5f;
  cash.movement_count = 3;
  EXPECT_EQ(record_differences(account(after, 1000), cash), "") << "first_entry stays 1";
  records::AccountRecord bank = account(before, 1100);
  bank.last_debit_date = pack_date(2, 4, 2024);
  bank.last_credit_date = pack_date(20, 3, 2024);
  // Bank first appears in entry 2, so that entry starts its chain. The 40 credit in March shows as
  // -40 and the 15.5 debit in April as +15.5.
  bank.first_entry = 2;
  bank.last_entry = 3;
  bank.debit_total = bank.debit_total_cur = 15.5;
  bank.credit_total = bank.credit_total_cur = 40;
  bank.monthly_movement[2] = -40;
  bank.monthly_movement[3] = 15.5f;
  bank.movement_count = 2;
  EXPECT_EQ(record_differences(account(after, 1100), bank), "") << "a fresh account starts its chain";
  // Sales (3200) appears in neither new entry, so its record must be byte-for-byte unchanged.
  EXPECT_EQ(record_differences(account(after, 3200), account(before, 3200)), "");
  records::AccountFileHeader header = before.account_header;
  // Apart from an account_count of 4, the header must equal the fixture's header.
  header.account_count = 4;
  EXPECT_EQ(record_differences(after.account_header, header), "");
  EXPECT_EQ(test_support::invariant_report(after), "");
}

TEST(Posting, OneSidedEntriesGoToTheSuspenseRecordUntilItBalances) {
  const CompanyFixture before = basic_company();
  DataDir data(before);
  // Cash with an empty credit side, then Sales with an empty debit side:
  // the amount field offers the open imbalance of 50.00.
  const std::string keys =
      entry_keys({.date = date_keys(5, 3, 2024), .debit = "1000", .credit = "0", .text = "Cash in", .amount = "50"}) +
      " " + entry_keys({.date = date_keys(6, 4, 2024), .debit = "0", .credit = "3200", .text = "Sale"});
  auto run = run_vosk(data.path(), posting_run(keys));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 2);
  records::JournalRecord e1 = entry(pack_date(5, 3, 2024), 1000, 0, 50, "Cash in");
  // Entry 1's credit account is 0, so only the debit side, Cash, may carry links.
  EXPECT_EQ(record_differences(after.entries[0], e1), "") << "no links on the empty side";
  // No amount is typed for entry 2. It takes the 50 offered as the open imbalance, and its text
  // starts from "Cash in".
  records::JournalRecord e2 = entry(pack_date(6, 4, 2024), 0, 3200, 50, "Sale", 0, "Cash in");
  EXPECT_EQ(record_differences(after.entries[1], e2), "");

  records::AccountFileHeader header = before.account_header;
  header.account_count = 4;
  // The suspense record takes the empty sides. In March the empty credit side of a 50 debit gives
  // -50, and in April the empty debit side gives +50, the same signs as a normal account.
  header.monthly_movement[2] = -50;
  header.monthly_movement[3] = 50;
  EXPECT_EQ(record_differences(after.account_header, header), "")
      << "the four totals are 0 once debit equals credit; chain ends and count untouched";
  // After the 50 credit-empty entry is matched by a 50 debit-empty entry, no imbalance is left to
  // offer.
  EXPECT_EQ(after.journal_header.open_imbalance, 0.0);
  EXPECT_EQ(test_support::invariant_report(after), "");
}

TEST(Posting, TheOpenImbalanceIsKeptAndOfferedBlinking) {
  DataDir data(basic_company());
  // The second form is typed field by field so that <Screen> captures the amount field while it
  // offers the imbalance. Typing 20 then overrides the offer.
  const std::string keys =
      entry_keys({.date = date_keys(5, 3, 2024), .debit = "1000", .credit = "0", .text = "Cash in", .amount = "50"}) +
      " <Enter> \"0\" <Enter> \"3200\" <Enter> <Enter> \"Sale\" <Enter> <Enter> <Screen> \"20\" <Enter>";
  auto run = run_vosk(data.path(), posting_run(keys), {.attributes = true});
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const auto& s = run.screen(0);
  EXPECT_EQ(s.text(25, 75, 90), "           50.00");
  // The 0x80 bit on top of colour 977 makes the offered amount blink.
  EXPECT_EQ(s.attribute(90, 25), records::kDefaultColours[977 - 960] | 0x80);
  const CompanyFixture after = data.load();
  // Entry 1's empty credit side puts 50 on the suspense credit, and entry 2's empty debit side
  // puts 20 on the suspense debit. 50 - 20 leaves an open imbalance of 30.
  EXPECT_EQ(after.account_header.suspense_totals.debit_total, 20);
  EXPECT_EQ(after.account_header.suspense_totals.credit_total, 50);
  EXPECT_EQ(after.journal_header.open_imbalance, 30);
}

TEST(Posting, ACurrencyEntryWithoutASideAmountCountsNoMovement) {
  CompanyFixture before = basic_company();
  auto& usd = before.add_account(1020, "Dollars");
  usd.currency_index = 1;
  DataDir data(before);
  // Amount 100; the dollar side typed as 0, the home side as 100.
  const std::string keys = date_keys(7, 3, 2024) + " \"1020\" <Enter> \"3200\" <Enter> <Enter> \"Fx\" <Enter>" +
                           " <Enter> \"100\" <Enter> \"0\" <Enter> \"100\" <Enter> \"0\" <Enter>";
  auto run = run_vosk(data.path(), posting_run(keys));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 1);
  records::JournalRecord e = entry(pack_date(7, 3, 2024), 1020, 3200, 100, "Fx");
  e.debit_side_amount = 0;
  e.credit_side_amount = 100;
  e.debit_currency = 1;
  EXPECT_EQ(record_differences(after.entries[0], e), "");
  // The home-currency total still takes the entry's amount of 100, but the dollar total takes the
  // side amount of 0. With one of the three amounts at 0, neither account counts a movement.
  EXPECT_EQ(account(after, 1020).debit_total, 100);
  EXPECT_EQ(account(after, 1020).debit_total_cur, 0);
  EXPECT_EQ(account(after, 1020).movement_count, 0);
  EXPECT_EQ(account(after, 3200).credit_total_cur, 100);
  EXPECT_EQ(account(after, 3200).movement_count, 0);
  EXPECT_EQ(test_support::invariant_report(after), "");
}

TEST(Posting, TheAutomaticVatLinePreparesTheVatPosting) {
  CompanyFixture before = basic_company();
  before.add_account(2200, "VAT due");
  before.company.vat_options = records::kVatAutomaticLine;
  before.company.vat_register_classes[0] = 0x30;  // shows the VAT-code field
  before.vat_table.vat_rates[1] = 7.7;
  test_support::put_slot_text(before.vat_table.vat_names[1], "Standard");
  before.vat_table.vat_account_a[1] = 1100;
  before.vat_table.vat_account_b[1] = 2200;
  DataDir data(before);
  // 1100 to 3200 with code 1 and 100.00; the pop-up is closed with Enter.
  // The next form offers 3200 to vat_account_b[1] with 7.70: it is taken
  // as offered.
  const std::string keys =
      entry_keys({.date = date_keys(8, 3, 2024), .debit = "1100", .credit = "3200", .document = "12",
                  .text = "Invoice", .amount = "100", .vat_code = "1", .vat_field = true}) +
      " <Enter> " + entry_keys({.vat_field = true});
  auto run = run_vosk(data.path(), posting_run(keys));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 2);
  records::JournalRecord e1 = entry(pack_date(8, 3, 2024), 1100, 3200, 100, "Invoice", 12);
  e1.vat_code = 1;
  e1.vat_rate = 7.7;
  // 100 / 100 * 7.7 gives a VAT amount of 7.70.
  e1.vat_amount = 100.0 / 100 * 7.7;
  e1.next_credit = 2;  // Sales goes on in entry 2
  EXPECT_EQ(record_differences(after.entries[0], e1), "");
  // The automatic line debits Sales (3200), the credit account of the line above, and credits
  // vat_account_b[1] (2200) with the VAT amount. It keeps the date, document and text. Sales last
  // appeared in entry 1, hence prev_debit 1 here and next_credit 2 there.
  records::JournalRecord e2 = entry(pack_date(8, 3, 2024), 3200, 2200, 7.7, "Invoice", 12);
  e2.prev_debit = 1;
  EXPECT_EQ(record_differences(after.entries[1], e2), "") << "the VAT line: Sales to VAT due, 7.70";
  EXPECT_EQ(test_support::invariant_report(after), "");
}

TEST(Posting, ADateWithoutAMonthTouchesNoMonthFigure) {
  CompanyFixture before = company_with_one_entry();
  // The last entry carries a damaged date (month 13); the next form offers
  // it, and the day left empty keeps it.
  before.entries[0].entry_date = pack_date(3, 13, 2024);
  DataDir data(before);
  auto run = run_vosk(data.path(), posting_run(entry_keys({.debit = "1100", .credit = "3200", .amount = "25"})));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 2);
  EXPECT_EQ(after.entries[1].entry_date, pack_date(3, 13, 2024));
  // Both accounts of the new entry must leave every month figure and reference as they were, while
  // their totals still move (1100 debit_total becomes 25).
  for (std::int32_t number : {1100, 3200}) {
    const auto& a = account(after, number);
    const auto& b = account(before, number);
    for (int m = 0; m < 12; ++m) {
      EXPECT_EQ(a.monthly_movement[m], b.monthly_movement[m]) << number << " month " << m + 1;
      EXPECT_EQ(a.monthly_reference[m], b.monthly_reference[m]) << number << " reference " << m + 1;
    }
  }
  EXPECT_EQ(account(after, 1100).debit_total, 25);
}

// Entry 2 posted and then deleted with Up in the next date field and the
// yes letter.
std::string post_and_delete() {
  return entry_keys({.date = date_keys(20, 3, 2024), .debit = "1000", .credit = "1100", .document = "7",
                     .text = "To the bank", .amount = "40"}) +
         " <Up> \"" + text_line(38).substr(0, 1) + "\"";
}

TEST(Posting, DeletingTheLastEntryPutsTotalsAndChainEndsBack) {
  const CompanyFixture before = company_with_one_entry();
  DataDir data(before);
  auto run = run_vosk(data.path(), posting_run(post_and_delete()));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();
  EXPECT_EQ(after.journal_header.last_index, 1);
  // Removing entry 2 clears the next link it had set on Cash's entry 1, so entry 1 equals the
  // fixture again.
  EXPECT_EQ(record_differences(after.entries[0], before.entries[0]), "") << "entry 1's next link is 0 again";
  ASSERT_EQ(after.entries.size(), 2u) << "the deleted record stays beyond last_index";
  EXPECT_EQ(after.entries[1].amount, 40);

  records::AccountRecord cash = account(before, 1000);
  // The deletion restores totals, counts and chain ends but not the last debit and credit dates,
  // which keep the deleted entry's date.
  cash.last_debit_date = pack_date(20, 3, 2024);  // the date of the deleted entry
  EXPECT_EQ(record_differences(account(after, 1000), cash), "") << "last_entry back to 1";
  records::AccountRecord bank = account(before, 1100);
  bank.last_credit_date = pack_date(20, 3, 2024);
  EXPECT_EQ(record_differences(account(after, 1100), bank), "") << "its only entry gone: no chain ends";
  EXPECT_EQ(test_support::invariant_report(after), "");
}

TEST(Posting, TheDeletedEntryIsOfferedAgain) {
  const CompanyFixture before = company_with_one_entry();
  DataDir data(before);
  // After the deletion the form is accepted as offered.
  auto run = run_vosk(data.path(), posting_run(post_and_delete() + " " + entry_keys({})));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 2);
  // The offered form is the deleted entry itself, so no previous_text is needed, and the re-posted
  // entry links behind entry 1 again.
  records::JournalRecord e2 = entry(pack_date(20, 3, 2024), 1000, 1100, 40, "To the bank", 7);
  e2.prev_debit = 1;
  EXPECT_EQ(record_differences(after.entries[1], e2), "");
  EXPECT_EQ(after.entries[0].next_debit, 2);
  EXPECT_EQ(test_support::invariant_report(after), "");
}

TEST(Posting, DeletionAskedAndRefused) {
  struct Case {
    const char* name;
    CompanyFixture company;
    std::string answer;
    int message_line;  // shown at (41, 25), or -1
    int last_index;
  };
  CompanyFixture missing = company_with_one_entry();
  // The chart has no account 3999, so the deletion cannot reverse that side.
  missing.entries[0].credit_account = 3999;  // not in the chart
  const Case cases[] = {
      {"no answer but yes deletes", company_with_one_entry(), "\"N\"", -1, 1},
      {"an empty journal", basic_company(), "\"" + text_line(38).substr(0, 1) + "\"", 34, 0},
      {"the credit account is missing", missing, "\"" + text_line(38).substr(0, 1) + "\"", 36, 1},
  };
  for (const auto& c : cases) {
    DataDir data(c.company);
    const auto before = test_support::read_file(data.file("MASDAT.001"));
    // The script chooses "1" from the menu, presses Up in the date field, gives the answer, then
    // leaves with Esc and "0". A snapshot is taken whenever the program pauses on a message.
    auto run = run_vosk(data.path(), "\"1\" <Up> " + c.answer + " <Esc> \"0\"", {.snapshot_on_pause = true});
    ASSERT_EQ(run.result.exit_status, 0) << c.name;
    EXPECT_EQ(data.load().journal_header.last_index, c.last_index) << c.name;
    // In every case the file MASDAT.001 must be byte-for-byte unchanged.
    EXPECT_EQ(test_support::read_file(data.file("MASDAT.001")), before) << c.name;
    if (c.message_line >= 0) {
      ASSERT_FALSE(run.shots.empty());
      const std::string text = text_line(c.message_line);
      // The message is read on row 25 from column 41 over exactly its own length.
      EXPECT_EQ(run.shots[0].text(25, 41, 40 + static_cast<int>(text.size())), text) << c.name;
    } else {
      EXPECT_EQ(run.result.events, "") << c.name;
    }
  }
}

}  // namespace

namespace {

// The snapshot's rows, one text.
std::string screen_text(const test_support::Snapshot& shot) {
  std::string text;
  // The 25 rows are joined with newlines so that one search covers the whole screen and a failure
  // prints the screen as it stood.
  for (int y = 1; y <= 25; ++y) text += shot.text(y) + "\n";
  return text;
}

// A posting that fails, before its first write (the change file on a full
// disk) or at its last (the journal header, after both accounts were
// posted and their panels drawn), puts the files back and says so. The
// entry must then not stand on the screen as if posted, with the record
// number it would have taken and its accounts' new totals, neither while
// the message is read nor after it.
TEST(Posting, AnEntryWhosePostingFailedDoesNotStayOnTheScreenAsPosted) {
  const std::string entry =
      entry_keys({.date = date_keys(4, 3, 2024), .debit = "1100", .credit = "3200", .text = "Second sale", .amount = "55"});
  // The writes of the posting, from a run where it succeeds.
  long writes = 0;
  {
    DataDir data(company_with_one_entry());
    // This run succeeds with I/O tracing on, and each " io write " event line counts one write of
    // the posting. The count sets which write is the last.
    auto traced = run_vosk(data.path(), "\"1\" " + entry + " <Esc> \"0\"", {.environment = {{"TAVIRO_TRACE_IO", "1"}}});
    std::istringstream events(traced.result.events);
    for (std::string line; std::getline(events, line);)
      if (line.find(" io write ") != std::string::npos) ++writes;
  }
  // More than one write is required so that the first and the last failing write are different
  // cases.
  ASSERT_GT(writes, 1);
  // Write 1 fails before anything is written, and the last write fails after both accounts have
  // been posted.
  for (long failing : {1L, writes}) {
    SCOPED_TRACE("write " + std::to_string(failing) + " of " + std::to_string(writes) + " fails");
    DataDir data(company_with_one_entry());
    // VOSKNA.001 is read before the run so it can be compared byte-for-byte afterwards.
    const std::string before = test_support::read_file(data.file("VOSKNA.001"));
    // TAVIRO_FAIL_IO makes the chosen write fail. <Screen> and "0" let the run reach the menu and
    // end.
    auto run = run_vosk(data.path(), "\"1\" " + entry + " <Screen> \"0\"",
                        {.snapshot_on_pause = true, .environment = {{"TAVIRO_FAIL_IO", "write:" + std::to_string(failing)}}});
    EXPECT_EQ(run.result.exit_status, 0);
    EXPECT_EQ(test_support::read_file(data.file("VOSKNA.001")), before) << "nothing posted";
    // One snapshot is expected while the failure message waits and one at the menu.
    ASSERT_EQ(run.shots.size(), 2u) << "the message, then the menu";
    // Message 210 must stand somewhere on row 25 of the first snapshot.
    EXPECT_NE(run.shots[0].text(25).find(text_line(210)), std::string::npos) << screen_text(run.shots[0]);
    for (const auto& shot : run.shots) {
      EXPECT_EQ(screen_text(shot).find("Second sale"), std::string::npos) << shot.reason << "\n" << screen_text(shot);
      // Neither snapshot may still show the form row or the account panels of rows 18 to 23 filled
      // in.
      EXPECT_EQ(shot.text(16), std::string(96, ' ')) << shot.reason << ": the form row";
      for (int y = 18; y <= 23; ++y)
        EXPECT_EQ(shot.text(y), std::string(96, ' ')) << shot.reason << ": the panels, row " << y;
    }
  }
}

}  // namespace
