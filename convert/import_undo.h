// What an import changes, as it stood before, so that an import that stops
// half-way puts the company back as it was: the company record, both
// headers and counts, the files' lengths, and every record the import
// writes over (kept on the disk as it is written over, kept_records.h).
#pragma once

#include "console/io_result.h"
#include "convert/convert_program.h"
#include "convert/kept_records.h"
#include "records/account_record.h"
#include "records/company_record.h"
#include "records/journal_record.h"

namespace convert {

class ImportUndo {
 public:
  // Takes what is to be kept before anything is written and makes the
  // copies for the records written over; the failure of a call that could
  // not be made (nothing is changed then).
  [[nodiscard]] console::IoResult begin(ConvertProgram& p);

  // Keep what a write of the accounts or the journal file goes over, before
  // it is made (RecordAppender::BeforeWrite).
  [[nodiscard]] console::IoResult keep_accounts(ConvertProgram& p, long offset, long size) {
    return accounts_.keep(p.files.accounts, offset, size);
  }
  [[nodiscard]] console::IoResult keep_journal(ConvertProgram& p, long offset, long size) {
    return journal_.keep(p.files.journal, offset, size);
  }

  // Everything back as it was; the first call that failed, which names a
  // file not put back. The journal's header, which marks the import as
  // begun, goes back last and only when everything else did: otherwise the
  // company stays marked as imported, for the rebuild.
  [[nodiscard]] console::IoResult put_back(ConvertProgram& p);

 private:
  int account_slot_count_ = 1;
  int journal_count_ = 1;
  records::CompanyRecord company_{};
  records::CompanyRecord company_on_file_{};
  records::AccountFileHeader accounts_header_{};
  records::JournalFileHeader journal_header_{};
  KeptRecords accounts_;
  KeptRecords journal_;
};

}  // namespace convert
