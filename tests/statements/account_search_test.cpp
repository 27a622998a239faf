// The account search of the account-statement program: number and name
// prefixes, the rows of class, group and posting accounts in their colours,
// fifteen rows to a screen page, and the slot it returns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message_texts.h"
#include "app/program_profile.h"
#include "app/startup.h"
#include "console/console.h"
#include "console/script_backend.h"
#include "records/account_index.h"
#include "statements/conti/conti_profile.h"
#include "statements/conti/conti_program.h"
#include "statements/shared/statement_state.h"
#include "statements/statements_run.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace {

using namespace statements_test;

// Menu item 6 with the two prefixes typed.
std::string search(const std::string& number, const std::string& name) {
  return "\"6\" " + typed(number) + " " + typed(name);
}

// A chart of twenty posting accounts 5001 to 5020 besides the ledger's.
test_support::CompanyFixture long_chart() {
  auto company = ledger_company();
  for (int k = 1; k <= 20; ++k) company.add_account(5000 + k, "Stock " + std::to_string(k));
  return company;
}

TEST(ContiSearch, ANumberPrefixListsTheClassItsGroupsAndItsAccountsInTheirColours) {
  DataDir data(ledger_company());
  auto run = run_conti(data, search("1", "") + " <Screen> \"0\"", {.attributes = true});
  ASSERT_EQ(run.result.exit_status, 0);
  const auto& s = run.screen(0);
  EXPECT_EQ(s.text(5), "1       Assets" + std::string(78, ' ') + "   1");
  EXPECT_EQ(s.text(6), "10      Current assets" + std::string(70, ' ') + "   2");
  EXPECT_EQ(s.text(7), "1000    Cash" + std::string(42, ' ') + "EUR        10'743.00         3'300.00    3");
  EXPECT_EQ(s.text(8), "1100    Bank" + std::string(42, ' ') + "USD         5'760.00             0.00    4");
  EXPECT_EQ(s.text(9), std::string(96, ' '));
  const auto colour = [](int k) { return static_cast<int>(records::kDefaultColours[static_cast<std::size_t>(k - 960)]); };
  EXPECT_EQ(s.attribute(1, 5), colour(985));
  EXPECT_EQ(s.attribute(1, 6), colour(986));
  EXPECT_EQ(s.attribute(1, 7), colour(1023));
  EXPECT_EQ(s.attribute(9, 7), colour(1010));
  EXPECT_EQ(s.attribute(55, 7), colour(1022));
  EXPECT_EQ(s.attribute(96, 7), colour(1011));
}

TEST(ContiSearch, NamePrefixesAreComparedInFull) {
  DataDir data(ledger_company());
  auto run = run_conti(data, search("", "Payab") + " <Screen> " + search("", "Cashx") + " <Screen> " +
                                 search("2", "Pay") + " <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  EXPECT_EQ(run.screen(0).text(5, 1, 16), "2000    Payables");
  EXPECT_EQ(run.screen(0).text(6), std::string(96, ' '));
  EXPECT_EQ(run.screen(1).text(5), std::string(96, ' ')) << "the index's four characters agree, the name does not";
  EXPECT_EQ(run.screen(2).text(5, 1, 16), "2000    Payables");
}

TEST(ContiSearch, FifteenRowsToAPage) {
  // 31 accounts: two full pages and one row.
  DataDir data(long_chart());
  auto run = run_conti(data, search("", "") + " <Screen> <Enter> <Screen> <Enter> <Screen> " + search("", "") +
                                 " <Esc> <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  const auto& first = run.screen(0);
  EXPECT_EQ(first.text(5, 1, 8), "1       ");
  EXPECT_EQ(first.text(19, 1, 8), "5004    ");
  EXPECT_EQ(first.text(20), std::string(96, ' '));
  EXPECT_EQ(first.text(25, 1, static_cast<int>(conti_line(17).size())), conti_line(17));
  // Each next page starts on a cleared area.
  EXPECT_EQ(run.screen(1).text(5, 1, 8), "5005    ");
  EXPECT_EQ(run.screen(1).text(19, 1, 8), "5019    ");
  EXPECT_EQ(run.screen(2).text(5, 1, 8), "5020    ");
  EXPECT_EQ(run.screen(2).text(6), std::string(96, ' '));
  // Esc at the pause ends the list there.
  EXPECT_EQ(run.screen(3).text(19, 1, 8), "5004    ");
  EXPECT_EQ(run.screen(3).text(25, 1, 13), conti_line(13).substr(0, 13));
}

// The search driven directly, for the slot it returns.
class SearchResult : public ::testing::Test {
 protected:
  int run_search(const std::string& keys) {
    console::init_with_backend("conti", console::make_memory_script_backend(keys, [] { throw ScriptEnded{}; }));
    app::use_program_profile(program_profiles::conti());
    const auto company = long_chart();
    ui::company_record = company.company;
    if (!app::load_message_table(std::string(SUITE_SOURCE_DIR) + "/data/ZIZEZ.ENG", 38, ui::message_table()))
      throw std::runtime_error("text file");
    const auto files = company.write(dir_.path());
    auto& accounts = statements::state.files.accounts;
    if (!accounts.close() || !accounts.open(files.accounts, "rb+")) throw std::runtime_error("accounts file");
    app::account_index.account_slot_count = 1;
    if (!records::build_account_index(app::account_index, accounts, static_cast<int>(company.accounts.size()), true))
      throw std::runtime_error("account index");
    return statements::search_accounts();
  }

  struct ScriptEnded {};
  test_support::TempDir dir_;
};

TEST_F(SearchResult, TheOnlyAccountListedOrNoneOrHowTheListEnded) {
  struct Case {
    std::string keys;
    int result;
  };
  const std::vector<Case> cases = {
      {typed("2000") + " " + typed(""), 6},              // one account: its slot
      {typed("1") + " " + typed(""), 0},                 // several
      {typed("9") + " " + typed(""), 0},                 // none
      {typed("") + " <Esc>", 27},                        // Esc at the name prompt
      {typed("") + " " + typed("") + " <Esc>", -1},      // Esc at the page pause
  };
  for (const auto& c : cases) EXPECT_EQ(run_search(c.keys), c.result) << c.keys;
}

}  // namespace

namespace {

// A statement leaves the account typed on row 23 of the prompt band; the
// search asks on row 22 of the same band: nothing of the statement's
// answers stays there.
TEST(ContiSearch, NoAnswerOfAStatementStaysInTheSearchsPromptBand) {
  DataDir data(ledger_company());
  auto run = run_conti(data, "\"1\" \"n\" \"n\" <Enter> <Enter> \"1000\" <Enter> <Esc> <Esc> <Esc> <Screen> \"6\" <Screen> "
                             "<Esc> <Esc> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  ASSERT_NE(run.screen(0).text(23, 1, 95).find("1000"), std::string::npos) << "the statement's account on row 23";
  const auto& search_prompt = run.screen(1);
  EXPECT_EQ(search_prompt.text(22, 9, 96), std::string(88, ' ')) << "beside the number's field";
  EXPECT_EQ(search_prompt.text(23), std::string(96, ' '));
}

}  // namespace
