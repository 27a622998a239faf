// Posting one side of a journal entry to an account record: the side's
// home and currency totals, the month figure, the settling of the suspense
// record, the last date, the chain's first and last entry and the movement
// count; and resetting an account's movements before its entries are
// posted again. Every program that books entries into account records does
// it here; where the programs differ, the difference is a named option of
// PostingRules or ResetRules, and each program's rules are listed below
// side by side.
// The routines work on records in memory: reading and writing them is the
// caller's business. They are inline because the rebuild runs them twice
// for every entry of the journal.
#pragma once
#include <cstdint>

#include "records/account_record.h"
#include "records/booked_amount.h"
#include "records/journal_record.h"
#include "records/packed_date.h"

namespace records {

// The largest movement_count: the 16-bit count stops here instead of
// wrapping to a negative number.
constexpr std::int16_t kMaxMovementCount = 32767;

// movement_count + 1, held at kMaxMovementCount.
inline void count_movement(std::int16_t& movement_count) {
  if (movement_count < kMaxMovementCount) ++movement_count;
}

// Adds amount (single precision, as the figures are stored) to the month
// figure of date, month 1 being figure 0. A date whose month is not 1 to 12
// (no date, or a damaged one) has no month figure and changes nothing.
inline void add_month_movement(float (&monthly_movement)[12], PackedDate date, double amount) {
  const int month = date_month(date);
  if (month < 1 || month > 12) return;
  float& figure = monthly_movement[month - 1];
  figure = static_cast<float>(figure + amount);
}

// Which record a side is posted to: an account, or the suspense record
// (record 0 of the accounts file, the header), which takes the empty side
// of a one-sided entry. The suspense record never counts movements: its
// movement_count word is the header's account_count.
enum class PostedTo : std::uint8_t { account, suspense_record };

// The record of account slot `slot`: slot 0 is the suspense record.
constexpr PostedTo posted_to_slot(int slot) { return slot == 0 ? PostedTo::suspense_record : PostedTo::account; }

// Whether a part of the record is cleared when its movements are reset.
enum class Reset : std::uint8_t { cleared, kept };

// What resetting an account's movements clears besides the chain ends, the
// spare numbers and the movement count, which it always clears.
struct ResetRules {
  Reset totals;         // the home and currency debit and credit totals
  Reset last_dates;     // last_debit_date and last_credit_date
  Reset month_figures;  // monthly_movement
};

// The rebuild of totals and chains from the journal: everything its
// posting works out again. The last dates stay, so that an account without
// entries keeps its own.
inline constexpr ResetRules kRebuildReset{Reset::cleared, Reset::kept, Reset::cleared};

// The chart-of-accounts program's zeroing of the totals: the month figures
// and last dates stay.
inline constexpr ResetRules kZeroTotalsReset{Reset::cleared, Reset::kept, Reset::kept};

// The closing, as an account starts the new year: the totals stay, since
// the balance carried forward is worked out from them; the dates and month
// figures start again.
inline constexpr ResetRules kCarryForwardReset{Reset::kept, Reset::cleared, Reset::cleared};

// Resets the movements of `record` under these rules. The suspense record
// keeps its movement_count word, which is the header's account_count.
inline void reset_movements(AccountRecord& record, PostedTo to, const ResetRules& rules) {
  if (rules.totals == Reset::cleared) {
    record.debit_total = record.credit_total = 0;
    record.debit_total_cur = record.credit_total_cur = 0;
  }
  if (rules.last_dates == Reset::cleared) record.last_debit_date = record.last_credit_date = 0;
  if (rules.month_figures == Reset::cleared)
    for (float& figure : record.monthly_movement) figure = 0.0f;
  record.spare_numbers[0] = record.spare_numbers[1] = 0;
  record.first_entry = record.last_entry = 0;
  if (to == PostedTo::account) record.movement_count = 0;
}

// When an account's movement_count grows by one.
enum class MovementCount : std::uint8_t {
  every_entry,      // for every entry posted
  all_amounts_set,  // only when amount and both side amounts are non-zero
};

// Whether the side's last date (last_debit_date or last_credit_date)
// becomes the entry's date.
enum class LastDate : std::uint8_t { entry_date, kept };

// Whether the chain's last entry moves to the posted entry. In either case
// first_entry becomes the entry number when it was 0.
enum class ChainEnd : std::uint8_t { moved, kept };

// What the suspense record keeps besides its totals and month figures.
enum class SuspenseChain : std::uint8_t {
  none,                     // no dates and no chain ends: the one-sided entries are not chained
  chained_like_an_account,  // last dates and chain ends as an account keeps them
};

// Whether the entry's amounts go into the record's four totals.
enum class Totals : std::uint8_t {
  booked,              // into the totals of accounts and of the suspense record
  booked_in_accounts,  // into an account's totals; the suspense record's stay as carried forward
  carried_forward,     // left as they are: they hold the balances carried from the year before
};

struct PostingRules {
  MovementCount movement_count;
  LastDate last_date;
  ChainEnd chain_end;
  SuspenseChain suspense_chain;
  Totals totals;
};

// The journal program while it posts new entries (its posting loop, menu
// item 1), and when it deletes the last entry. The suspense record keeps
// no chain; a currency entry with a side amount of 0 counts no movement.
inline constexpr PostingRules kPostingLoopRules{MovementCount::all_amounts_set, LastDate::entry_date,
                                                ChainEnd::moved, SuspenseChain::none, Totals::booked};

// The journal program outside its posting loop (the correction of an
// entry): totals, month figures and movement count only, and first_entry
// when it was 0; the dates and the chain's last entry stay.
inline constexpr PostingRules kCorrectionRules{MovementCount::all_amounts_set, LastDate::kept, ChainEnd::kept,
                                               SuspenseChain::none, Totals::booked};

// The rebuild of totals and chains from the journal: every entry counts,
// and the one-sided entries are chained through the suspense record.
inline constexpr PostingRules kRebuildRules{MovementCount::every_entry, LastDate::entry_date, ChainEnd::moved,
                                            SuspenseChain::chained_like_an_account, Totals::booked};

// The closing's opening entries of the new year: the account's totals
// already hold the balance that the entry states, and the suspense
// record's are those of the old header; the entry starts the account's
// chain and counts, the last dates stay 0.
inline constexpr PostingRules kOpeningEntryRules{MovementCount::every_entry, LastDate::kept, ChainEnd::moved,
                                                 SuspenseChain::none, Totals::carried_forward};

// The closing's result entry: booked into the result account's totals,
// chained and counted like the opening entries; the suspense record's
// totals stay those of the old header.
inline constexpr PostingRules kResultEntryRules{MovementCount::every_entry, LastDate::kept, ChainEnd::moved,
                                                SuspenseChain::none, Totals::booked_in_accounts};

namespace posting_detail {

inline bool all_amounts_set(const JournalRecord& entry) {
  return entry.amount != 0 && entry.debit_side_amount != 0 && entry.credit_side_amount != 0;
}

inline bool books_totals(PostedTo to, const PostingRules& rules) {
  return rules.totals == Totals::booked || (rules.totals == Totals::booked_in_accounts && to == PostedTo::account);
}

// The side's home and currency totals and the month figure of the entry's
// month, changed by the entry's amounts: sign +1 posts, -1 takes back. A
// total is a sum of amounts, kept in whole cents as each amount is added
// (records/booked_amount.h), so that it is what the entries shown add up
// to, whatever program posts them and in whatever order. A debit adds to
// the month figure, a credit subtracts. The suspense record's four totals
// become 0 as soon as its debit and credit totals are the same.
inline void book_amounts(AccountRecord& record, PostedTo to, const JournalRecord& entry, int side, double sign,
                         const PostingRules& rules) {
  if (books_totals(to, rules)) {
    if (side == 0) {
      record.debit_total = whole_cents(record.debit_total + sign * entry.amount);
      record.debit_total_cur = whole_cents(record.debit_total_cur + sign * entry.debit_side_amount);
    } else {
      record.credit_total = whole_cents(record.credit_total + sign * entry.amount);
      record.credit_total_cur = whole_cents(record.credit_total_cur + sign * entry.credit_side_amount);
    }
    if (to == PostedTo::suspense_record && same_amount(record.debit_total, record.credit_total)) {
      record.debit_total = record.credit_total = 0;
      record.debit_total_cur = record.credit_total_cur = 0;
    }
  }
  add_month_movement(record.monthly_movement, entry.entry_date, (side == 0 ? sign : -sign) * entry.amount);
}

// Whether the record keeps dates and chain ends under these rules.
inline bool keeps_chain(PostedTo to, const PostingRules& rules) {
  return to == PostedTo::account || rules.suspense_chain == SuspenseChain::chained_like_an_account;
}

inline bool counts(PostedTo to, const JournalRecord& entry, const PostingRules& rules) {
  return to == PostedTo::account && (rules.movement_count == MovementCount::every_entry || all_amounts_set(entry));
}

inline void set_last_date(AccountRecord& record, const JournalRecord& entry, int side, const PostingRules& rules) {
  if (rules.last_date != LastDate::entry_date) return;
  (side == 0 ? record.last_debit_date : record.last_credit_date) = entry.entry_date;
}

}  // namespace posting_detail

// Posts side `side` (0 debit, 1 credit) of `entry`, whose number is
// entry_number, to `record`. Returns the chain's last entry before the
// posting, which becomes the entry's previous link on this side (0 when
// the chain was empty, and always for a suspense record without a chain).
inline std::int32_t post_side(AccountRecord& record, PostedTo to, const JournalRecord& entry, int side,
                              std::int32_t entry_number, const PostingRules& rules) {
  using namespace posting_detail;
  book_amounts(record, to, entry, side, +1.0, rules);
  if (!keeps_chain(to, rules)) return 0;
  const std::int32_t previous_last = record.last_entry;
  set_last_date(record, entry, side, rules);
  if (rules.chain_end == ChainEnd::moved) record.last_entry = entry_number;
  if (record.first_entry == 0) record.first_entry = entry_number;
  if (counts(to, entry, rules)) count_movement(record.movement_count);
  return previous_last;
}

// Takes side `side` of `entry` (number entry_number) out of `record` again,
// the mirror image of post_side: the chain's last entry goes back to
// previous_last (the entry's previous link on this side), and a chain that
// began with this entry is emptied. Under rules that move the last date,
// it becomes the entry's date (the date before the entry is not known).
inline void take_back_side(AccountRecord& record, PostedTo to, const JournalRecord& entry, int side,
                           std::int32_t entry_number, std::int32_t previous_last, const PostingRules& rules) {
  using namespace posting_detail;
  book_amounts(record, to, entry, side, -1.0, rules);
  if (!keeps_chain(to, rules)) return;
  set_last_date(record, entry, side, rules);
  if (rules.chain_end == ChainEnd::moved) record.last_entry = previous_last;
  if (record.first_entry == entry_number) record.first_entry = record.last_entry = 0;
  if (counts(to, entry, rules)) --record.movement_count;
}

// True when posting side `side` of `entry` to `record` under these rules
// leaves every total the record keeps within what a record keeps to the
// cent (records/booked_amount.h). A posting that would pass it is refused
// before anything is written: the totals would no longer add up to the
// cent.
inline bool side_keeps_totals(const AccountRecord& record, PostedTo to, const JournalRecord& entry, int side,
                              const PostingRules& rules) {
  if (!posting_detail::books_totals(to, rules)) return true;
  const double total = side == 0 ? record.debit_total : record.credit_total;
  const double currency_total = side == 0 ? record.debit_total_cur : record.credit_total_cur;
  const double side_amount = side == 0 ? entry.debit_side_amount : entry.credit_side_amount;
  return is_bookable_total(total + entry.amount) && is_bookable_total(currency_total + side_amount);
}

}  // namespace records
