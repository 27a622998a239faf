/*
 * Checks that a company's account records agree with its journal, and builds the baseline that
 * lets them differ by fixed amounts. sum_journal walks entries 1 to the clamped last index once.
 * It gathers, per account number and for the empty side, the totals, month figures, weights,
 * movement count and the ordered entry numbers; both Checker::run and baseline_of start from these
 * sums. Checker compares each chart record and the suspense header with baseline plus sums,
 * appending one readable line per difference to problems_, which run returns. baseline_of stores
 * stored values minus the sums, so an unchanged company checked against its own baseline shows no
 * total or month difference.
 */
#include "support/invariants.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "records/packed_date.h"

namespace test_support {
namespace {

// The chart size to check is account_count when set, else the record count, clamped to the records
// held: account_count 5 with 3 records gives 3, and -2 gives 0, so the slot loops never index past
// the vector.
int account_count_of(const CompanyFixture& company) {
  const int count = company.account_count.value_or(static_cast<int>(company.accounts.size()));
  return std::max(0, std::min(count, static_cast<int>(company.accounts.size())));
}

// Unlike account_count_of, this is not clamped: Checker::run reports an out-of-range value, and
// sum_journal clamps it itself.
int last_index_of(const CompanyFixture& company) {
  return company.last_index.value_or(static_cast<int>(company.entries.size()));
}

// Entries are numbered from 1, as the chains number them, so n must lie in 1 to entries.size().
const records::JournalRecord& entry_at(const CompanyFixture& company, int n) {
  return company.entries[static_cast<std::size_t>(n - 1)];
}

// The sums over the journal entries that name one account (or the empty
// side, for the suspense record).
struct Sums {
  // Plain totals add amount; the _cur totals add the side's own amount, debit_side_amount or
  // credit_side_amount.
  double debit_total = 0, credit_total = 0, debit_total_cur = 0, credit_total_cur = 0;
  std::array<double, 12> months{};
  std::array<double, 12> month_weight{};  // sum of |amount| per month
  double weight = 0;                      // sum of |amounts|
  // Counts only entries whose amount and both side amounts are non-zero; a zero on either side
  // leaves the count unchanged.
  int movement_count = 0;
  std::vector<std::int32_t> chain;  // entry numbers in record order
};

// Adds one side of an entry to the sums it names. Month figures count a debit as plus and a credit
// as minus, so an account debited 100 and credited 40 in one month ends at 60 for that month.
void add_side(Sums& sums, const records::JournalRecord& e, int n, bool debit_side) {
  if (debit_side) {
    sums.debit_total += e.amount;
    sums.debit_total_cur += e.debit_side_amount;
  } else {
    sums.credit_total += e.amount;
    sums.credit_total_cur += e.credit_side_amount;
  }
  // The weight also takes the side's currency amount, which widens total_tolerance for accounts
  // with large figures of either kind.
  sums.weight += std::fabs(e.amount) + std::fabs(debit_side ? e.debit_side_amount : e.credit_side_amount);
  const int month = records::date_month(e.entry_date);
  // An entry whose date gives a month outside 1 to 12 still counts in the totals, the movement
  // count and the chain, but in no month.
  if (month >= 1 && month <= 12) {
    sums.months[static_cast<std::size_t>(month - 1)] += debit_side ? e.amount : -e.amount;
    sums.month_weight[static_cast<std::size_t>(month - 1)] += std::fabs(e.amount);
  }
  if (e.amount != 0 && e.debit_side_amount != 0 && e.credit_side_amount != 0) ++sums.movement_count;
  // The chain holds every entry naming this side in entry order, which is the order check_chain
  // expects the links to follow.
  sums.chain.push_back(n);
}

struct JournalSums {
  std::map<std::int32_t, Sums> accounts;
  Sums suspense;
};

// Account 0 is the empty side and goes to the suspense sums. With problems given, an entry with
// equal accounts is reported (two empty sides read "both 0"). Either way such an entry is added on
// the debit side only, so its account is not counted twice.
JournalSums sum_journal(const CompanyFixture& company, std::vector<std::string>* problems) {
  JournalSums out;
  // A last_index past the file is cut to the entries held, and a negative one sums nothing; run
  // reports both cases.
  const int last = std::min(last_index_of(company), static_cast<int>(company.entries.size()));
  for (int n = 1; n <= last; ++n) {
    const records::JournalRecord& e = entry_at(company, n);
    if (problems && e.debit_account == e.credit_account) {
      std::ostringstream line;
      line << "entry " << n << ": debit and credit account are both " << e.debit_account;
      problems->push_back(line.str());
    }
    // operator[] creates an account's Sums on first sight, so every number named by an entry is in
    // the map with a non-empty chain.
    add_side(e.debit_account == 0 ? out.suspense : out.accounts[e.debit_account], e, n, true);
    if (e.credit_account != e.debit_account)
      add_side(e.credit_account == 0 ? out.suspense : out.accounts[e.credit_account], e, n, false);
  }
  return out;
}

// Six decimals, so a one-cent difference reads 175.010000 against 175.000000.
std::string amount_text(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", v);
  return text;
}

// Holds references to its three arguments, which must outlive it; every run call appends to the
// same problems_.
class Checker {
 public:
  Checker(const CompanyFixture& company, const InvariantBaseline& baseline, const InvariantOptions& options)
      : company_(company), baseline_(baseline), options_(options) {}

