// The invariant checker finds each kind of fault and stays quiet on a
// company whose files agree with its journal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/company_fixture.h"
#include "support/invariants.h"

namespace {

using test_support::CompanyFixture;

// Four entries over three accounts, one of them one-sided, with totals,
// month figures and counts as posting leaves them.
CompanyFixture consistent_company() {
  // Accounts fill slots 1 to 3 in this order, and entries are numbered 1 to 4 in the order added.
  CompanyFixture c;
  c.add_account(1000, "Cash");
  c.add_account(1100, "Bank");
  c.add_account(3200, "Sales");
  c.add_entry(records::pack_date(3, 1, 2024), 1000, 3200, 100, "one");
  c.add_entry(records::pack_date(4, 2, 2024), 1100, 1000, 40, "two");
  // Entry 3's credit account is 0, the empty side, so its 15 goes to the suspense record.
  c.add_entry(records::pack_date(5, 2, 2024), 1000, 0, 15, "three");
  c.add_entry(records::pack_date(6, 3, 2024), 1000, 3200, 60, "four");
  c.link_chains();
  // post repeats what posting does to one side, so checking with an empty baseline must find
  // nothing. The suspense side gets totals and months but no movement count, which the checker
  // never compares for it.
  auto post = [&](std::int32_t number, const records::JournalRecord& e, bool debit) {
    if (number == 0) {
      auto& s = c.account_header.suspense_totals;
      (debit ? s.debit_total : s.credit_total) += e.amount;
      (debit ? s.debit_total_cur : s.credit_total_cur) += debit ? e.debit_side_amount : e.credit_side_amount;
      // date_month gives 1 to 12, hence the -1 index.
      c.account_header.monthly_movement[records::date_month(e.entry_date) - 1] += debit ? e.amount : -e.amount;
      return;
    }
    auto* a = c.account(number);
    (debit ? a->debit_total : a->credit_total) += e.amount;
    (debit ? a->debit_total_cur : a->credit_total_cur) += debit ? e.debit_side_amount : e.credit_side_amount;
    // Account month figures are narrowed to float here, as the record stores them.
    a->monthly_movement[records::date_month(e.entry_date) - 1] += static_cast<float>(debit ? e.amount : -e.amount);
    ++a->movement_count;
  };
  for (const auto& e : c.entries) {
    post(e.debit_account, e, true);
    post(e.credit_account, e, false);
  }
  return c;
}

TEST(Invariants, AConsistentCompanyHasNoFindings) {
  const CompanyFixture c = consistent_company();
  EXPECT_EQ(test_support::invariant_report(c), "");
  // The company's own baseline has zero offsets, so this report stays empty too.
  EXPECT_EQ(test_support::invariant_report(c, test_support::baseline_of(c)), "");
}

TEST(Invariants, EachFaultIsReportedInWords) {
  struct Case {
    const char* name;
    std::function<void(CompanyFixture&)> damage;
    std::string finding;  // a part of the one line expected
  };
  // Each case damages a fresh company and looks for one line in the report. Account 1000 has
  // debits 100 + 15 + 60 = 175, so adding 0.01 reads 175.010000 against 175.000000.
  const std::vector<Case> cases = {
      {"a total", [](CompanyFixture& c) { c.account(1000)->debit_total += 0.01; },
       "account 1000 debit_total is 175.010000, the journal gives 175.000000"},
      {"a currency total", [](CompanyFixture& c) { c.account(3200)->credit_total_cur = 0; },
       "account 3200 credit_total_cur is 0.000000"},
      {"a month figure", [](CompanyFixture& c) { c.account(1100)->monthly_movement[1] = 0; },
       "account 1100 month 2 is 0.000000, the journal gives 40.000000"},
      {"a movement count", [](CompanyFixture& c) { c.account(1000)->movement_count = 3; },
       "account 1000 movement_count is 3, the journal gives 4"},
      {"a chain end", [](CompanyFixture& c) { c.account(3200)->last_entry = 1; },
       "account 3200 last_entry is 1, the journal gives 4"},
      {"a link", [](CompanyFixture& c) { c.entries[1].next_credit = 0; },
       "entry 2 next_credit (chain of account 1000) is 0, the journal gives 3"},
      {"a link on an empty side", [](CompanyFixture& c) { c.entries[2].prev_credit = 2; },
       "entry 3 has links 2/0 on its empty credit side"},
      {"the suspense balance", [](CompanyFixture& c) { c.account_header.suspense_totals.credit_total = 0; },
       "suspense debit_total - credit_total is 0.000000, the journal gives -15.000000"},
      {"balanced suspense totals left standing",
       [](CompanyFixture& c) {
         // A fifth entry with an empty debit side and 15 on 1100's credit, posted fully so that
         // only the suspense totals are off: debit 15 against entry 3's credit 15 balances without
         // being 0.
         c.add_entry(records::pack_date(7, 3, 2024), 0, 1100, 15, "five");
         c.account(1100)->credit_total += 15;
         c.account(1100)->monthly_movement[2] -= 15;
         c.account(1100)->movement_count += 1;
         c.account(1100)->last_entry = 5;
         // Entry 2 was the last to name 1100, so the new entry hangs after it in 1100's chain.
         c.entries[1].next_debit = 5;
         c.entries[4].prev_credit = 2;
         c.account_header.suspense_totals.debit_total += 15;
         c.account_header.monthly_movement[2] += 15;
       },
       "suspense totals balance but are not all 0"},
      {"equal accounts", [](CompanyFixture& c) { c.entries[3].credit_account = 1000; },
       "entry 4: debit and credit account are both 1000"},
      {"an account missing from the chart", [](CompanyFixture& c) { c.entries[0].debit_account = 1999; },
       "account 1999 of entry 1 is not in the chart"},
  };
  // The report is searched as a whole, so further findings from the same damage do not fail a
  // case.
  for (const auto& c : cases) {
    CompanyFixture company = consistent_company();
    c.damage(company);
    const std::string report = test_support::invariant_report(company);
    EXPECT_NE(report.find(c.finding), std::string::npos) << c.name << ":\n" << report;
  }
}

TEST(Invariants, TheBaselineCarriesWhatTheJournalDoesNotExplain) {
  CompanyFixture c = consistent_company();
  // These figures have no journal entries behind them, so the check without a baseline reports
  // them.
  c.account(1100)->debit_total += 500;  // an opening balance
  c.account(1100)->monthly_movement[0] += 500;
  c.account(1100)->movement_count += 1;
  EXPECT_NE(test_support::invariant_report(c), "");
  const auto baseline = test_support::baseline_of(c);
  EXPECT_EQ(test_support::invariant_report(c, baseline), "");
  // A posting made afterwards is checked against the baseline.
  c.add_entry(records::pack_date(8, 3, 2024), 1100, 3200, 5, "five");
  c.link_chains();
  // Only account 1100 receives the new posting; 3200 is left as it was.
  c.account(1100)->debit_total += 5;
  c.account(1100)->debit_total_cur += 5;
  c.account(1100)->monthly_movement[2] += 5;
  c.account(1100)->movement_count += 1;
  // For 3200, 100 + 60 = 160 stands against 165, month 3 holds -60 against -65, and the count is 2
  // against 3; lines follow the order of the checks.
  EXPECT_EQ(test_support::invariant_report(c, baseline),
            "account 3200 credit_total is 160.000000, the journal gives 165.000000\n"
            "account 3200 credit_total_cur is 160.000000, the journal gives 165.000000\n"
            "account 3200 month 3 is -60.000000, the journal gives -65.000000\n"
            "account 3200 movement_count is 2, the journal gives 3\n");
}

TEST(Invariants, TheRebuildsSuspenseChainCanBeChecked) {
  CompanyFixture c = consistent_company();
  test_support::InvariantOptions linked;
  linked.suspense_chain = test_support::SuspenseChain::linked;
  // In linked mode, the header ends of 0 disagree with the one-sided chain, which holds only entry
  // 3.
  EXPECT_NE(test_support::invariant_report(c, {}, linked).find("the suspense record"), std::string::npos);
  // Entry 3 is the only one-sided entry, so it is both ends; its empty-side links are already 0,
  // as a one-entry chain needs.
  c.account_header.first_entry = 3;
  c.account_header.last_entry = 3;
  EXPECT_EQ(test_support::invariant_report(c, {}, linked), "");
}

}  // namespace
