// What the journal list asks before it lists: the layout, the dates, the
// accounts and the other filters of the fourteen prompts, the rules that
// select an entry, and the figures a run adds up.
#pragma once
#include <string>

#include "records/journal_record.h"
#include "records/packed_date.h"

namespace journal {

// The layout letter and the two dates: kept from one run of the list to
// the next, for the whole run of the program.
struct JournalListMemory {
  int layout_letter = 0;
  records::PackedDate from_date = 0;
  records::PackedDate to_date = 0;
};
extern JournalListMemory journal_list_memory;

// One run's filter, as the prompts left it. A value of 0 (or an empty
// text, or a flag that is false) filters nothing.
struct JournalFilter {
  bool detailed = false;
  records::PackedDate from_date = 0;
  records::PackedDate to_date = 0;
  bool debit_given = false;
  long debit_account = 0;
  bool credit_given = false;
  long credit_account = 0;
  long document_number = 0;
  long analysis_code = 0;
  long vat_code = 0;
  std::string text;
  long currency = 0;
  bool amount_given = false;
  double amount = 0;
  int first_entry = 1;
  int last_entry = 0;
  // 0 none; 1 unsettled entries on the debit side of the open-item class;
  // 2 the same on the credit side.
  int side = 0;

  bool account_given() const { return debit_given || credit_given; }
};

// The figures of one run: the listed entries with their amounts and VAT,
// and the account sums, which cover every entry of the range and dates
// that matches the typed accounts, whatever the other filters say.
struct JournalListSums {
  int count = 0;
  double total_amount = 0;
  double total_vat = 0;
  double debit_sum = 0;
  double credit_sum = 0;
  double debit_currency_sum = 0;
  double credit_currency_sum = 0;
};

// The fourteen prompts on rows H-5 and H-4 (the layout letter and the
// dates are taken from and kept in journal_list_memory). False when the
// user left them: Esc at any prompt, Up or Left at the first.
[[nodiscard]] bool ask_journal_filter(JournalFilter& filter);

// The selection, in the order the list applies it.
bool passes_date(const JournalFilter& filter, const records::JournalRecord& entry);
bool passes_accounts(const JournalFilter& filter, const records::JournalRecord& entry);
// Document, analysis code, VAT code, currency, text, amount, open-item side.
bool passes_other_filters(const JournalFilter& filter, const records::JournalRecord& entry);

// An entry that passed the dates and the accounts: its amount goes to the
// debit-side sum when a debit account was typed, else to the credit-side
// sum, and its side amount to the side's currency sum when that side is
// in a foreign currency.
void add_account_sums(const JournalFilter& filter, const records::JournalRecord& entry, JournalListSums& sums);
// A listed entry: the count, the total amount and the total VAT.
void add_listed_entry(const records::JournalRecord& entry, JournalListSums& sums);

}  // namespace journal
