/*
 * Builds a company's records, writes them as raw byte images and reads them back. Records are
 * appended and copied byte for byte from their in-memory layout. In the accounts and journal
 * images the header fills the first record-sized slot, and later records follow at multiples of
 * the record size. write puts the journal header down first and then writes the entries at
 * first_entry_record times the journal record size. load_company reverses this and keeps the
 * header counts as stored, so a second write repeats the same bytes.
 */
#include "support/company_fixture.h"

#include <cstring>
#include <stdexcept>

#include "support/file_bytes.h"
#include "support/record_fields.h"

namespace test_support {

namespace {

// Appends the bytes of one record to a file image.
template <typename Record>
void append_record(Bytes& image, const Record& record) {
  // Copies the whole object representation, padding included, so the image follows the record
  // layout exactly.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
  image.insert(image.end(), bytes, bytes + sizeof record);
}

// Copies one record out of a file image at a byte offset.
template <typename Record>
Record record_at(const Bytes& image, std::size_t offset) {
  // No bound is checked here; callers pass offsets that file_of_records or the loop bound of
  // records_after_header have already checked.
  Record record{};
  std::memcpy(&record, image.data() + offset, sizeof record);
  return record;
}

// The records after the header of a file image, whole records only.
template <typename Record>
std::vector<Record> records_after_header(const Bytes& image) {
  std::vector<Record> result;
  // Starts one record in to skip the header slot and stops before a partial tail: a journal of 3 *
  // 128 + 50 bytes gives offsets 128 and 256, two records, and the 50-byte tail is dropped.
  for (std::size_t offset = sizeof(Record); offset + sizeof(Record) <= image.size(); offset += sizeof(Record))
    result.push_back(record_at<Record>(image, offset));
  return result;
}

// A file that must hold at least one whole record of the given size.
Bytes file_of_records(const std::string& path, std::size_t record_size) {
  Bytes image = read_file_bytes(path);
  // Reading record 0 afterwards cannot run past the image; a file that cannot be opened has
  // already thrown in read_file_bytes.
  if (image.size() < record_size) throw std::runtime_error(path + " holds no whole record");
  return image;
}

}  // namespace

records::CompanyRecord default_company_record() {
  records::CompanyRecord record{};
  put_slot_text(record.title_line, "Bookkeeping");
  put_slot_text(record.address_lines[0], "Accounts department");
  put_slot_text(record.address_lines[1], "Test Company Ltd");
  put_slot_text(record.address_lines[2], "1 Main Street");
  put_slot_text(record.address_lines[3], "Springfield");
  put_slot_text(record.printer_device_1, "lpt1");
  put_slot_text(record.printer_device_2, "lpt2");
  put_currency(record, 0, "EUR", 1.0);
  put_slot_text(record.language_code, "ENG");
  record.record_version = records::kTemplateVersion;
  for (auto& profile : record.printer_profiles) profile = records::PrinterProfile{0, 136, 72, 66, 0, 0, {0, 0}};
  // Only row 0, columns 1 to 8, are set; column 0 and every other row keep the value-initialised
  // contents from record{}.
  for (int digit = 1; digit <= 8; ++digit) {
    record.class_section_map.rows[0][digit] =
        digit <= 2 ? records::Section::balance_sheet : records::Section::profit_and_loss;
  }
  record.display_mode = records::DisplayMode::colour;
  record.colours = records::kDefaultColours;
  return record;
}

records::AccountRecord make_account(std::int32_t number, std::string_view name) {
  records::AccountRecord record{};
  record.account_number = number;
  put_slot_text(record.account_name, name);
  return record;
}

records::JournalRecord make_entry(records::PackedDate date, std::int32_t debit_account,
                                  std::int32_t credit_account, double amount, std::string_view text) {
  records::JournalRecord entry{};
  entry.entry_date = date;
  entry.debit_account = debit_account;
  entry.credit_account = credit_account;
  entry.amount = amount;
  // Both side amounts equal the home amount, so add_to_totals adds the same figure to the home and
  // currency totals unless a caller changes them.
  entry.debit_side_amount = amount;
  entry.credit_side_amount = amount;
  put_slot_text(entry.entry_text, text);
  return entry;
}

// Plain concatenation: number "042" gives directory + "/MASDAT.042", and the number is neither
// padded nor checked.
CompanyFiles company_files_in(const std::string& directory, std::string_view company_number) {
  const std::string number(company_number);
  return CompanyFiles{directory + "/DITTA." + number, directory + "/MASDAT." + number,
                      directory + "/VOSKNA." + number, directory + "/TASSE." + number};
}

records::AccountRecord& CompanyFixture::add_account(std::int32_t number, std::string_view name) {
  accounts.push_back(make_account(number, name));
  return accounts.back();
}

records::JournalRecord& CompanyFixture::add_entry(records::PackedDate date, std::int32_t debit_account,
                                                  std::int32_t credit_account, double amount,
                                                  std::string_view text) {
  entries.push_back(make_entry(date, debit_account, credit_account, amount, text));
  return entries.back();
}

// Linear search that returns the first match, so with duplicate numbers the later records are
// never found.
records::AccountRecord* CompanyFixture::account(std::int32_t number) {
  for (auto& record : accounts) {
    if (record.account_number == number) return &record;
  }
  return nullptr;
}

void CompanyFixture::link_chains() {
  // Clears every link first, so a second call, or a call after entries were edited, leaves no
  // stale numbers from the earlier run.
  for (auto& entry : entries) entry.prev_debit = entry.prev_credit = entry.next_debit = entry.next_credit = 0;
  for (auto& record : accounts) {
    record.first_entry = record.last_entry = 0;
    const std::int32_t number = record.account_number;
    // Account 0 is the empty side: its first and last entry stay 0 and no entry is threaded
    // through it.
    if (number == 0) continue;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      auto& entry = entries[i];
      const bool debit = entry.debit_account == number;
      if (!debit && entry.credit_account != number) continue;
      // Links hold record numbers, not vector indexes: with first_entry_record 100000, entries[3]
      // is record 100003.
      const auto entry_number = static_cast<std::int32_t>(i) + first_entry_record;
      const std::int32_t previous = record.last_entry;
      (debit ? entry.prev_debit : entry.prev_credit) = previous;
      if (previous != 0) {
        auto& before = entries[static_cast<std::size_t>(previous - first_entry_record)];
        (before.debit_account == number ? before.next_debit : before.next_credit) = entry_number;
      } else {
        record.first_entry = entry_number;
      }
      record.last_entry = entry_number;
    }
  }
}

