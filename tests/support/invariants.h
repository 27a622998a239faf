// The invariants that tie a company's account records to its journal,
// checked on the files as they stand (loaded into a CompanyFixture):
//  - every account's debit and credit totals, currency totals, month
//    figures and movement count equal the sums over the journal entries
//    that name it (entries 1 to last_index), plus what the account held
//    before those entries (the baseline);
//  - every account's entry chain runs through exactly its entries in
//    record order, with first_entry and last_entry at its ends;
//  - the suspense record (the accounts header) holds the difference of the
//    one-sided entries in its totals and their month figures, and its
//    chain is either left alone (the journal program's rule) or runs
//    through the one-sided entries (the rebuild's rule);
//  - no entry has equal accounts or two empty sides, and every account it
//    names is in the chart.
// Each difference is reported as one readable line.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/company_fixture.h"

namespace test_support {

// What an account held that its journal entries do not explain (opening
// balances, figures carried from elsewhere).
struct AccountOffset {
  double debit_total = 0;
  double credit_total = 0;
  double debit_total_cur = 0;
  double credit_total_cur = 0;
  std::array<double, 12> monthly_movement{};
  int movement_count = 0;
};

struct InvariantBaseline {
  // By account number; an account without an offset starts from zero.
  std::map<std::int32_t, AccountOffset> accounts;
  // The suspense record: its debit minus credit total and its month
  // figures count (its totals are set to 0 whenever they balance).
  double suspense_balance = 0;
  std::array<double, 12> suspense_months{};
  // The suspense chain's ends, which the journal program leaves alone.
  std::int32_t suspense_first_entry = 0;
  std::int32_t suspense_last_entry = 0;
};

enum class SuspenseChain {
  left_alone,  // the journal program: empty-side links 0, header ends unchanged
  linked,      // the rebuild: the one-sided entries chained like an account's
};

struct InvariantOptions {
  SuspenseChain suspense_chain = SuspenseChain::left_alone;
  // Month figures are single precision: a figure may differ from the exact
  // sum by this part of the sum of the amounts that made it (plus half a
  // cent).
  double month_relative_tolerance = 4e-6;
};

// The baseline of a company as it stands: each account's values less the
// sums over the company's own entries, the suspense balance and months
// less those of its one-sided entries, the suspense chain's ends. A
// company whose totals match its journal gives zero offsets.
InvariantBaseline baseline_of(const CompanyFixture& company);

// Every invariant that does not hold, one line each; empty when all hold.
std::vector<std::string> check_invariants(const CompanyFixture& company, const InvariantBaseline& baseline = {},
                                          const InvariantOptions& options = {});

// The same lines joined with newlines (for a test's failure message).
std::string invariant_report(const CompanyFixture& company, const InvariantBaseline& baseline = {},
                             const InvariantOptions& options = {});

}  // namespace test_support
