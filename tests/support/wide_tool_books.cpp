/*
 * Builds the wide-tool fixture: a company whose text slots are filled to 31 characters, JPY as
 * currency 1, VAT code 1, twenty-two accounts, and entry_count entries that cycle through six
 * patterns, each added to its accounts' totals before the chains are linked. The helpers give the
 * entry texts and the account order of those books, and can pad the journal ahead of the first
 * entry.
 */
#include "support/wide_tool_books.h"

#include <string>
#include <utility>

#include "records/text_slot.h"
#include "support/booked_totals.h"
#include "support/record_fields.h"

namespace test_support {

namespace {

constexpr int kJpy = 1;
constexpr double kJpyRate = 150;
constexpr std::int32_t kFirstDebtor = 1000001;
// The debtors are twelve consecutive accounts from 1000001, which pattern 0 uses in turn.
constexpr int kDebtors = 12;

// A text of exactly 31 characters: the start, then a filler.
std::string slot_wide(const std::string& start) { return (start + " and the widest text a slot holds").substr(0, 31); }

}  // namespace

void fill_records_before_first_entry(CompanyFixture& books) {
  // One filler goes in for each record before the first entry: a first_entry_record of 1000000
  // gives 999999 fillers, so the books' entries keep their record numbers once the journal starts
  // at record 1. The fillers never go through add_to_totals, so the accounts stay as they were.
  const auto filler = static_cast<std::size_t>(books.first_entry_record - 1);
  std::vector<records::JournalRecord> entries(filler, make_entry(records::pack_date(1, 1, 2024), 1000, 3000, 0.01));
  entries.insert(entries.end(), books.entries.begin(), books.entries.end());
  books.entries = std::move(entries);
  books.first_entry_record = 1;
}

std::string wide_tool_entry_text(int i) { return slot_wide("Entry " + std::to_string(i)); }

// Lists the accounts in the order wide_tool_books adds them, so an account added there needs its
// place here too.
std::vector<std::int32_t> wide_tool_account_numbers() {
  std::vector<std::int32_t> numbers = {1, 2, 10, 1000, 1020};
  for (int k = 0; k < kDebtors; ++k) numbers.push_back(kFirstDebtor + k);
  for (std::int32_t n : {1100002, 2000001, 3000, 5000001, 9999999}) numbers.push_back(n);
  return numbers;
}

CompanyFixture wide_tool_books(std::int32_t first_record, int entry_count) {
  CompanyFixture books;
  books.first_entry_record = first_record;
  records::CompanyRecord& company = books.company;
  put_currency(company, kJpy, "JPY", kJpyRate);
  put_slot_text(company.title_line, slot_wide("Title"));
  for (int i = 0; i < 5; ++i)
    put_slot_text(company.address_lines[i], slot_wide("Address line " + std::to_string(i + 1)));
  put_slot_text(company.note_line, slot_wide("Note"));
  put_slot_text(company.printer_device_1, slot_wide("printer"));
  company.letter_options = records::letter_slip_payee;
  books.vat_table.vat_rates[1] = 8.1;
  put_slot_text(books.vat_table.vat_names[1], "Standard");

  books.add_account(1, "Assets");
  books.add_account(2, "Liabilities");
  books.add_account(10, "Current assets");
  books.add_account(1000, slot_wide("Cash"));
  books.add_account(1020, slot_wide("Bank JPY")).currency_index = kJpy;
  for (int k = 0; k < kDebtors; ++k) books.add_account(kFirstDebtor + k, slot_wide("Debtor " + std::to_string(k + 1)));
  books.add_account(1100002, slot_wide("Debtor abroad")).linked_account = 9999999;
  books.add_account(2000001, slot_wide("Retained earnings"));
  books.add_account(3000, slot_wide("Sales"));
  books.add_account(5000001, slot_wide("Clearing"));
  records::AccountRecord& abroad = books.add_account(9999999, slot_wide("Sales abroad"));
  abroad.linked_account = kFirstDebtor;
  abroad.default_vat_code = 1;
  abroad.category_code = 99;
  abroad.second_code = 99;
  abroad.third_code = 99;

  for (int i = 0; i < entry_count; ++i) {
    const records::PackedDate date = records::pack_date(1 + i % 28, 1, 2024);
    const std::string text = wide_tool_entry_text(i);
    records::JournalRecord* e = nullptr;
    switch (i % 6) {
      case 0:
        // i / 6 % kDebtors moves on to the next debtor with each round of six: i = 0 uses 1000001,
        // i = 6 uses 1000002, and i = 72 wraps back to 1000001.
        e = &books.add_entry(date, kFirstDebtor + i / 6 % kDebtors, 9999999, 12345678901234.56, text);
        break;
      case 1:
        e = &books.add_entry(date, 1100002, 3000, 1234567890123.45, text);
        e->vat_code = 1;
        e->vat_rate = books.vat_table.vat_rates[1];
        e->vat_amount = e->amount * e->vat_rate / 100.0;
        break;
      case 2:
        // The side in JPY; the first two typed in JPY, the others at home.
        e = &books.add_entry(date, 1020, 3000, 6666666666.66, text);
        // The JPY side is 6666666666.66 * 150 = 999'999'999'999.00, which has twelve integer
        // digits.
        e->debit_currency = kJpy;
        e->debit_side_amount = 999999999999.00;
        if (i < 12) e->entry_currency = kJpy;
        break;
      case 3:
        // Patterns 3 and 4 move the same amount through 5000001 in opposite directions. Its debit
        // therefore equals its credit unless entry_count % 6 is 4, in which case one pattern-3
        // entry has no partner.
        e = &books.add_entry(date, 5000001, 1000, 99999999999999.99, text);
        // The first one's side is a cent off: the rebuild warns of it.
        if (i == 3) e->debit_side_amount = 99999999999999.96;
        break;
      case 4:
        e = &books.add_entry(date, 1000, 5000001, 99999999999999.99, text);
        break;
      default:
        e = &books.add_entry(date, 9999999, 2000001, 98765432109876.54, text);
        break;
    }
    // Documents stay six digits while i is below 1000.
    e->document_number = 999000 + i;
    // Posted only once every field of the entry is set.
    add_to_totals(books, *e);
  }
  books.link_chains();
  return books;
}

}  // namespace test_support
