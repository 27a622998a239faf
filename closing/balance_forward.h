// The bookkeeping of the year-end closing, apart from files and screen:
// the year's result from the balance-sheet accounts, an account's closing
// balance carried into the new year, and the opening and result entries
// of the new journal.
#pragma once
#include <cstdint>
#include <string>

#include "records/account_index.h"
#include "records/account_record.h"
#include "records/company_record.h"
#include "records/journal_record.h"

namespace darvik {

// A total within this of zero counts as zero: no opening entry for it.
constexpr double kZeroAmount = 0.009;

// The debit and credit totals of the balance-sheet posting accounts (more
// than 3 digits, class in section 1 of the active row of the class map):
// SD and SC. SD > SC is a profit.
struct ResultSums {
  double debit = 0;   // SD
  double credit = 0;  // SC
  bool profit() const { return debit > credit; }
};

// True for a posting account (a number of more than 3 digits).
bool is_posting_account(std::int32_t account_number);

// True when the account's class lies in the profit-and-loss section of
// the active row of the company's class map.
bool in_profit_and_loss(const records::CompanyRecord& company, std::int32_t account_number);
bool in_balance_sheet(const records::CompanyRecord& company, std::int32_t account_number);

// SD and SC over the indexed accounts, each record read from the accounts
// file. A failure when a record cannot be read, also one past the end of
// the file (the index holds only records the file held): the year's
// result is then unknown, and sums must not be used.
console::IoResult balance_sheet_sums(console::RecordFile& accounts, const records::AccountIndex& index,
                                     const records::CompanyRecord& company, ResultSums& sums);

// The account as it starts the new year: dates, spare numbers, chain ends
// and movement count 0; the year's balance (debit minus credit, home and
// account currency, in whole cents) as the previous-year balance and as a
// one-sided total on the side where it stands; four zero totals for a profit-and-loss
// account. An account that will get no opening entry (a class or group
// header, or a balance within 0.009 of zero) starts with four zero totals
// too, so that its totals always equal the sum of its entries. The month
// figures start from zero: the new year's are those of its own journal
// (post_opening_entry), so that the rebuild finds them as they are. Every
// other field, the monthly reference figures included, is carried
// unchanged.
void carry_balance_forward(records::AccountRecord& account, bool profit_and_loss);

// True when a record keeps the carried-forward account's figures to the
// cent (records/booked_amount.h): its previous-year balances, home and
// account currency, and so the total that carries each.
bool keeps_new_year_figures(const records::AccountRecord& carried);

// The year's result as the result entry books it, in whole cents: SD - SC
// for a profit, SC - SD for a loss.
double result_amount(const ResultSums& sums);

// True when a record keeps the result to the cent, and the carried-forward
// result account's totals on the result's side once the result entry is
// booked into them.
bool keeps_result(const records::AccountRecord& carried, const ResultSums& sums);

// True when the carried-forward account gets an opening entry: a posting
// account with a debit or credit total above 0.009.
bool needs_opening_entry(const records::AccountRecord& account);

// The text of the new year's entries of an account: the first 18
// characters of its name followed by the suffix, cut to 31 characters.
std::string entry_text_for(const records::AccountRecord& account, const char* suffix);

// The opening entry of a carried-forward account, one-sided on the side of
// its total: date, account, amounts and currency; no links, document
// number 0, everything else 0.
records::JournalRecord opening_entry(const records::AccountRecord& account, records::PackedDate closing_date,
                                     const char* suffix);

// The entry of the year's result, one-sided on the result account: a
// profit (SD > SC) on its credit side, otherwise the loss SC - SD on its
// debit side. No links yet.
records::JournalRecord result_entry(const records::AccountRecord& account, records::PackedDate closing_date,
                                    const char* suffix, const ResultSums& sums);

// Posts the opening entry (number entry_number) of a carried-forward
// account: its month figure, the chain that the entry starts and its
// movement count; the totals already hold the balance. The empty side goes
// into the month figures of `suspense`, the suspense record of the new
// accounts file, whose totals stay those of the old header.
void post_opening_entry(records::AccountRecord& account, records::AccountRecord& suspense,
                        records::JournalRecord& entry, std::int32_t entry_number);

// Posts the result entry (number entry_number) into the result account:
// the totals of its side grow by the amount, and its month figure; the
// entry joins the end of the account's chain (first_entry when the chain
// was empty); the movement count grows by one. The empty side goes into
// the month figures of `suspense` as with the opening entries. Returns the
// entry that was the chain's last before (0 when none): its next link on
// the account's side must point to entry_number, as the result entry's
// previous link already does.
std::int32_t post_result_entry(records::AccountRecord& account, records::AccountRecord& suspense,
                               records::JournalRecord& entry, std::int32_t entry_number);

// Sets the next link of `entry` on the side where `account_number` stands
// to `next`.
void link_next(records::JournalRecord& entry, std::int32_t account_number, std::int32_t next);

}  // namespace darvik