  std::vector<std::string> run() {
    const int last = last_index_of(company_);
    // Reported but not fatal: the sums below use the clamped index.
    if (last < 0 || last > static_cast<int>(company_.entries.size())) {
      std::ostringstream line;
      line << "journal header: last_index " << last << " but the file holds " << company_.entries.size()
           << " entries";
      problems_.push_back(line.str());
    }
    const JournalSums sums = sum_journal(company_, &problems_);
    std::map<std::int32_t, int> slots;
    // Slots are 1-based, and slots maps each account number to the first slot holding it.
    for (int slot = 1; slot <= account_count_of(company_); ++slot) {
      const records::AccountRecord& account = company_.accounts[static_cast<std::size_t>(slot - 1)];
      // A repeated number is reported against its first slot, and its record is skipped, so only
      // the first record of a number is compared with the journal.
      if (!slots.emplace(account.account_number, slot).second) {
        std::ostringstream line;
        line << "account " << account.account_number << " stands in records " << slots[account.account_number]
             << " and " << slot;
        problems_.push_back(line.str());
        continue;
      }
      const auto found = sums.accounts.find(account.account_number);
      // An account no entry names is checked against empty sums: its values must equal its offset
      // alone, and its chain ends must be 0.
      check_account(account, found == sums.accounts.end() ? Sums{} : found->second);
    }
    for (const auto& [number, account_sums] : sums.accounts) {
      // Journal accounts absent from the chart are named with the first entry using them; their
      // chain is never empty because add_side pushes on every call.
      if (slots.count(number)) continue;
      std::ostringstream line;
      line << "account " << number << " of entry " << account_sums.chain.front() << " is not in the chart";
      problems_.push_back(line.str());
    }
    check_suspense(sums.suspense);
    return problems_;
  }

 private:
  void expect_amount(const std::string& what, double actual, double expected, double tolerance) {
    // A value passes only when it is finite and within tolerance of the expected one; otherwise
    // one line names both values.
    if (std::isfinite(actual) && std::fabs(actual - expected) <= tolerance) return;
    problems_.push_back(what + " is " + amount_text(actual) + ", the journal gives " + amount_text(expected));
  }

  void expect_number(const std::string& what, long actual, long expected) {
    if (actual == expected) return;
    problems_.push_back(what + " is " + std::to_string(actual) + ", the journal gives " + std::to_string(expected));
  }

  // The tolerance is 1e-9 of one plus the weight and the offset: weight 200 with offset 0 allows
  // 2.01e-7.
  double total_tolerance(double weight, double offset) const { return 1e-9 * (1 + weight + std::fabs(offset)); }

