#include "menu/file_conversion.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "app/company_change.h"
#include "app/failed_call.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/drive_paths.h"
#include "console/file_lookup.h"
#include "console/record_file.h"
#include "console/screen.h"
#include "menu/taviro_lines.h"
#include "menu/old_records.h"
#include "records/company_files.h"
#include "records/record_file.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace taviro {
namespace {

constexpr int kMaxVatCode = 9;  // VAT codes are 0 to 9

// One file's conversion: the record count from the old header, every
// record read (a short read fails), converted and written.
template <typename Old, typename New>
ConversionResult convert_file(const std::string& old_path, const std::string& new_path, ConversionResult unreadable,
                              long (*record_count)(const Old& header),
                              ConversionResult (*convert)(const Old& old, long index, New& converted)) {
  console::RecordFile old_file;
  if (!old_file.open(old_path, "rb")) return unreadable;
  Old header{};
  if (!records::read_record(old_file, &header, 0, sizeof(Old))) return unreadable;
  const long count = record_count(header);
  // The count must be that of the records the file holds.
  long size = 0;
  if (!old_file.size(size) || count < 1 || count > size / static_cast<long>(sizeof(Old)) || count > INT32_MAX)
    return unreadable;

  console::RecordFile new_file;
  if (!new_file.create_afresh(new_path)) return ConversionResult::not_written;
  ConversionResult result = ConversionResult::done;
  for (long i = 0; i < count && result == ConversionResult::done; ++i) {
    Old old{};
    New converted{};
    if (!records::read_record(old_file, &old, static_cast<int>(i), sizeof(Old))) {
      result = unreadable;
    } else {
      result = convert(old, i, converted);
      if (result == ConversionResult::done &&
          !records::write_record(new_file, &converted, static_cast<int>(i), sizeof(New)))
        result = ConversionResult::not_written;
    }
  }
  // On the disk before it takes the old file's name.
  if (result == ConversionResult::done && !new_file.sync()) result = ConversionResult::not_written;
  if (!new_file.close() && result == ConversionResult::done) result = ConversionResult::not_written;
  // A new file that cannot be removed is made anew by the next login; the
  // failure's message is shown all the same.
  if (result != ConversionResult::done) static_cast<void>(console::remove_file(new_path));
  return result;
}

long account_record_count(const AccountRecordV4& header) { return static_cast<long>(header.movement_count) + 1; }

ConversionResult convert_account(const AccountRecordV4& old, long, records::AccountRecord& converted) {
  converted = convert_account_record(old);
  return ConversionResult::done;
}

long journal_record_count(const JournalRecordV4& header) { return static_cast<long>(header.debit_account) + 1; }

ConversionResult convert_journal(const JournalRecordV4& old, long index, records::JournalRecord& converted) {
  converted = convert_journal_record(old);
  if (converted.vat_code > kMaxVatCode) {
    console::go_to(2, 23);
    console::print("Error : VAT code(%d/%d), rec(%ld)", old.vat_code, converted.vat_code, index);
    converted.vat_code = 0;
    if (ui::read_key() == ui::key::esc) return ConversionResult::abandoned;
  }
  return ConversionResult::done;
}

}  // namespace

ConversionResult convert_accounts_v5(const std::string& old_path, const std::string& new_path) {
  return convert_file<AccountRecordV4, records::AccountRecord>(
      old_path, new_path, ConversionResult::accounts_unreadable, account_record_count, convert_account);
}

ConversionResult convert_journal_v5(const std::string& old_path, const std::string& new_path) {
  return convert_file<JournalRecordV4, records::JournalRecord>(
      old_path, new_path, ConversionResult::journal_unreadable, journal_record_count, convert_journal);
}

ConversionResult upgrade_company_files(std::string_view prefix, std::string_view number,
                                       console::RecordFile& company_file,
                                       const std::function<console::IoResult()>& write_record_v5) {
  const auto accounts = records::accounts_file_path(prefix, number);
  const auto journal = records::journal_file_path(prefix, number);
  const auto new_accounts = console::data_file_path(prefix, records::kAccountsCopyStem, number);
  const auto new_journal = console::data_file_path(prefix, records::kJournalCopyStem, number);
  const auto old_accounts = console::data_file_path(prefix, records::kOldAccountsStem, number);
  const auto old_journal = console::data_file_path(prefix, records::kOldJournalStem, number);
  if (!accounts || !new_accounts || !old_accounts) return ConversionResult::accounts_unreadable;
  if (!journal || !new_journal || !old_journal) return ConversionResult::journal_unreadable;
  // The names as they are spelled on disk, so that undoing gives them back.
  const std::string accounts_file = console::resolve_path(*accounts);
  const std::string journal_file = console::resolve_path(*journal);

  // All or nothing, as one change of the company's files: the converted
  // files are files it makes, the renames put them in place with the old
  // files aside, and the company record is guarded. Until the change is
  // decided a stop is undone; after it, the next start only removes the
  // old files put aside.
  app::CompanyChange change(app::ChangeKind::upgrade);
  change.guard(company_file);
  change.creates(*new_accounts);
  change.creates(*new_journal);
  change.replaces(accounts_file, *new_accounts, *old_accounts);
  change.replaces(journal_file, *new_journal, *old_journal);
  if (!change.begin()) return ConversionResult::not_written;

  ConversionResult result = convert_accounts_v5(accounts_file, *new_accounts);
  if (result == ConversionResult::done) result = convert_journal_v5(journal_file, *new_journal);
  if (result != ConversionResult::done) {
    // The converted files go with the change; should one stay, the next
    // login makes it anew. The failure is reported.
    static_cast<void>(change.undo());
    return result;
  }

  // The renames reach the disk (the directory synced) before the record
  // says the new files are the company's, and the decision after them: a
  // failure before it is undone here, and a decided change is never taken
  // back (the next start finishes it).
  const bool in_place = console::rename_file(accounts_file, *old_accounts) &&
                        console::rename_file(*new_accounts, accounts_file) &&
                        console::rename_file(journal_file, *old_journal) &&
                        console::rename_file(*new_journal, journal_file) &&
                        console::sync_directory_of(accounts_file) && write_record_v5() && change.decide();
  if (!in_place) {
    // Every name back and the record as it was.
    static_cast<void>(change.undo());
    return ConversionResult::not_put_in_place;
  }
  // The company is up to date; old files that stay behind are said.
  console::IoResult removed = console::remove_file(*old_accounts);
  removed = console::first_failure(std::move(removed), console::remove_file(*old_journal));
  if (!removed) app::show_failed_call(line::old_files_not_deleted, removed);
  // The new files are the company's whatever became of the old ones: a
  // change file that cannot go stays, decided, is said with the reason, and
  // the next start finishes it (there is nothing left to finish but itself).
  if (!change.commit()) app::show_failed_call(line::old_files_not_deleted, change.failure());
  return ConversionResult::done;
}

}  // namespace taviro
