/*
 * Builds a synthetic accounting company in memory from generator options and a seed, and writes it
 * out as four binary record files or as a plain-text ledger journal. generate_company creates the
 * chart of accounts and draws each entry's accounts, date, amount and optional VAT and currency
 * from seeded random engines. It then posts each entry through post_entry, which links it into the
 * chains of its accounts and updates the account and journal headers. After all postings, optional
 * passes zero amounts, break credit accounts, or strip every link and total. The two writers only
 * read the finished company.
 */
#include "tools/company_generator/company_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>

#include "records/account_index.h"
#include "records/account_posting.h"
#include "records/booked_amount.h"
#include "records/company_files.h"
#include "records/packed_date.h"
#include "records/text_slot.h"

namespace company_generator {

namespace {

using records::AccountRecord;
using records::JournalRecord;

// The record of an account slot: the header (the suspense record) for 0.
AccountRecord& record_of(GeneratedCompany& company, int slot, AccountRecord& header_view) {
  // Slot 0 stands for the header view; other slots are 1-based, so slot k is accounts[k-1] and
  // must lie in 1..accounts.size().
  return slot == 0 ? header_view : company.accounts[static_cast<std::size_t>(slot - 1)];
}

// One side of an entry added to an account as the journal program's
// posting loop does it. Returns the account's last entry before, the
// entry's previous link on this side.
std::int32_t post_to_account(AccountRecord& account, int slot, const JournalRecord& entry, int side,
                             std::int32_t entry_number, double& open_imbalance) {
  const std::int32_t previous_last =
      records::post_side(account, records::posted_to_slot(slot), entry, side, entry_number, records::kPostingLoopRules);
  // Only a posting to the suspense slot recomputes the open imbalance, from the header's totals;
  // for example, totals of 150.00 debit and 100.00 credit give whole_cents(50.00).
  if (slot == 0) open_imbalance = records::whole_cents(std::fabs(account.debit_total - account.credit_total));
  return previous_last;
}

// Posting one entry: both sides, the entry's links, the next links of the
// entries that were last in its accounts, and the journal header.
void post_entry(GeneratedCompany& company, std::int32_t n, int debit_slot, int credit_slot) {
  // The account header is copied into an AccountRecord so that the suspense slot can be posted
  // like any account. The copy is written back after both sides, so the credit side sees any
  // change the debit side made.
  AccountRecord header_view{};
  std::memcpy(&header_view, &company.account_header, sizeof header_view);
  // Starts from the stored value, so the imbalance is unchanged when neither side is slot 0.
  double open_imbalance = company.journal_header.open_imbalance;
  // The entry must already be at entries[n-1]; generate_company pushes it before calling.
  JournalRecord& entry = company.entries[static_cast<std::size_t>(n - 1)];
  const std::int32_t p =
      post_to_account(record_of(company, debit_slot, header_view), debit_slot, entry, 0, n, open_imbalance);
  const std::int32_t q =
      post_to_account(record_of(company, credit_slot, header_view), credit_slot, entry, 1, n, open_imbalance);
  std::memcpy(&company.account_header, &header_view, sizeof header_view);
  // A side with account number 0 (suspense) keeps no previous link.
  entry.prev_debit = entry.debit_account != 0 ? p : 0;
  entry.prev_credit = entry.credit_account != 0 ? q : 0;
  entry.next_debit = entry.next_credit = 0;
  // The earlier entry may name the account on either side or on both, so each matching side gets
  // next link n. For example, if entry 3 debits 1000 and entry 7 credits 1000, entry 3's
  // next_debit becomes 7.
  auto link_previous = [&](std::int32_t previous, std::int32_t account) {
    if (previous == 0 || account == 0) return;
    JournalRecord& before = company.entries[static_cast<std::size_t>(previous - 1)];
    if (before.debit_account == account) before.next_debit = n;
    if (before.credit_account == account) before.next_credit = n;
  };
  link_previous(entry.prev_debit, entry.debit_account);
  link_previous(entry.prev_credit, entry.credit_account);
  // The journal header tracks the number of the last posted entry.
  company.journal_header.last_index = n;
  company.journal_header.open_imbalance = open_imbalance;
}

// The generator's texts, currencies and classes are its own and fit their
// fields; one that did not would be a fault of the generator, not a
// company to hand on.
void stored(bool fits) {
  // Throws std::logic_error, which aborts generation instead of returning a partial company.
  if (!fits) throw std::logic_error("a generated field does not fit its slot");
}

// The VAT table of a company with VAT codes: codes 0 to 4, and the two
// registers on, purchases (classes 4 to 7, debit side) and sales (classes 3
// and 8, credit side).
constexpr double kVatRates[] = {0, 22, 10, 4, 5};
constexpr const char* kVatNames[] = {"No VAT", "Standard 22%", "Reduced 10%", "Super reduced 4%", "Rate five"};

void add_vat_setup(records::CompanyRecord& record, records::VatTable& table) {
  record.vat_options = 0x0A;
  // Row 0 is the purchase register and row 1 the sales register; unused columns are padded with
  // class 0.
  const int classes[2][4] = {{4, 5, 6, 7}, {3, 8, 0, 0}};
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 4; ++k) stored(records::set_vat_register_class(record, r, k, classes[r][k]));
  for (int c = 0; c < 5; ++c) {
    table.vat_rates[c] = kVatRates[c];
    stored(records::set_slot_text(table.vat_names[c], kVatNames[c]));
  }
}

// The foreign currencies and their rates against the home currency.
constexpr const char* kCurrencyCodes[] = {"USD", "CHF"};
constexpr double kCurrencyRates[] = {1.1, 0.95};

// Fills the fixed company record: texts, home currency EUR at rate 1.0 in currency slot 0,
// identical printer profiles, the class-to-section map and colours.
records::CompanyRecord generated_company_record() {
  records::CompanyRecord record{};
  stored(records::set_slot_text(record.title_line, "Generated company"));
  stored(records::set_slot_text(record.address_lines[0], "Benchmark Ltd"));
  stored(records::set_slot_text(record.printer_device_1, "lpt1"));
  stored(records::set_slot_text(record.printer_device_2, "lpt2"));
  stored(records::set_slot_text(record.language_code, "ENG"));
  stored(records::set_currency(record, 0, "EUR", 1.0));
  record.record_version = records::kTemplateVersion;
  for (auto& profile : record.printer_profiles) profile = records::PrinterProfile{0, 136, 72, 66, 0, 0, {0, 0}};
  // Leading digits 1 and 2 map to the balance sheet and 3 to 9 to profit and loss; only row 0 is
  // filled and its index 0 is left value-initialised.
  for (int digit = 1; digit <= 9; ++digit)
    record.class_section_map.rows[0][digit] =
        digit <= 2 ? records::Section::balance_sheet : records::Section::profit_and_loss;
  record.display_mode = records::DisplayMode::colour;
  record.colours = records::kDefaultColours;
  return record;
}

template <typename Record>
bool write_records(std::FILE* file, const Record* records, std::size_t count) {
  // An empty journal or chart has no records to write, and its vector may
  // hold no storage at all: fwrite is never handed a null pointer.
  if (count == 0) return true;
  // Succeeds only if all count records were written.
  return std::fwrite(records, sizeof(Record), count, file) == count;
}

// The deleter closes the file on every early return.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The file is released first, so the deleter cannot close it a second time. The result also
// reports errors that surface when buffered data is flushed at close.
bool close_checked(File& file) { return std::fclose(file.release()) == 0; }

}  // namespace

