/*
 * Sends each stored line to its file. The company record is written in place at record 0, while
 * accounts and journal entries are appended by block writers and counted. Before one file is
 * written to, the other file's pending records are flushed.
 */
#include "convert/import_writers.h"

#include "records/company_record.h"
#include "records/record_file.h"
#include "ui/globals.h"

namespace convert {

ImportWriters::ImportWriters(ConvertProgram& p)
    : p_(p),
      accounts_(p.files.accounts, records::kAccountRecordSize, records::kScanBlockRecords),
      journal_(p.files.journal, records::kJournalRecordSize, records::kScanBlockRecords) {}

console::IoResult ImportWriters::flush() {
  console::IoResult accounts = accounts_.flush();
  if (!accounts) return accounts;
  return journal_.flush();
}

console::IoResult ImportWriters::write_line(ExchangeKind kind) {
  switch (kind) {
    case ExchangeKind::company: {
      if (console::IoResult gathered = flush(); !gathered) return gathered;
      return records::write_record(p_.files.company, ui::company_record, 0);
    }
    case ExchangeKind::account: {
      if (console::IoResult journal = journal_.flush(); !journal) return journal;
      if (console::IoResult added = accounts_.append(p_.current_account, p_.account_slot_count); !added) return added;
      // The count rises only after the append succeeded, so a failed append leaves it as it was.
      ++p_.account_slot_count;
      return {};
    }
    case ExchangeKind::journal: {
      if (console::IoResult accounts = accounts_.flush(); !accounts) return accounts;
      if (console::IoResult added = journal_.append(p_.current_entry, p_.journal_count); !added) return added;
      ++p_.journal_count;
      return {};
    }
  }
  // A kind not listed writes nothing.
  return {};
}

}  // namespace convert