  void check_months(const std::string& who, const float* figures, const std::array<double, 12>& expected_sums,
                    const std::array<double, 12>& offsets, const std::array<double, 12>& weights) {
    for (std::size_t m = 0; m < 12; ++m) {
      const double expected = offsets[m] + expected_sums[m];
      // The tolerance is half a cent plus the relative part: month weight 100, offset 0 and the
      // default 4e-6 give 0.0054. Lines number months 1 to 12.
      const double tolerance = 0.005 + options_.month_relative_tolerance * (weights[m] + std::fabs(offsets[m]));
      expect_amount(who + " month " + std::to_string(m + 1), figures[m], expected, tolerance);
    }
  }

  // An account without a baseline entry keeps the all-zero AccountOffset, so its values must equal
  // the journal sums exactly (within tolerance).
  void check_account(const records::AccountRecord& account, const Sums& sums) {
    const std::string who = "account " + std::to_string(account.account_number);
    AccountOffset offset;
    if (const auto it = baseline_.accounts.find(account.account_number); it != baseline_.accounts.end())
      offset = it->second;
    expect_amount(who + " debit_total", account.debit_total, offset.debit_total + sums.debit_total,
                  total_tolerance(sums.weight, offset.debit_total));
    expect_amount(who + " credit_total", account.credit_total, offset.credit_total + sums.credit_total,
                  total_tolerance(sums.weight, offset.credit_total));
    expect_amount(who + " debit_total_cur", account.debit_total_cur, offset.debit_total_cur + sums.debit_total_cur,
                  total_tolerance(sums.weight, offset.debit_total_cur));
    expect_amount(who + " credit_total_cur", account.credit_total_cur,
                  offset.credit_total_cur + sums.credit_total_cur, total_tolerance(sums.weight, offset.credit_total_cur));
    check_months(who, account.monthly_movement, sums.months, offset.monthly_movement, sums.month_weight);
    // The expected count is narrowed to std::int16_t before the comparison, so a sum above 32767
    // wraps first.
    expect_number(who + " movement_count", account.movement_count,
                  static_cast<std::int16_t>(offset.movement_count + sums.movement_count));
    check_chain(who, account.account_number, account.first_entry, account.last_entry, sums.chain);
  }

  // The links of the side on which `account` stands in entry n.
  void check_chain(const std::string& who, std::int32_t account, std::int32_t first, std::int32_t last,
                   const std::vector<std::int32_t>& chain) {
    // An account with no entries must have both ends 0; otherwise the ends are the first and last
    // entry that name it.
    expect_number(who + " first_entry", first, chain.empty() ? 0 : chain.front());
    expect_number(who + " last_entry", last, chain.empty() ? 0 : chain.back());
    for (std::size_t i = 0; i < chain.size(); ++i) {
      const records::JournalRecord& e = entry_at(company_, chain[i]);
      // The side checked is the one whose account matches; for the suspense record, account 0
      // picks the empty side.
      const bool debit_side = e.debit_account == account;
      const std::string side = debit_side ? "debit" : "credit";
      const std::string where = "entry " + std::to_string(chain[i]) + " ";
      // Each link must point to its neighbour in the chain, with 0 at both ends: chain 1,2,3,4
      // wants entry 2 to hold prev 1 and next 3.
      expect_number(where + "prev_" + side + " (chain of " + who + ")", debit_side ? e.prev_debit : e.prev_credit,
                    i == 0 ? 0 : chain[i - 1]);
      expect_number(where + "next_" + side + " (chain of " + who + ")", debit_side ? e.next_debit : e.next_credit,
                    i + 1 == chain.size() ? 0 : chain[i + 1]);
    }
  }

