/*
 * Turns a ListAnswers into the key script for the journal list's prompts and builds the nine-entry
 * company that the list tests filter. list_keys writes the quoted layout letter, then the two
 * dates, then eleven typed answers in prompt order. list_company numbers each entry's document in
 * the order the entry is added, and it posts the journal only after every entry is in.
 */
#include "journal/journal_list_keys.h"

#include <sstream>

#include "journal/vosk_run.h"
#include "records/packed_date.h"

namespace vosk_test {

namespace {

// Splits the date at the dots, so "2.3.2024" becomes the typed day 2, month 3 and year 2024. An
// empty date is a single Enter, which clears the date.
std::string date_answer(const std::string& date) {
  if (date.empty()) return "<Enter>";
  std::istringstream in(date);
  std::string day, month, year;
  std::getline(in, day, '.');
  std::getline(in, month, '.');
  std::getline(in, year);
  return typed(day) + " " + typed(month) + " " + typed(year);
}

}  // namespace

std::string list_keys(const ListAnswers& a) {
  std::string keys = "\"" + a.layout + "\" " + date_answer(a.from) + " " + date_answer(a.to);
  // This order must follow the prompts that come after the dates; swapping two addresses sends
  // each answer to the other's prompt.
  for (const std::string* answer : {&a.debit, &a.credit, &a.document, &a.analysis, &a.vat, &a.text, &a.currency,
                                    &a.amount, &a.first, &a.last, &a.side})
    keys += " " + typed(*answer);
  return keys;
}

test_support::CompanyFixture list_company() {
  using records::pack_date;
  test_support::CompanyFixture c = basic_company();
  c.add_account(1020, "Dollars").currency_index = 1;
  c.company.open_item_classes.pairs[1][0] = 1;
  c.company.open_item_classes.pairs[1][1] = 2;
  int document = 0;
  auto add = [&](int day, int debit, int credit, double amount, const char* text) -> records::JournalRecord& {
    records::JournalRecord& e = c.add_entry(pack_date(day, 3, 2024), debit, credit, amount, text);
    // ++document gives the entries document numbers 1 to 9 in the order of the add calls, so the
    // entry added seventh holds document 7.
    e.document_number = ++document;
    return e;
  };
  add(1, 1000, 3200, 100, "Cash sale");
  records::JournalRecord& vat = add(2, 1100, 3200, 250, "Bank sale");
  vat.vat_code = 1;
  vat.vat_rate = 7.7;
  vat.vat_amount = 19.25;
  add(2, 1000, 3200, 100, "Cash sale two");
  add(4, 2000, 1100, 80, "Supplier paid").entry_mark = records::entry_settled;
  add(5, 2000, 1000, 100.10, "Supplier cash");
  records::JournalRecord& dollars = add(6, 1020, 3200, 50, "Dollar sale");
  dollars.entry_currency = 1;
  dollars.debit_currency = 1;
  dollars.debit_side_amount = 47.5;
  add(8, 1100, 2000, 300, "Invoice 7");
  add(9, 1000, 0, 100, "One-sided");
  add(9, 3200, 1100, 20, "Refund");
  post_fixture_entries(c);
  return c;
}

}  // namespace vosk_test
