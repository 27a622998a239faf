/*
 * Builds the widest fixture: the company's text slots filled to their length with full_text, every
 * currency at the widest rate and CHF at 150 as currency 1, two VAT registers, VAT code 1, header
 * and posting accounts, and entry_count entries that cycle through four patterns. Each entry takes
 * both side currencies and side amounts from its accounts before it is totalled, and the chains
 * are linked at the end.
 */
#include "support/widest_books.h"

#include <string>

#include "records/text_slot.h"
#include "support/booked_totals.h"
#include "support/record_fields.h"

namespace test_support {

namespace {

constexpr int kChf = 1;
constexpr double kChfRate = 150.0;

struct Pattern {
  std::int32_t debit, credit;
  double amount;
  bool in_chf;
  int vat_code;
};

constexpr Pattern kPatterns[] = {
    {1020, 3000, 6666666666.66, true, 0},
    {1100, 9999999, 12345678901334.75, false, 1},
    {1234567, 3000, 1234567890123.45, false, 0},
    {1000, 1020, 80.00, true, 0},
};

// A CHF account's side is the amount times 150, so 80.00 on 1020 gives 12'000.00; any other
// account's side is the amount itself.
double side_amount(const records::AccountRecord& account, double amount) {
  return account.currency_index == kChf ? amount * kChfRate : amount;
}

// Posting accounts get the two-digit codes 99 and a previous-year balance; the headers go through
// add_account directly and get neither.
records::AccountRecord& add_posting_account(CompanyFixture& books, std::int32_t number, const std::string& name,
                                            double previous) {
  records::AccountRecord& a = books.add_account(number, full_text(name));
  a.category_code = 99;
  a.second_code = 99;
  a.third_code = 99;
  a.previous_year_balance = previous;
  return a;
}

}  // namespace

// Pads the start with a blank, then dots, then a final 'Z' to exactly length characters: ("Note",
// 10) gives "Note ....Z". A start of length or more is cut. A start of length - 1 ends in the
// blank, because the 'Z' is cut off.
std::string full_text(const std::string& start, int length) {
  std::string text = start;
  if (static_cast<int>(text.size()) >= length) return text.substr(0, static_cast<std::size_t>(length));
  text += ' ';
  while (static_cast<int>(text.size()) < length - 1) text += '.';
  text += 'Z';
  return text.substr(0, static_cast<std::size_t>(length));
}

CompanyFixture widest_books(std::int32_t first_record, int entry_count) {
  CompanyFixture books;
  books.first_entry_record = first_record;
  records::CompanyRecord& c = books.company;
  put_slot_text(c.title_line, full_text("Title"));
  for (int i = 0; i < 5; ++i) put_slot_text(c.address_lines[i], full_text("Address line " + std::to_string(i + 1)));
  put_slot_text(c.access_text, full_text("Access text"));
  put_slot_text(c.note_line, full_text("Note line"));
  put_slot_text(c.operations_password, full_text("Operations"));
  put_slot_text(c.printer_device_1, full_text("lpt1"));
  put_slot_text(c.printer_device_2, full_text("lpt2"));
  put_slot_text(c.print_note, full_text("Print note", 19));
  const char* codes[] = {"EUR", "CHF", "USD", "GBP", "JPY", "SEK", "NOK", "DKK", "PLN", "CZK", "HUF", "CAD"};
  // Every currency, 0 included, is set first with codes[i] as its code: currency 0 at 1.0 and the
  // others at 999999.999999.
  for (int i = 0; i < records::kCurrencyCount; ++i) put_currency(c, i, codes[i], i == 0 ? 1.0 : 999999.999999);
  // Set after the loop so that currency 1 ends up as CHF at 150 instead of at the loop's rate.
  put_currency(c, kChf, "CHF", kChfRate);
  // Register 0 on (debit side, classes 1 and 2), register 1 on (credit
  // side, classes 3 and 9); no class digit 0, which the zero records
  // before the first entry would match.
  c.vat_options = 0x02 | 0x08;
  for (int k = 0; k < 4; ++k) {
    // Class places 0 and 2 get the first digit and places 1 and 3 the second, so register 0 holds
    // 1, 2, 1, 2 and register 1 holds 3, 9, 3, 9.
    put_vat_register_class(c, 0, k, k % 2 == 0 ? 1 : 2);
    put_vat_register_class(c, 1, k, k % 2 == 0 ? 3 : 9);
  }
  c.class_section_map.rows[0][9] = records::Section::profit_and_loss;

  books.vat_table.vat_rates[1] = 8.1;
  put_slot_text(books.vat_table.vat_names[1], full_text("Standard", 18));
  books.vat_table.vat_account_a[1] = 9999999;
  books.vat_table.vat_account_b[1] = 1234567;

  books.add_account(1, full_text("Assets"));
  books.add_account(10, full_text("Current assets"));
  books.add_account(100, full_text("Cash and banks"));
  add_posting_account(books, 1000, "Cash", 99999999999999.99);
  // The previous-year balances cancel in pairs: 1000 against 1020, and 1100 against 3000.
  add_posting_account(books, 1020, "Bank CHF", -99999999999999.99).currency_index = kChf;
  add_posting_account(books, 1100, "Debtors", 12345678901234.56);
  books.add_account(3, full_text("Revenue"));
  add_posting_account(books, 3000, "Sales", -12345678901234.56);
  add_posting_account(books, 1234567, "Seven-digit debtor", 0);
  books.add_account(9, full_text("Closing"));
  add_posting_account(books, 9999999, "Seven-digit sales", 0);

  for (int i = 0; i < entry_count; ++i) {
    const Pattern& p = kPatterns[i % 4];
    auto& entry = books.add_entry(records::pack_date(1 + i % 28, 1, 2024), p.debit, p.credit, p.amount,
                                  full_text("Entry " + std::to_string(i)));
    entry.document_number = 900000 + i;
    if (p.in_chf) entry.entry_currency = kChf;
    if (p.vat_code != 0) {
      entry.vat_code = static_cast<std::uint8_t>(p.vat_code);
      entry.vat_rate = books.vat_table.vat_rates[p.vat_code];
      entry.vat_amount = p.amount * entry.vat_rate / 100.0;
    }
    const records::AccountRecord& debit = *books.account(p.debit);
    const records::AccountRecord& credit = *books.account(p.credit);
    // Both sides always take their account's currency and a side amount. Pattern 0 debits 1020, so
    // its debit side is 6666666666.66 * 150 = 999'999'999'999.00, while its credit side stays
    // 6666666666.66.
    entry.debit_currency = debit.currency_index;
    entry.credit_currency = credit.currency_index;
    entry.debit_side_amount = side_amount(debit, p.amount);
    entry.credit_side_amount = side_amount(credit, p.amount);
    add_to_totals(books, entry);
  }
  books.link_chains();
  return books;
}

}  // namespace test_support
