// Menu item 2: the export of the company lines, the accounts and the
// journal into an exchange file, with a choice of parts, an account
// prefix and journal filters. The export reads the company's files only.
#pragma once
#include <string>
#include <string_view>

#include "records/journal_record.h"

namespace convert {

// The journal filters of the export; a value of 0 (an empty text) sets no
// filter. first and last are the record range, both included.
struct JournalFilter {
  long date = 0;  // DDMMYYYY
  long account = 0;
  long document = 0;
  std::string text;
  long currency = 0;
  double amount = 0;
  long first = 1;
  long last = 0;
};

// True when the entry passes every filter that is set: the date, the
// account on either side, the document, the whole text (case counted),
// the currency, and the amount to the cent.
bool matches_filter(const JournalFilter& filter, const records::JournalRecord& entry);

// True when the account is exported with this prefix: an empty prefix
// takes every account, otherwise the number's decimal text must begin with
// it (prefix 4 takes 4, 40, 41 and 4000, not 14).
bool matches_prefix(long account_number, std::string_view prefix);

void export_text();

}  // namespace convert
