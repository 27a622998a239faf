/*
 * The year-end closing's bookkeeping, kept apart from screen and files except for
 * balance_sheet_sums, which reads every indexed account record. SD and SC from the balance-sheet
 * posting accounts give the year's result. carry_balance_forward turns each account's totals into
 * a one-sided new-year balance. opening_entry and result_entry build one-sided journal records
 * from the carried figures, and post_opening_entry and post_result_entry book them into the
 * account and the suspense record. The caller then uses link_next on the entry that
 * post_result_entry returns as last before the result entry, pointing it to that entry.
 */
#include "closing/balance_forward.h"

#include <cstdio>
#include <cstring>

#include "records/account_posting.h"
#include "records/booked_amount.h"
#include "records/record_file.h"
#include "records/text_slot.h"

namespace darvik {

namespace {

records::Section section_of(const records::CompanyRecord& company, std::int32_t account_number) {
  // Both section tests go through this one lookup of the account's class digit in the company's
  // class map.
  return records::section_of_class(company, records::account_class_digit(account_number));
}

void zero_totals(records::AccountRecord& account) {
  account.debit_total = 0;
  account.credit_total = 0;
  account.debit_total_cur = 0;
  account.credit_total_cur = 0;
}

// A one-sided entry of the new year posted: the account's side to the
// account, the empty side to the suspense record. The entry's previous
// link on the account's side becomes the chain's last entry before it,
// which is returned.
std::int32_t post_new_year_entry(records::AccountRecord& account, records::AccountRecord& suspense,
                                 records::JournalRecord& entry, std::int32_t entry_number,
                                 const records::PostingRules& rules) {
  // Side 0 is debit and side 1 is credit. An entry whose debit account is this account is posted
  // on the debit side, and any other entry on the credit side. The suspense record always takes
  // the opposite side, 1 - side.
  const int side = entry.debit_account == account.account_number ? 0 : 1;
  const std::int32_t previous =
      records::post_side(account, records::PostedTo::account, entry, side, entry_number, rules);
  records::post_side(suspense, records::PostedTo::suspense_record, entry, 1 - side, entry_number, rules);
  (side == 0 ? entry.prev_debit : entry.prev_credit) = previous;
  return previous;
}

}  // namespace

bool is_posting_account(std::int32_t account_number) {
  return records::account_level(account_number) == records::AccountLevel::posting_account;
}

bool in_profit_and_loss(const records::CompanyRecord& company, std::int32_t account_number) {
  return section_of(company, account_number) == records::Section::profit_and_loss;
}

bool in_balance_sheet(const records::CompanyRecord& company, std::int32_t account_number) {
  return section_of(company, account_number) == records::Section::balance_sheet;
}

console::IoResult balance_sheet_sums(console::RecordFile& accounts, const records::AccountIndex& index,
                                     const records::CompanyRecord& company, ResultSums& sums) {
  sums = ResultSums{};
  // Cell j is record j and cell 0 is skipped, so the loop reads records 1 to account_slot_count -
  // 1.
  for (int cell = 1; cell < index.account_slot_count; ++cell) {
    const std::int32_t number = index.cells[static_cast<std::size_t>(cell)].account_number;
    // Class and group headers (3 digits or fewer) and profit-and-loss accounts add nothing to the
    // sums.
    if (!is_posting_account(number) || !in_balance_sheet(company, number)) continue;
    records::AccountRecord account{};
    // The first failed read returns at once, leaving the sums only part filled.
    if (console::IoResult read = records::read_record(accounts, account, cell); !read) return read;
    sums.debit += account.debit_total;
    sums.credit += account.credit_total;
  }
  return {};
}

void carry_balance_forward(records::AccountRecord& account, bool profit_and_loss) {
  using records::whole_cents;
  records::reset_movements(account, records::PostedTo::account, records::kCarryForwardReset);
  // Differences of sums: booked in whole cents, as they are shown.
  account.previous_year_balance = whole_cents(account.debit_total - account.credit_total);
  account.previous_year_currency_balance = whole_cents(account.debit_total_cur - account.credit_total_cur);
  // For example, debit 1500.00 and credit 400.00 give a previous-year balance of 1100.00 and
  // totals of debit 1100.00 and credit 0. Debit 300 and credit 300 take the else branch and leave
  // both totals 0. The branch follows the home totals only, and the currency difference is taken
  // on that same side whatever its own sign.
  if (account.debit_total > account.credit_total) {
    account.debit_total = whole_cents(account.debit_total - account.credit_total);
    account.debit_total_cur = whole_cents(account.debit_total_cur - account.credit_total_cur);
    account.credit_total = 0;
    account.credit_total_cur = 0;
  } else {
    account.credit_total = whole_cents(account.credit_total - account.debit_total);
    account.credit_total_cur = whole_cents(account.credit_total_cur - account.debit_total_cur);
    account.debit_total = 0;
    account.debit_total_cur = 0;
  }
  // A profit-and-loss account always restarts at zero. A balance-sheet posting account keeps the
  // one-sided total that its opening entry will carry.
  if (profit_and_loss || !needs_opening_entry(account)) zero_totals(account);
}

bool keeps_new_year_figures(const records::AccountRecord& carried) {
  return records::is_bookable_amount(carried.previous_year_balance) &&
         records::is_bookable_amount(carried.previous_year_currency_balance);
}

double result_amount(const ResultSums& sums) {
  // For example, SD 5000 and SC 3200 give a profit of 1800. SD 3200 and SC 5000 give a loss of
  // 1800. Equal sums count as a loss of 0, since profit() needs SD > SC.
  return records::whole_cents(sums.profit() ? sums.debit - sums.credit : sums.credit - sums.debit);
}

bool keeps_result(const records::AccountRecord& carried, const ResultSums& sums) {
  const double result = result_amount(sums);
  // The result is tested on the side where result_entry books it: the credit side for a profit,
  // the debit side for a loss. The currency total is tested with the home amount added, because
  // result_entry books that same amount as the side amount.
  const double total = sums.profit() ? carried.credit_total : carried.debit_total;
  const double currency_total = sums.profit() ? carried.credit_total_cur : carried.debit_total_cur;
  return records::is_bookable_amount(result) && records::is_bookable_total(total + result) &&
         records::is_bookable_total(currency_total + result);
}

bool needs_opening_entry(const records::AccountRecord& account) {
  // Only the home totals are tested. An account whose home totals are both within 0.009 of zero
  // gets no entry, whatever its currency totals.
  return is_posting_account(account.account_number) &&
         (account.debit_total > kZeroAmount || account.credit_total > kZeroAmount);
}

std::string entry_text_for(const records::AccountRecord& account, const char* suffix) {
  // The name is cut to 18 characters before the suffix is added, and then the whole text is cut to
  // 31, so a long suffix is cut too.
  std::string text = records::slot_string(account.account_name).substr(0, 18) + suffix;
  if (text.size() > 31) text.resize(31);
  return text;
}

records::JournalRecord opening_entry(const records::AccountRecord& account, records::PackedDate closing_date,
                                     const char* suffix) {
  records::JournalRecord entry{};
  entry.entry_date = closing_date;
  static_cast<void>(records::set_slot_text(entry.entry_text, entry_text_for(account, suffix)));  // cut to fit
  // The side is chosen as in carry_balance_forward, which leaves one home total at 0. Equal totals
  // fall to the credit side.
  if (account.debit_total > account.credit_total) {
    entry.debit_account = account.account_number;
    entry.amount = account.debit_total;
    entry.debit_side_amount = account.debit_total_cur;
    entry.debit_currency = account.currency_index;
  } else {
    entry.credit_account = account.account_number;
    entry.amount = account.credit_total;
    entry.credit_side_amount = account.credit_total_cur;
    entry.credit_currency = account.currency_index;
  }
  return entry;
}

records::JournalRecord result_entry(const records::AccountRecord& account, records::PackedDate closing_date,
                                    const char* suffix, const ResultSums& sums) {
  records::JournalRecord entry{};
  entry.entry_date = closing_date;
  static_cast<void>(records::set_slot_text(entry.entry_text, entry_text_for(account, suffix)));  // cut to fit
  entry.amount = result_amount(sums);
  if (sums.profit()) {
    entry.credit_account = account.account_number;
    // The side amount equals the home amount: the result is booked in home figures whatever the
    // account's currency.
    entry.credit_side_amount = entry.amount;
    entry.credit_currency = account.currency_index;
  } else {
    entry.debit_account = account.account_number;
    entry.debit_side_amount = entry.amount;
    entry.debit_currency = account.currency_index;
  }
  return entry;
}

void post_opening_entry(records::AccountRecord& account, records::AccountRecord& suspense,
                        records::JournalRecord& entry, std::int32_t entry_number) {
  // The returned previous link is dropped here, because an opening entry starts its account's
  // chain.
  post_new_year_entry(account, suspense, entry, entry_number, records::kOpeningEntryRules);
}

std::int32_t post_result_entry(records::AccountRecord& account, records::AccountRecord& suspense,
                               records::JournalRecord& entry, std::int32_t entry_number) {
  return post_new_year_entry(account, suspense, entry, entry_number, records::kResultEntryRules);
}

void link_next(records::JournalRecord& entry, std::int32_t account_number, std::int32_t next) {
  // An entry with neither side on this account gets its credit-side next link set.
  if (entry.debit_account == account_number) {
    entry.next_debit = next;
  } else {
    entry.next_credit = next;
  }
}

}  // namespace darvik