CompanyFiles CompanyFixture::write(const std::string& directory) const {
  const CompanyFiles files = company_files_in(directory, company_number);
  // The company record and the VAT table are single records written whole; only the accounts and
  // journal files get a header.
  write_file_bytes(files.company, &company, sizeof company);

  Bytes image;
  records::AccountFileHeader header = account_header;
  // A set account_count is written as given even when it disagrees with the records held; the
  // default is accounts.size(), narrowed to 16 bits.
  header.account_count = static_cast<std::int16_t>(account_count.value_or(static_cast<int>(accounts.size())));
  append_record(image, header);
  for (const auto& record : accounts) append_record(image, record);
  write_file_bytes(files.accounts, image);

  image.clear();
  records::JournalFileHeader journal = journal_header;
  // The default is the record number of the last entry: first_entry_record 1 with 2 entries gives
  // 2, and 100000 with 8 entries gives 100007.
  journal.last_index = last_index.value_or(first_entry_record - 1 + static_cast<int>(entries.size()));
  append_record(image, journal);
  // This write must come first, because write_file_bytes_at opens the existing file without
  // creating or truncating it; the entries then land at their record offsets, past the header.
  write_file_bytes(files.journal, image);
  image.clear();
  for (const auto& entry : entries) append_record(image, entry);
  write_file_bytes_at(files.journal, static_cast<long>(first_entry_record) * records::kJournalRecordSize, image);

  write_file_bytes(files.vat_table, &vat_table, sizeof vat_table);
  return files;
}

CompanyFixture load_company(const std::string& directory, std::string_view company_number) {
  const CompanyFiles files = company_files_in(directory, company_number);
  CompanyFixture company;
  company.company_number = std::string(company_number);
  // Each file must hold at least its first record; the company record and the VAT table are taken
  // from offset 0, and any further bytes are ignored.
  company.company = record_at<records::CompanyRecord>(file_of_records(files.company, sizeof company.company), 0);

  const Bytes accounts = file_of_records(files.accounts, sizeof(records::AccountFileHeader));
  company.account_header = record_at<records::AccountFileHeader>(accounts, 0);
  company.accounts = records_after_header<records::AccountRecord>(accounts);
  // Copying the stored counts into the optionals makes write emit them unchanged instead of
  // recounting, which is what makes a loaded company rewrite to the same bytes.
  company.account_count = company.account_header.account_count;

  const Bytes journal = file_of_records(files.journal, sizeof(records::JournalFileHeader));
  company.journal_header = record_at<records::JournalFileHeader>(journal, 0);
  // Every whole record after the header is kept, including zero hole records and records past
  // last_index, so entries[0] is record 1 and first_entry_record stays at its default of 1.
  company.entries = records_after_header<records::JournalRecord>(journal);
  company.last_index = company.journal_header.last_index;

  company.vat_table = record_at<records::VatTable>(file_of_records(files.vat_table, sizeof company.vat_table), 0);
  return company;
}

}  // namespace test_support