// Spreads accounts over the leading digits 1 to 8, then numbers them within each digit: i=0 gives
// 1000, i=7 gives 8000, i=8 gives 1001 and i=17 gives 2002.
std::int32_t generated_account_number(int i) { return (1 + i % 8) * 1000 + i / 8; }

GeneratedCompany generate_company(const GeneratorOptions& options) {
  GeneratedCompany company;
  company.company = generated_company_record();
  // Clamping to at least 1 keeps pick_slot's range from being empty.
  const int account_count = std::clamp(options.accounts, 1, records::kMaxIndexedAccounts);
  for (int i = 0; i < account_count; ++i) {
    AccountRecord account{};
    account.account_number = generated_account_number(i);
    char name[32];
    std::snprintf(name, sizeof name, "Account %d", static_cast<int>(account.account_number));
    stored(records::set_slot_text(account.account_name, name));
    company.accounts.push_back(account);
  }
  company.account_header.account_count = static_cast<std::int16_t>(account_count);
  company.account_header.state_word = records::AccountFileState::accounts_added_or_removed;

  // The main engine draws slots, percents, one-sided choices and amounts.
  std::mt19937_64 random(options.seed);
  // The options added for the reports draw from their own sequence, so
  // that a company without them stays what it always was for its seed.
  std::mt19937_64 extra(options.seed ^ 0x5eedU);
  // And so do the random dates.
  std::mt19937_64 dates(options.seed ^ 0xda7eU);
  // Draws 0 to 364, so random dates never reach day 366 of a leap year.
  std::uniform_int_distribution<int> pick_day(0, 364);
  if (options.vat_codes) add_vat_setup(company.company, company.vat_table);
  if (options.currency_percent > 0)
    for (int c = 0; c < 2; ++c)
      stored(records::set_currency(company.company, c + 1, kCurrencyCodes[c], kCurrencyRates[c]));
  std::uniform_int_distribution<int> pick_slot(1, account_count);
  std::uniform_int_distribution<long> pick_cents(1, 10'000'000);
  std::uniform_int_distribution<int> pick_percent(0, 99);
  // A negative entry count is treated as zero.
  const long entries = std::max(options.entries, 0L);
  company.entries.reserve(static_cast<std::size_t>(entries));
  for (long e = 0; e < entries; ++e) {
    int debit_slot = pick_slot(random);
    int credit_slot = pick_slot(random);
    // With two or more accounts, the credit slot is redrawn until it differs from the debit slot.
    if (account_count > 1) {
      while (credit_slot == debit_slot) credit_slot = pick_slot(random);
    }
    // A busy entry forces slot 1 onto one side and moves the other side to slot 2 if it collides,
    // so both sides stay distinct.
    if (options.busy_account_percent > 0 && account_count > 1 &&
        pick_percent(extra) < options.busy_account_percent) {
      if (extra() & 1) {
        debit_slot = 1;
        if (credit_slot == 1) credit_slot = 2;
      } else {
        credit_slot = 1;
        if (debit_slot == 1) debit_slot = 2;
      }
    }
    // With a single account, one side always goes to suspense, so no entry debits and credits the
    // same account.
    if (pick_percent(random) < options.one_sided_percent || account_count == 1) {
      if (random() & 1) debit_slot = 0; else credit_slot = 0;
    }
    // Without random dates, entries are spread evenly over the year; with 730 entries, entries 0
    // and 1 fall on day 0 and entry 2 on day 1.
    const int day_of_year =
        options.random_dates ? pick_day(dates) : static_cast<int>(e * 365 / std::max(entries, 1L));
    int month = 1;
    int day = day_of_year + 1;
    // Converts the day of the year to a month and day. For example, day_of_year 40 gives day 41,
    // and subtracting January's 31 days gives February 10. Month stops at 12, so any remainder
    // stays in December.
    while (month < 12 && day > records::days_in_month(month, options.year)) {
      day -= records::days_in_month(month, options.year);
      ++month;
    }
    JournalRecord entry{};
    entry.entry_date = records::pack_date(day, month, options.year);
    // Slot 0 becomes account number 0, the suspense side.
    entry.debit_account = debit_slot ? company.accounts[static_cast<std::size_t>(debit_slot - 1)].account_number : 0;
    entry.credit_account =
        credit_slot ? company.accounts[static_cast<std::size_t>(credit_slot - 1)].account_number : 0;
    // Document numbers cycle through 1 to 999999.
    entry.document_number = static_cast<std::int32_t>(e % 999999 + 1);
    const long cents = pick_cents(random);
    // Amounts range from 0.01 to 100000.00.
    entry.amount = static_cast<double>(cents) / 100.0;
    // With wide_every 4, entries at e = 3, 7, ... get cents times 10000 as the amount, and entries
    // at e = 4, 8, ... are negated; e = 0 is never negated.
    if (options.wide_every > 0 && e % options.wide_every == options.wide_every - 1)
      entry.amount = static_cast<double>(cents * 10'000);
    if (options.wide_every > 0 && e % options.wide_every == 0 && e > 0) entry.amount = -entry.amount;
    entry.debit_side_amount = entry.credit_side_amount = entry.amount;
    if (options.vat_codes) {
      // Codes 0 to 4 come from the extra engine and index kVatRates directly.
      entry.vat_code = static_cast<std::uint8_t>(extra() % 5);
      entry.vat_rate = kVatRates[entry.vat_code];
      entry.vat_amount = records::vat_amount(entry.amount, entry.vat_rate);
    }
    if (options.currency_percent > 0 && pick_percent(extra) < options.currency_percent) {
      // Either the entry is in the foreign currency, and so is one side
      // with the same amount, or one side is kept in the foreign currency
      // at the rate: never an amount that the rebuild finds odd.
      const auto c = static_cast<std::int16_t>(extra() % 2 + 1);
      const bool entry_in_currency = extra() & 1;
      const double side_amount =
          entry_in_currency ? entry.amount : std::round(entry.amount / kCurrencyRates[c - 1] * 100.0) / 100.0;
      if (entry_in_currency) entry.entry_currency = c;
      // Only one side is given the currency, and the other keeps the home amount.
      if (extra() & 1) {
        entry.debit_currency = c;
        entry.debit_side_amount = side_amount;
      } else {
        entry.credit_currency = c;
        entry.credit_side_amount = side_amount;
      }
    }
    char text[32];
    std::snprintf(text, sizeof text, "Entry %ld", e + 1);
    stored(records::set_slot_text(entry.entry_text, text));
    company.entries.push_back(entry);
    // Posting right after the push keeps entry n at entries[n-1] and links it in date-generation
    // order.
    post_entry(company, static_cast<std::int32_t>(e + 1), debit_slot, credit_slot);
  }
  // Zeroing runs after all postings, so the account totals and the open imbalance still reflect
  // the drawn amounts. With zero_every 3, entries 3, 6, 9 and so on are zeroed.
  if (options.zero_every > 0) {
    for (std::size_t e = static_cast<std::size_t>(options.zero_every) - 1; e < company.entries.size();
         e += static_cast<std::size_t>(options.zero_every)) {
      JournalRecord& entry = company.entries[e];
      entry.amount = entry.debit_side_amount = entry.credit_side_amount = 0;
    }
  }
  if (options.broken_every > 0) {
    // The account is replaced after posting, so these entries keep links into chains of accounts
    // they no longer name.
    for (std::size_t e = static_cast<std::size_t>(options.broken_every) - 1; e < company.entries.size();
         e += static_cast<std::size_t>(options.broken_every))
      company.entries[e].credit_account = kMissingAccountNumber;
  }
  // Clears every chain link, resets each account to its number and name only, empties the suspense
  // totals and marks the journal as imported.
  if (options.unlinked) {
    for (JournalRecord& entry : company.entries)
      entry.prev_debit = entry.prev_credit = entry.next_debit = entry.next_credit = 0;
    for (AccountRecord& account : company.accounts) {
      // The account is copied before the reset so its number and name can be restored.
      const AccountRecord kept = account;
      account = AccountRecord{};
      account.account_number = kept.account_number;
      std::memcpy(account.account_name, kept.account_name, sizeof account.account_name);
    }
    company.account_header.suspense_totals = records::SuspenseTotals{};
    company.journal_header.archive_state = records::ArchiveState::imported;
  }
  return company;
}

// Each file gets its header record followed by its records, with company_number as the extension.
// The function returns false at the first failure, leaving any earlier files written.
bool write_company_files(const GeneratedCompany& company, const std::string& directory,
                         const std::string& company_number) {
  const std::string base = directory + "/";
  File file(std::fopen((base + "DITTA." + company_number).c_str(), "wb"));
  if (!file || !write_records(file.get(), &company.company, 1) || !close_checked(file)) return false;

  file.reset(std::fopen((base + "MASDAT." + company_number).c_str(), "wb"));
  if (!file || !write_records(file.get(), &company.account_header, 1) ||
      !write_records(file.get(), company.accounts.data(), company.accounts.size()) || !close_checked(file))
    return false;

  file.reset(std::fopen((base + "VOSKNA." + company_number).c_str(), "wb"));
  if (!file || !write_records(file.get(), &company.journal_header, 1) ||
      !write_records(file.get(), company.entries.data(), company.entries.size()) || !close_checked(file))
    return false;

  file.reset(std::fopen((base + "TASSE." + company_number).c_str(), "wb"));
  // The VAT table is always written, even when the company has no VAT codes and the table stays
  // value-initialised.
  return file && write_records(file.get(), &company.vat_table, 1) && close_checked(file);
}

// Writes one transaction per entry: the date and text, the debit posting with the amount, and the
// credit posting without an amount.
bool write_ledger_journal(const GeneratedCompany& company, const std::string& path) {
  File file(std::fopen(path.c_str(), "w"));
  if (!file) return false;
  // The 1 MiB buffer must outlive the stream; close_checked closes the file before the buffer goes
  // out of scope.
  std::vector<char> buffer(1 << 20);
  std::setvbuf(file.get(), buffer.data(), _IOFBF, buffer.size());
  // The lambda fills the caller's array and returns it, so each side needs its own array within
  // one fprintf.
  auto account_name = [](std::int32_t number, char (&name)[24]) {
    if (number == 0) {
      std::snprintf(name, sizeof name, "Suspense");
    } else {
      std::snprintf(name, sizeof name, "Accounts:%d", static_cast<int>(number));
    }
    return name;
  };
  bool ok = true;
  for (const JournalRecord& entry : company.entries) {
    const records::DateParts date = records::unpack_date(entry.entry_date);
    char debit[24], credit[24];
    const std::string text(records::slot_text(entry.entry_text));
    // ok stays false after any failed write, but writing goes on through the remaining entries.
    ok = std::fprintf(file.get(), "%04ld/%02ld/%02ld %s\n    %s  %.2f\n    %s\n\n", date.year, date.month,
                      date.day, text.c_str(), account_name(entry.debit_account, debit), entry.amount,
                      account_name(entry.credit_account, credit)) > 0 && ok;
  }
  return close_checked(file) && ok;
}

}  // namespace company_generator
