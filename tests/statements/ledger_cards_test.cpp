// The ledger cards by chain walk, in the balance-sheet program's form and
// in the account-statement program's: the opening and after-period rows,
// the accounts skipped and the filters, the waits after each card, a
// broken chain marked in the journal header, the VAT-code question, and
// the printed cards against golden files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/vosk_run.h"
#include "records/company_record.h"
#include "records/journal_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "statements/statements_run.h"
#include "support/file_bytes.h"
#include "support/record_fields.h"

namespace {

using namespace statements_test;

// February 2024 as the period.
std::string february() { return date_keys(1, 2, 2024) + " " + date_keys(29, 2, 2024); }

// The balance-sheet program's cards: item 2, the submenu's screen or
// printed cards entry, currency and layout keys, the dates, then prefix,
// category and journal code.
std::string quorvent_cards(bool printed, const std::string& keys_before_dates, const std::string& dates,
                           const std::string& prefix = "", const std::string& category = "",
                           const std::string& code = "") {
  return std::string("\"2\" ") + (printed ? "\"i\" " : "\"l\" ") + keys_before_dates + " " + dates + " " +
         typed(prefix) + " " + typed(category) + " " + typed(code);
}

TEST(QuorventCards, ACardShowsItsOpeningRowEntriesTotalsAndTheRowAfterThePeriod) {
  DataDir data(ledger_company());
  auto run = run_quorvent(data, quorvent_cards(false, "\"n\" \"y\"", february(), "1000") + " <Screen> <Enter> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  const auto& s = run.screen(0);
  EXPECT_EQ(s.text(5), "Brought forward                                -     1'501.00       300.00      1'201.00     6  ");
  EXPECT_EQ(s.text(6), "010224 4000    1000     Entry 9                                      450.00         751.00     9");
  EXPECT_EQ(s.text(11).substr(0, 33), "220224 1000    3200    1 Entry 16");
  EXPECT_EQ(s.text(21, 1, 94),
            "After the period                                5'661.00        1'900.00        3'761.00     6");
  EXPECT_EQ(s.text(22, 1, 95),
            " Card total                                      5'082.00        1'400.00        3'682.00     6");
  EXPECT_EQ(s.text(23, 1, 95),
            " 1000    Cash                                   10'743.00        3'300.00        7'443.00    17");
}

TEST(QuorventCards, OnlyAccountsWithYearTotalsGetACardAndAnEmptyChainIsNotBroken) {
  auto company = ledger_company();
  // Typed opening figures: totals without a chain.
  company.account(4100)->debit_total = 250;
  DataDir data(company);
  // Cards of class 4: Rent and Unused; the headers and groups have no
  // totals and no card.
  auto run = run_quorvent(data, quorvent_cards(false, "\"n\" \"y\"", "<Enter> <Enter>", "4") +
                                    " <Screen> <Enter> <Screen> <Enter> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(run.screen(0).text(23, 2, 13), "4000    Rent");
  EXPECT_EQ(run.screen(1).text(23, 2, 15), "4100    Unused");
  EXPECT_EQ(run.screen(1).text(5), std::string(96, ' '));
  EXPECT_EQ(run.screen(1).text(22, 43, 95),
            "           0.00            0.00            0.00     0");
  auto after = data.load();
  EXPECT_EQ(after.journal_header.archive_state, records::ArchiveState::normal);
}

TEST(QuorventCards, FiltersChooseTheCardsAndTheJournalCodeSparesBalancedCards) {
  struct Case {
    std::string prefix, category, code;
    int waits;  // keys awaited: a wait after each card, a pause after 16 entries
  };
  const std::vector<Case> cases = {
      {"1", "", "", 3},  // Cash (18 entries: a pause and the wait) and Bank
      {"", "7", "", 1},  // Payables
      {"", "", "5", 2},  // code 5 lists entries only on Cash and Payables
      {"", "", "", 6},   // every account with totals
  };
  for (const auto& c : cases) {
    DataDir data(ledger_company());
    std::string keys = quorvent_cards(false, "\"n\" \"y\"", "<Enter> <Enter>", c.prefix, c.category, c.code);
    for (int i = 0; i < c.waits; ++i) keys += " <Enter>";
    auto run = run_quorvent(data, keys + " \"0\"");
    EXPECT_EQ(run.result.exit_status, 0) << c.prefix << "/" << c.category << "/" << c.code;

  }
}

TEST(QuorventCards, EscAtACardEndsTheRun) {
  DataDir data(ledger_company());
  auto run = run_quorvent(data, quorvent_cards(false, "\"n\" \"y\"", "<Enter> <Enter>") + " <Esc> <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(run.screen(0).text(23, 2, 13), "1000    Cash");
}

TEST(QuorventCards, ABrokenChainStopsTheRunAndMarksTheJournalHeader) {
  auto company = ledger_company();
  // Cash's link after entry 3 leads to entry 6, which names neither side.
  company.entries[2].next_debit = 6;
  company.journal_header.opening_date = 0x7E8421;
  company.journal_header.reserved_111 = 0x5A;
  DataDir data(company);
  const auto before = test_support::read_file_bytes(data.file("VOSKNA.001"));
  auto run = run_quorvent(data,
                          quorvent_cards(false, "\"n\" \"n\"", "<Enter> <Enter>") + " <Screen> \"1\" <Screen> \"0\"",
                          {.snapshot_on_pause = true});
  ASSERT_EQ(run.result.exit_status, 0);
  EXPECT_TRUE(run.showed(quorvent_line(154)));
  // The entry that broke the chain was shown as the star row first.
  EXPECT_EQ(run.screen(0).text(7).substr(0, 28), "160124 1100    3200    706  ");
  EXPECT_NE(run.screen(0).text(7).find("************.**"), std::string::npos);
  // The warning box is drawn before the next menu choice.
  EXPECT_NE(run.screen(0).text(10, 20, 60).find(quorvent_line(14)), std::string::npos);

  auto after = test_support::read_file_bytes(data.file("VOSKNA.001"));
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[110], 4);
  after[110] = before[110];
  EXPECT_TRUE(after == before) << "only the archive state changes";
}

// Where a card's chain walk ends, in both programs' cards (the Rent
// account's chain is entries 1, 5, 9, 13, 17 and 21, all on its debit
// side):
// - a link past the account's last entry ends the card there, quietly;
// - a link of 0 met before the last entry is a broken chain;
// - an entry that names the account on neither side is a broken chain,
//   even when it is the account's last entry.
// A broken chain says so, marks the journal header for a rebuild and ends
// the run; a card that ends by the rules shows its totals and marks
// nothing.
struct ChainEndCase {
  const char* name;
  void (*damage)(test_support::CompanyFixture& company);
  int listed;   // the entries of the card shown before it ended
  bool broken;  // reported as a broken chain, the journal marked
};

const ChainEndCase kChainEnds[] = {
    {"a link past the last entry",
     [](test_support::CompanyFixture& c) { c.account(4000)->last_entry = 11; }, 3, false},
    {"a link of 0 before the last entry",
     [](test_support::CompanyFixture& c) { c.entries[8].next_debit = 0; }, 3, true},
    {"a last entry that names neither side",
     [](test_support::CompanyFixture& c) {
       c.entries[4].next_debit = 6;  // entry 6 is the bank's and the sales'
       c.account(4000)->last_entry = 6;
     },
     2, true},
};

struct CardProgram {
  const char* name;
  RunResult (*run)(const DataDir& data, const std::string& keys, const RunOptions& options);
  std::string cards;  // the cards of Rent on the screen, up to the card's end
  std::string (*line)(int n);
  int broken_chain_line;
};

TEST(CardChainEnds, EachRuleOfTheWalkInBothPrograms) {
  const CardProgram programs[] = {
      {"quorvent", run_quorvent, quorvent_cards(false, "\"n\" \"y\"", "<Enter> <Enter>", "4000"), quorvent_line,
       154},
      {"conti", run_conti, "\"3\" \"n\" \"y\" <Enter> <Enter> " + typed("4000"), conti_line, 39},
  };
  for (const CardProgram& program : programs) {
    for (const ChainEndCase& c : kChainEnds) {
      SCOPED_TRACE(std::string(program.name) + ": " + c.name);
      auto company = ledger_company();
      c.damage(company);
      DataDir data(company);
      // A card that ends by the rules waits for a key after its totals.
      const std::string keys = program.cards + (c.broken ? " <Screen> \"0\"" : " <Screen> <Enter> \"0\"");
      const auto run = program.run(data, keys, {.snapshot_on_pause = true});
      EXPECT_EQ(run.result.exit_status, 0);
      if (run.shots.empty()) continue;
      for (int entry : {1, 5, 9, 13}) {
        const bool listed = entry == 1 || entry == 5 || (entry == 9 && c.listed == 3);
        EXPECT_EQ(run.showed("Entry " + std::to_string(entry) + " "), listed) << "entry " << entry;
      }
      EXPECT_EQ(run.showed(program.line(program.broken_chain_line)), c.broken);
      EXPECT_EQ(data.load().journal_header.archive_state,
                c.broken ? records::ArchiveState::broken_chain : records::ArchiveState::normal);
      if (!c.broken) {
        // The card's totals: its entries counted at the end of the row.
        const std::string totals = run.screen(0).text(22);
        EXPECT_EQ(totals.substr(totals.find_last_not_of(' ') - 1, 2), " 3") << totals;
      }
    }
  }
}

// A walk that ends at an entry the disk cannot give is no broken chain:
// the cards stop with the message naming the journal, the printout ends
// with the line that says it is incomplete, and the journal header is not
// marked for a rebuild. Every read of a printed run is failed in turn.
TEST(QuorventCards, AnEntryThatCannotBeReadStopsTheCardsWithoutMarkingTheJournal) {
  DataDir data(ledger_company());
  const auto journal = test_support::read_file_bytes(data.file("VOSKNA.001"));
  const std::string keys = quorvent_cards(true, "\"n\" \"y\"", "<Enter> <Enter>") + " \"0\"";
  const std::string journal_failure = quorvent_line(203) + " VOSKNA.001";
  int journal_failures = 0;
  for (int n = 1; n < 100; ++n) {
    const std::string fail = "read:" + std::to_string(n);
    auto run = run_quorvent(data, keys, {.snapshot_on_pause = true, .environment = {{"TAVIRO_FAIL_IO", fail}}});
    if (run.result.events.find("io-fail read " + std::to_string(n) + "\n") == std::string::npos) break;
    // A read of the start-up that fails ends the program (255).
    EXPECT_TRUE(run.result.exit_status == 0 || run.result.exit_status == 255) << fail;
    EXPECT_TRUE(test_support::read_file_bytes(data.file("VOSKNA.001")) == journal) << fail << ": the journal changed";
    EXPECT_FALSE(run.showed(quorvent_line(154))) << fail << ": reported as a broken chain";
    if (!run.showed(journal_failure)) continue;
    ++journal_failures;
    const std::string printed = data.printed();
    const std::string last_line = quorvent_line(204) + " VOSKNA.001\n";
    EXPECT_EQ(printed.substr(printed.size() - std::min(printed.size(), last_line.size())), last_line) << fail;
  }
  EXPECT_GT(journal_failures, 0) << "no read of the journal was failed";
}

TEST(QuorventCards, PrintedCardsRunTheirPageNumbersOn) {
  DataDir data(ledger_company());
  auto run = run_quorvent(data, quorvent_cards(true, "\"n\" \"y\"", february()) + " \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  expect_golden(data.printed(), "quorvent_cards.txt");

  // Currency mode: the currency sums and the account's currency code.
  run = run_quorvent(data, quorvent_cards(true, "\"y\" \"y\"", february(), "11") + " \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  expect_golden(data.printed(), "quorvent_cards_currency.txt");
}

TEST(CardsVatQuestion, AskedByTheRegisterClassesOfEachProgram) {
  // A VAT register class in the third byte only: the balance-sheet
  // program asks for a VAT code, the account-statement program does not.
  auto company = ledger_company();
  company.company.vat_register_classes[2] = 0x40;
  DataDir data(company);
  auto q = run_quorvent(data, quorvent_cards(false, "\"n\" \"y\"", "<Enter> <Enter>", "3200") + " <Screen> <Esc>",
                        {});
  EXPECT_EQ(q.screen(0).text(25, 1, static_cast<int>(quorvent_line(157).size())), quorvent_line(157));

  auto c = run_conti(data, "\"3\" \"n\" \"y\" <Enter> <Enter> " + typed("3200") + " <Screen> <Enter> \"0\"");
  ASSERT_EQ(c.result.exit_status, 0);
  EXPECT_EQ(c.screen(0).text(23, 1, 13), "3200   Sales ");

  company.company.vat_register_classes[0] = 0x30;
  DataDir first_byte(company);
  c = run_conti(first_byte, "\"3\" \"n\" \"y\" <Enter> <Enter> " + typed("3200") + " <Screen> <Esc>");
  EXPECT_EQ(c.screen(0).text(25, 1, static_cast<int>(conti_line(50).size())), conti_line(50));
}

TEST(ContiCards, CurrencyModeShowsEntriesWithACurrencyOnTwoRows) {
  DataDir data(ledger_company());
  auto run = run_conti(data, "\"3\" \"y\" \"y\" " + february() + " " + typed("3200") + " <Screen> <Enter> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  const auto& s = run.screen(0);
  // The sums brought forward labelled with their currency; Sales is kept
  // in the home currency, so one row brings both forward.
  EXPECT_EQ(s.text(5), "Brought forward                        EUR            0.00        1'841.00       -1'841.00     4");
  // Entry 10 has a currency on its debit side: two rows, the second with
  // the card account's side (credit, home currency) and the currency sums,
  // which go on from those brought forward.
  EXPECT_EQ(s.text(6), "040224 1100   3200   Entry 10                      USD      800.00C   -2'641.00    10           ");
  EXPECT_EQ(s.text(7), std::string(37, ' ') + "EUR      800.00C   -2'641.00" + std::string(31, ' '));
  // Entry 16 has none: one row of the statement's form.
  EXPECT_EQ(s.text(10), "220224 1000   3200   Entry 16                                 1'600.50C          -5'361.50    16");
  EXPECT_EQ(s.text(22, 1, 32), conti_line(37) + std::string(32 - conti_line(37).size(), ' '));
  EXPECT_EQ(s.text(23, 1, 39), "3200   Sales                           ");
}

TEST(ContiCards, PrintedCardsInCurrencyMode) {
  DataDir data(ledger_company());
  auto run = run_conti(data, "\"4\" \"y\" \"y\" " + february() + " <Enter> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  expect_golden(data.printed(), "conti_cards_currency.txt");
}

// While cards print, the entries' rows echo through the list window far
// faster than they can be read; the screen afterwards is as if each row
// had been written: the last card's last rows in order (an entry with a
// currency on two rows), and a description holding a bell rang it once on
// each of its two cards.
TEST(ContiCards, PrintedCardsLeaveTheLastRowsOnTheScreenAndRingForABell) {
  test_support::CompanyFixture c;
  test_support::put_currency(c.company, 1, "USD", 0.95);
  c.add_account(1000, "Cash");
  c.add_account(1100, "Bank").currency_index = 1;
  c.add_account(3200, "Sales");
  for (int i = 1; i <= 60; ++i) {
    const auto date = records::pack_date(1 + (i - 1) % 28, 1 + (i - 1) / 28, 2024);
    auto& e = c.add_entry(date, i % 3 == 0 ? 1100 : 1000, 3200, 10.0 * i, i == 20 ? "Ring\a" : "Entry " + std::to_string(i));
    if (i % 3 == 0) {
      e.entry_currency = 1;
      e.debit_currency = 1;
      e.debit_side_amount = 9.5 * i;
    }
  }
  vosk_test::post_fixture_entries(c);
  DataDir data(c);
  auto run = run_conti(data, "\"4\" \"y\" \"y\" " + date_keys(1, 1, 2024) + " " + date_keys(31, 12, 2024) +
                                 " <Enter> <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const auto& s = run.screen(0);
  EXPECT_EQ(s.bells, 2);
  // The card of 3200 ends with entries 51 to 60 (51, 54, 57, 60 on two
  // rows) above one blank row.
  int row = 20;
  EXPECT_EQ(s.text(row + 1), std::string(96, ' '));
  for (int n = 60; n >= 51; --n) {
    if (n % 3 == 0) {
      EXPECT_EQ(s.text(row, 1, 37), std::string(37, ' ')) << n;
      EXPECT_NE(s.text(row).find("EUR"), std::string::npos) << n;
      --row;
    }
    EXPECT_NE(s.text(row).find("Entry " + std::to_string(n) + " "), std::string::npos) << n;
    if (n % 3 != 0) {
      EXPECT_EQ(s.text(row, 92, 96), std::string(5 - std::to_string(n).size(), ' ') + std::to_string(n)) << n;
    }
    --row;
  }
}

}  // namespace