  // Header totals are compared only as debit minus credit, because they are set to 0 whenever they
  // balance. In the test company, entry 3's 15 on the empty credit side gives 0 - 15 = -15.
  void check_suspense(const Sums& sums) {
    const records::AccountFileHeader& header = company_.account_header;
    const auto& totals = header.suspense_totals;
    const double expected = baseline_.suspense_balance + sums.debit_total - sums.credit_total;
    expect_amount("suspense debit_total - credit_total", totals.debit_total - totals.credit_total, expected,
                  total_tolerance(sums.weight, baseline_.suspense_balance));
    // Balanced totals are accepted only when all four are 0, the currency totals included.
    if (totals.debit_total == totals.credit_total &&
        (totals.debit_total != 0 || totals.debit_total_cur != 0 || totals.credit_total_cur != 0))
      problems_.push_back("suspense totals balance but are not all 0");
    check_months("suspense", header.monthly_movement, sums.months, baseline_.suspense_months, sums.month_weight);
    // In linked mode, the header ends and the empty-side links must form a chain like an
    // account's, and nothing else is checked.
    if (options_.suspense_chain == SuspenseChain::linked) {
      check_chain("the suspense record", 0, header.first_entry, header.last_entry, sums.chain);
      return;
    }
    // In left_alone mode, the header ends must stay as the baseline recorded them, and each
    // one-sided entry must have 0 for both links on its empty side.
    expect_number("suspense first_entry", header.first_entry, baseline_.suspense_first_entry);
    expect_number("suspense last_entry", header.last_entry, baseline_.suspense_last_entry);
    for (std::int32_t n : sums.chain) {
      const records::JournalRecord& e = entry_at(company_, n);
      const bool debit_empty = e.debit_account == 0;
      const long prev = debit_empty ? e.prev_debit : e.prev_credit;
      const long next = debit_empty ? e.next_debit : e.next_credit;
      if (prev != 0 || next != 0)
        problems_.push_back("entry " + std::to_string(n) + " has links " + std::to_string(prev) + "/" +
                            std::to_string(next) + " on its empty " + (debit_empty ? "debit" : "credit") + " side");
    }
  }

  const CompanyFixture& company_;
  const InvariantBaseline& baseline_;
  const InvariantOptions& options_;
  std::vector<std::string> problems_;
};

}  // namespace

// Each chart record gets its stored values minus its journal sums, months included; a repeated
// account number keeps the offsets of its last slot. Account chain ends are not part of the
// baseline, so they are always checked against the journal.
InvariantBaseline baseline_of(const CompanyFixture& company) {
  InvariantBaseline baseline;
  const JournalSums sums = sum_journal(company, nullptr);
  for (int slot = 1; slot <= account_count_of(company); ++slot) {
    const records::AccountRecord& account = company.accounts[static_cast<std::size_t>(slot - 1)];
    Sums s;
    if (const auto it = sums.accounts.find(account.account_number); it != sums.accounts.end()) s = it->second;
    AccountOffset& offset = baseline.accounts[account.account_number];
    offset.debit_total = account.debit_total - s.debit_total;
    offset.credit_total = account.credit_total - s.credit_total;
    offset.debit_total_cur = account.debit_total_cur - s.debit_total_cur;
    offset.credit_total_cur = account.credit_total_cur - s.credit_total_cur;
    for (std::size_t m = 0; m < 12; ++m) offset.monthly_movement[m] = account.monthly_movement[m] - s.months[m];
    offset.movement_count = account.movement_count - s.movement_count;
  }
  const records::AccountFileHeader& header = company.account_header;
  // Only the difference is kept, matching how check_suspense compares the totals.
  baseline.suspense_balance = header.suspense_totals.debit_total - header.suspense_totals.credit_total -
                              (sums.suspense.debit_total - sums.suspense.credit_total);
  for (std::size_t m = 0; m < 12; ++m)
    baseline.suspense_months[m] = header.monthly_movement[m] - sums.suspense.months[m];
  // The ends are copied as they stand, for the left_alone check.
  baseline.suspense_first_entry = header.first_entry;
  baseline.suspense_last_entry = header.last_entry;
  return baseline;
}

std::vector<std::string> check_invariants(const CompanyFixture& company, const InvariantBaseline& baseline,
                                          const InvariantOptions& options) {
  // A fresh Checker per call, so findings never carry over from one check into the next.
  return Checker(company, baseline, options).run();
}

std::string invariant_report(const CompanyFixture& company, const InvariantBaseline& baseline,
                             const InvariantOptions& options) {
  std::string out;
  // Every line ends in a newline, so the report is empty exactly when check_invariants returns no
  // lines.
  for (const auto& line : check_invariants(company, baseline, options)) out += line + "\n";
  return out;
}

}  // namespace test_support
