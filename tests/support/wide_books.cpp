/*
 * Builds the wide-book fixture: CHF as currency 1, VAT code 1, eight accounts, and entry_count
 * entries that cycle through four patterns. Each entry is added to its accounts' totals, and the
 * chains are linked once every entry exists.
 */
#include "support/wide_books.h"

#include <string>

#include "records/text_slot.h"
#include "support/booked_totals.h"
#include "support/record_fields.h"

namespace test_support {

namespace {

constexpr int kChf = 1;
constexpr double kChfRate = 0.95;

struct Pattern {
  std::int32_t debit, credit;
  double amount;
  bool in_chf;
  int vat_code;
};

constexpr Pattern kPatterns[] = {
    {1020, 3000, 12345678901334.75, true, 0},
    {1100, 9999999, 1234567890123.45, false, 1},
    {1234567, 3000, 100025.00, true, 0},
    {1000, 1020, 80.00, true, 0},
};

}  // namespace

CompanyFixture wide_books(std::int32_t first_record, int entry_count) {
  CompanyFixture books;
  books.first_entry_record = first_record;
  test_support::put_currency(books.company, kChf, "CHF", kChfRate);
  books.vat_table.vat_rates[1] = 8.1;
  test_support::put_slot_text(books.vat_table.vat_names[1], "Standard");

  books.add_account(1, "Assets");
  books.add_account(3, "Revenue");
  books.add_account(1000, "Cash");
  books.add_account(1020, "Bank CHF").currency_index = kChf;
  books.add_account(1100, "Debtors");
  books.add_account(3000, "Sales");
  books.add_account(1234567, "Seven-digit debtor");
  books.add_account(9999999, "Seven-digit sales");

  for (int i = 0; i < entry_count; ++i) {
    // i % 4 picks the pattern: entry 5 uses pattern 1, 1100 / 9999999 with VAT.
    const Pattern& p = kPatterns[i % 4];
    auto& entry = books.add_entry(records::pack_date(1 + i % 28, 1, 2024), p.debit, p.credit, p.amount,
                                  "Entry " + std::to_string(i));
    entry.document_number = 100000 + i;
    if (p.in_chf) entry.entry_currency = kChf;
    if (p.vat_code != 0) {
      entry.vat_code = static_cast<std::uint8_t>(p.vat_code);
      entry.vat_rate = books.vat_table.vat_rates[p.vat_code];
      // The VAT comes from the stored rate: 1234567890123.45 * 8.1 / 100 is about
      // 99'999'999'100.00.
      entry.vat_amount = p.amount * entry.vat_rate / 100.0;
    }
    // A side is converted only when its account is kept in CHF. Pattern 3 credits 1020, so its
    // credit side is 80.00 * 0.95 = 76.00, while its debit side on 1000 is left as add_entry made
    // it.
    if (books.account(p.debit)->currency_index == kChf) {
      entry.debit_currency = kChf;
      entry.debit_side_amount = entry.amount * kChfRate;
    }
    if (books.account(p.credit)->currency_index == kChf) {
      entry.credit_currency = kChf;
      entry.credit_side_amount = entry.amount * kChfRate;
    }
    // Each entry is added to the totals only after its VAT and side fields are set.
    add_to_totals(books, entry);
  }
  books.link_chains();
  return books;
}

}  // namespace test_support
