/*
 * Records what an import changes and restores it. begin saves the counts, the company record in
 * memory and on file, both headers, and opens copies for the records that will be written over.
 * put_back writes the company record, puts back the kept records, cuts grown files, and rewrites
 * the accounts header before the journal header.
 */
#include "convert/import_undo.h"

#include "records/record_file.h"
#include "ui/globals.h"

namespace convert {

namespace {

// Cuts the file back to its old length when it grew.
console::IoResult cut_to(console::RecordFile& file, long old_size) {
  long size = 0;
  if (console::IoResult sized = file.size(size); !sized) return sized;
  // A file no longer than before is left as it is.
  return size <= old_size ? console::IoResult{} : file.truncate(old_size);
}

}  // namespace

console::IoResult ImportUndo::begin(ConvertProgram& p) {
  account_slot_count_ = p.account_slot_count;
  journal_count_ = p.journal_count;
  company_ = ui::company_record;
  console::IoResult taken = records::read_record(p.files.company, &company_on_file_, 0, records::kCompanyRecordSize);
  if (taken) taken = records::read_record(p.files.accounts, accounts_header_, 0);
  if (taken) taken = records::read_record(p.files.journal, journal_header_, 0);
  if (taken) taken = accounts_.open(p.files.accounts);
  if (taken) taken = journal_.open(p.files.journal);
  return taken;
}

console::IoResult ImportUndo::put_back(ConvertProgram& p) {
  console::IoResult back =
      records::write_record(p.files.company, &company_on_file_, 0, records::kCompanyRecordSize);
  ui::company_record = company_;
  // first_failure keeps the earliest failure while each later step still runs, so one file's
  // failure does not stop the others from being restored.
  back = console::first_failure(std::move(back), accounts_.put_back(p.files.accounts));
  back = console::first_failure(std::move(back), journal_.put_back(p.files.journal));
  back = console::first_failure(std::move(back), cut_to(p.files.accounts, accounts_.old_size()));
  back = console::first_failure(std::move(back), cut_to(p.files.journal, journal_.old_size()));
  back = console::first_failure(std::move(back), records::write_record(p.files.accounts, accounts_header_, 0));
  if (back) back = records::write_record(p.files.journal, journal_header_, 0);
  p.account_slot_count = account_slot_count_;
  p.journal_count = journal_count_;
  return back;
}

}  // namespace convert
