// The account search: number and name prefixes, the list in its box, the
// pause after every fourteen matches, browsing the whole chart, the lines
// of headers and posting accounts, and the entry form that opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/account_search.h"
#include "journal/engine_harness.h"
#include "journal/vosk_run.h"
#include "journal/vosk_state.h"
#include "records/account_record.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/invariants.h"
#include "support/record_fields.h"
#include "ui/globals.h"

namespace {

using journal::EntryWork;
using journal::vosk;
using test_support::CompanyFixture;
using vosk_test::EngineHarness;
using vosk_test::padded;
using vosk_test::text_line;

int colour(int k) { return records::kDefaultColours[static_cast<std::size_t>(k - 960)]; }
int with_foreground(int attribute, int colour_attribute) { return (attribute & 0x70) | (colour_attribute & 0x8F); }

// The account number at the start of list row y (columns 4 to 10).
std::string listed(int y) {
  std::string text = EngineHarness::row_text(y, 4, 10);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::vector<std::string> listed_rows(int first, int last) {
  std::vector<std::string> rows;
  for (int y = first; y <= last; ++y) rows.push_back(listed(y));
  return rows;
}

std::vector<std::string> numbers(std::initializer_list<int> list) {
  std::vector<std::string> out;
  for (int n : list) out.push_back(n == 0 ? "" : std::to_string(n));
  return out;
}

// The search run in the test process: the prefixes typed (each with
// Enter), then the keys in the list, for the posting loop or the
// correction.
int search(const CompanyFixture& company, const std::string& number, const std::string& name,
           const std::string& list_keys, EntryWork work = EntryWork::posting_loop,
           std::unique_ptr<EngineHarness>* keep = nullptr) {
  auto engine = std::make_unique<EngineHarness>(
      company, vosk_test::typed(number) + " " + vosk_test::typed(name) + " " + list_keys);
  int slot = -1;
  EXPECT_NO_THROW(slot = journal::pick_account(work)) << "the key script ran out";
  if (keep) *keep = std::move(engine);
  return slot;
}

// Accounts in slot order: 4, 41, 410, 1410, 4100, 4200, 4150, 3410.
CompanyFixture prefix_company() {
  CompanyFixture c;
  for (int number : {4, 41, 410, 1410, 4100, 4200, 4150, 3410}) c.add_account(number, "Account " + std::to_string(number));
  return c;
}

TEST(AccountSearch, ANumberPrefixListsItsAccountsInSlotOrder) {
  const int slot = search(prefix_company(), "41", "", "\"x\"");
  EXPECT_EQ(slot, 0) << "several matches: a key returns nothing";
  EXPECT_EQ(listed_rows(6, 10), numbers({41, 410, 4100, 4150, 0}));
  EXPECT_NE(EngineHarness::row_text(5, 3, 75).find(text_line(133)), std::string::npos) << "the box's title";
  // Group headers whole in colour 986, posting accounts in 1022.
  EXPECT_EQ(EngineHarness::attribute(4, 6), colour(986));
  EXPECT_EQ(EngineHarness::attribute(74, 6), colour(986));
  EXPECT_EQ(EngineHarness::attribute(4, 8), with_foreground(colour(1022), colour(1023)));
}

TEST(AccountSearch, ASingleMatchIsChosenAtOnceOnlyInThePostingLoop) {
  CompanyFixture company = prefix_company();
  // In the posting loop no key is read after the prefixes.
  EXPECT_EQ(search(company, "415", "", ""), 7);
  EXPECT_EQ(vosk.current_account.account_number, 4150);
  // In the correction the list waits for a key and returns nothing.
  EXPECT_EQ(search(company, "415", "", "<Enter>", EntryWork::correction), 0);
  EXPECT_EQ(listed(6), "4150");
}

TEST(AccountSearch, ANamePrefixSelectsByTheWholePrefix) {
  CompanyFixture company;
  company.add_account(1100, "Bank North");
  company.add_account(1110, "Bank South");
  company.add_account(1120, "Bankrupt estate");
  company.add_account(1130, "bank, lower case");
  company.add_account(1140, "Ban");
  struct Case {
    std::string number;
    std::string name;
    std::vector<std::string> rows;  // rows 6 to 9
  };
  const Case cases[] = {
      {"", "Bank", numbers({1100, 1110, 1120, 0})},
      {"", "Bank ", numbers({1100, 1110, 0, 0})},
      {"", "Bank S", numbers({1110, 0, 0, 0})},
      {"", "Ban", numbers({1100, 1110, 1120, 1140})},
      {"111", "Ban", numbers({1110, 0, 0, 0})},
      {"", "bank", numbers({1130, 0, 0, 0})},
  };
  for (const auto& c : cases) {
    search(company, c.number, c.name, "\"x\"", EntryWork::correction);
    EXPECT_EQ(listed_rows(6, 9), c.rows) << "'" << c.number << "' '" << c.name << "'";
  }
  EXPECT_EQ(search(company, "", "Bank S", ""), 2) << "a single match in the posting loop";
}

TEST(AccountSearch, EscInAPrefixReturnsNothing) {
  for (const std::string keys : {"<Esc>", "\"41\" <Enter> <Esc>"}) {
    EngineHarness engine(prefix_company(), keys);
    EXPECT_EQ(journal::pick_account(EntryWork::posting_loop), 0) << keys;
  }
}

// Thirty accounts: 1001 to 1030, except that slot 29 is the group 20.
CompanyFixture thirty_accounts() {
  CompanyFixture c;
  for (int slot = 1; slot <= 30; ++slot) {
    if (slot == 29) {
      c.add_account(20, "Group");
    } else {
      c.add_account(1000 + slot, "Account");
    }
  }
  return c;
}

// The attribute of a list line at its name column: the background for a
// posting account, the whole attribute for a header.
int line_background(int y) {
  const int attribute = EngineHarness::attribute(40, y);
  return listed(y).size() < 4 ? attribute : attribute & 0x70;
}

std::vector<std::string> slots_listed(int first_slot) {
  std::vector<std::string> rows;
  for (int slot = first_slot; slot < first_slot + 14; ++slot)
    rows.push_back(slot == 29 ? "20" : std::to_string(1000 + slot));
  return rows;
}

TEST(AccountSearch, WithoutAPrefixTheWholeChartIsBrowsed) {
  struct Case {
    std::string keys;
    int chosen;      // the slot returned
    int first_slot;  // the slot on row 6 afterwards (the cursor is on row 19)
  };
  const Case cases[] = {
      {"<Esc>", 0, 1},
      {"<Enter>", 14, 1},
      {"<End> <Enter>", 30, 17},
      {"<End> <Up> <Enter>", 0, 16},  // the group header
      {"<End> <Home> <Enter>", 14, 1},
      {"<Home> <Up> <Enter>", 14, 1},
      {"<Down> <Down> <Up> <Enter>", 15, 2},
      {"<PgDn> <Enter>", 28, 15},
      {"<PgDn> <PgDn> <Down> <Enter>", 30, 17},
      {"<End> <PgUp> <Enter>", 16, 3},
      {"<End> <PgUp> <PgUp> <Enter>", 14, 1},
      {"<F1> \"x\" <Enter>", 14, 1},
  };
  for (const auto& c : cases) {
    std::unique_ptr<EngineHarness> engine;
    EXPECT_EQ(search(thirty_accounts(), "", "", c.keys, EntryWork::posting_loop, &engine), c.chosen) << c.keys;
    EXPECT_EQ(listed_rows(6, 19), slots_listed(c.first_slot)) << c.keys;
    const int cursor = c.first_slot + 13;
    // The cursor line on the background of colour 1003, the others on
    // that of 1022; the group header whole in its own colour.
    EXPECT_EQ(line_background(19), cursor == 29 ? colour(986) : colour(1003) & 0x70) << c.keys;
    EXPECT_EQ(line_background(18), cursor - 1 == 29 ? colour(986) : colour(1022) & 0x70) << c.keys;
    if (c.chosen > 0) {
      EXPECT_EQ(vosk.current_account.account_number, 1000 + c.chosen) << c.keys;
    }
  }
}

TEST(AccountSearch, ThePausePromptSaysWhatTheKeysDo) {
  search(thirty_accounts(), "", "", "<Esc>", EntryWork::posting_loop);
  EXPECT_EQ(EngineHarness::row_text(25, 1, 39), padded(text_line(73), 39)) << "in the posting loop";
  search(thirty_accounts(), "", "", "<Esc>", EntryWork::correction);
  EXPECT_EQ(EngineHarness::row_text(25, 1, 39), padded(text_line(17), 39)) << "outside the posting loop";
  EXPECT_EQ(EngineHarness::row_text(25, 40, 77), std::string(38, ' ')) << "the search ended";
}

TEST(AccountSearch, ThePostingLoopsPauseShowsTheHint) {
  // The hint is on screen while the list waits; the script ends there.
  EngineHarness engine(thirty_accounts(), "<Enter> <Enter>");
  EXPECT_THROW(static_cast<void>(journal::pick_account(EntryWork::posting_loop)), vosk_test::ScriptUsedUp);
  EXPECT_EQ(EngineHarness::row_text(25, 40, 39 + static_cast<int>(text_line(72).size())), text_line(72));
  EXPECT_EQ(EngineHarness::attribute(40, 25), colour(1001));
  EXPECT_EQ(listed_rows(6, 19), slots_listed(1));
}

TEST(AccountSearch, WithAPrefixTheMatchesArePagedFourteenAtATime) {
  CompanyFixture company;
  for (int i = 0; i < 20; ++i) company.add_account(4100 + i, "Account");
  company.add_account(5000, "Other");
  std::unique_ptr<EngineHarness> engine;
  EXPECT_EQ(search(company, "41", "", "<Esc>", EntryWork::posting_loop, &engine), 0);
  EXPECT_EQ(listed(6), "4100");
  EXPECT_EQ(listed(19), "4113");
  EXPECT_EQ(EngineHarness::row_text(25, 1, 39), padded(text_line(17), 39));
  EXPECT_EQ(line_background(19), colour(1022) & 0x70) << "no cursor with a prefix";
  // Any other key goes on: the last page shows matches 7 to 20, and the
  // end of the list waits for a key.
  EXPECT_EQ(search(company, "41", "", "\"x\" <Enter>", EntryWork::posting_loop, &engine), 0);
  EXPECT_EQ(listed(6), "4106");
  EXPECT_EQ(listed(19), "4119");
  EXPECT_EQ(search(company, "41", "", "<Enter>", EntryWork::posting_loop, &engine), 0)
      << "Enter at the pause ends the search";
  EXPECT_EQ(listed(19), "4113");
}

TEST(AccountSearch, FewerThanFourteenAccountsAreListedAndAKeyReturnsNothing) {
  std::unique_ptr<EngineHarness> engine;
  EXPECT_EQ(search(vosk_test::basic_company(), "", "", "<Enter>", EntryWork::posting_loop, &engine), 0);
  EXPECT_EQ(listed_rows(6, 10), numbers({1000, 1100, 2000, 3200, 0}));
}

TEST(AccountSearch, EachLineShowsTheAccountInItsLevelsColours) {
  CompanyFixture company;
  test_support::put_currency(company.company, 11, "CHF", 1.1);
  EngineHarness engine(company);
  struct Case {
    const char* name;
    std::int32_t number;
    int currency;
    std::string text;  // the 71 columns
    int first_attribute;
  };
  const std::string name = "A very long account name, cut!";
  const Case cases[] = {
      {"class header", 4, 0, "4       " + padded(name, 62) + " ", colour(985)},
      {"group header", 410, 0, "410     " + padded(name, 62) + " ", colour(986)},
      {"posting account", 4100, 11,
       "4100    " + name.substr(0, 29) + " CHF       1'234.50      -5'000.00", with_foreground(colour(1022), colour(1023))},
      {"damaged currency", 4101, 12, "4101    " + name.substr(0, 29) + " 12        1'234.50      -5'000.00",
       with_foreground(colour(1022), colour(1023))},
  };
  for (const auto& c : cases) {
    vosk.current_account = test_support::make_account(c.number, name);
    vosk.current_account.currency_index = static_cast<std::int16_t>(c.currency);
    vosk.current_account.debit_total = 1234.5;
    vosk.current_account.credit_total = -5000;
    console::go_to(4, 10);
    console::set_attribute(colour(1022));
    journal::show_account_pick_line();
    EXPECT_EQ(EngineHarness::row_text(10, 4, 74), c.text) << c.name;
    EXPECT_EQ(EngineHarness::attribute(4, 10), c.first_attribute) << c.name;
    EXPECT_EQ(console::cursor_x(), 75) << c.name << ": 71 columns";
    EXPECT_EQ(console::attribute(), colour(1022)) << c.name;
  }
}

// A total too wide for its fourteen columns fills them with '*', never
// cut (it was from 100,000,000,000.00 on); numbers too wide for their
// fields fill them too, so the line keeps its 71 columns.
TEST(AccountSearch, TotalsAndNumbersTooWideFillTheirFields) {
  CompanyFixture company;
  EngineHarness engine(company);
  struct Case {
    std::int32_t number;
    int currency;
    double debit, credit;
    std::string text;  // the 71 columns
  };
  const std::string stars(14, '*');
  const Case cases[] = {
      {1234567, 0, 99999999999.99, -9999999999.99, "1234567 Wide                          EUR 99999999999.99 -9999999999.99"},
      {4100, 0, 100000000000.0, -12345678901.5, "4100    Wide                          EUR " + stars + " " + stars},
      {12345678, -300, 1234567.5, 0, "******* Wide                          *** " + std::string("  1'234'567.50           0.00")},
  };
  for (const auto& c : cases) {
    vosk.current_account = test_support::make_account(c.number, "Wide");
    vosk.current_account.currency_index = static_cast<std::int16_t>(c.currency);
    vosk.current_account.debit_total = c.debit;
    vosk.current_account.credit_total = c.credit;
    console::go_to(4, 10);
    journal::show_account_pick_line();
    EXPECT_EQ(EngineHarness::row_text(10, 4, 74), c.text) << c.number;
    EXPECT_EQ(console::cursor_x(), 75) << c.number << ": 71 columns";
  }
}

TEST(AccountSearch, DownInTheFormChoosesTheAccountAndPutsTheScreenBack) {
  CompanyFixture before = prefix_company();
  before.add_account(3200, "Sales");
  vosk_test::DataDir data(before);
  const std::string keys = vosk_test::date_keys(9, 3, 2024) +
                           " <Screen> <Down> \"4150\" <Enter> <Enter> <Screen> \"3200\" <Enter> <Enter> \"Fee\" <Enter>"
                           " <Enter> \"12\" <Enter>";
  auto run = vosk_test::run_vosk(data.path(), vosk_test::posting_run(keys));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  for (int y = 5; y <= 15; ++y) EXPECT_EQ(run.screen(1).text(y), run.screen(0).text(y)) << "row " << y;
  EXPECT_EQ(run.screen(1).text(16, 8, 14), "4150   ");
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 1);
  EXPECT_EQ(after.entries[0].debit_account, 4150);
  EXPECT_EQ(after.entries[0].credit_account, 3200);
  EXPECT_EQ(test_support::invariant_report(after), "");
}

TEST(AccountSearch, ASearchWithoutAChoiceAsksTheFieldAgain) {
  vosk_test::DataDir data(prefix_company());
  const std::string keys = vosk_test::date_keys(9, 3, 2024) + " <Down> \"41\" <Enter> <Enter> <Enter> \"4100\" <Enter>" +
                           " \"4200\" <Enter> <Enter> \"Fee\" <Enter> <Enter> \"12\" <Enter>";
  auto run = vosk_test::run_vosk(data.path(), vosk_test::posting_run(keys));
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const CompanyFixture after = data.load();
  ASSERT_EQ(after.journal_header.last_index, 1);
  EXPECT_EQ(after.entries[0].debit_account, 4100);
  EXPECT_EQ(after.entries[0].credit_account, 4200);
}

}  // namespace
