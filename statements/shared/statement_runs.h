// The two runs of the statement module.
//
// The account statement lists every journal entry of one account (or,
// for account 0, every entry with an empty side) in journal order, found by
// reading the whole journal, with filters on the date range and the VAT
// code, a running balance and optional currency amounts, on screen or
// printed.
//
// The ledger cards follow every account's own entry chain: one card per
// account that passes the number prefix, the category and the test that it
// has year totals, with an opening row for the entries before the period,
// the entries of the period, the card totals and a row for the entries
// after it. A chain that leads to an entry not naming the account is
// broken: the run stops and marks the journal header for a rebuild.
#pragma once

#include "records/account_chain.h"
#include "records/packed_date.h"

namespace statements {

// The modes of the two runs, on the screen or printed, numbered as the
// entries of the balance-sheet program's statements submenu (0-based).
enum class StatementMode : int {
  statement_on_screen = 0,
  statement_printed = 1,
  cards_on_screen = 3,
  cards_printed = 4,
};

// statement_printed prints; statement_on_screen shows on the screen.
void account_statement_by_scan(StatementMode mode);

// cards_printed prints; cards_on_screen shows on the screen.
void account_ledger_cards(StatementMode mode);

// Walks the chain of the account in the account-record buffer (number
// statement_account) and sums its entries dated before the from-date and
// after the to-date (0: open) into the before and after sums, noting the
// first entry dated on or after the from-date. The walk's result: broken
// on a broken chain or an entry that could not be read (the sums then
// cover the entries walked so far).
records::ChainWalkResult sum_chain_outside_period(records::PackedDate from_date, records::PackedDate to_date);

}  // namespace statements
