// The screens of the chart of accounts, the rebuild, the closing, the
// reminders and the data exchange over books as wide as the forms and
// files allow (support/wide_tool_books.h): seven-digit accounts and record
// numbers, names and texts of 31 characters, amounts of 13 and 14 integer
// digits and their sums, a currency at 150 with 12-digit sides. On every
// screen each listed account or entry stands whole on its row (nothing
// runs past the window and wraps, nothing is drawn over a frame or a box),
// every figure shows whole or fills its field with '*', and every account
// or entry of a list is on a screen before its pause.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/booked_totals.h"
#include "support/temp_dir.h"
#include "support/wide_tool_books.h"
#include "wide_tool_screens/screen_rules.h"
#include "wide_tool_screens/tool_dir.h"

namespace wide_tool_tests {
namespace {

using test_support::CompanyFixture;

constexpr int kFirstRecord = 1000000;

const CompanyFixture& books() {
  static const CompanyFixture wide = test_support::wide_tool_books(kFirstRecord);
  return wide;
}

// The books with every amount and total within what a record keeps to the
// cent (70,368,744,177,663.99), as the rebuild and the closing require,
// and the totals booked again. Sixteen entries to an account side:
//   the debtors' entries             1,234,567,890,123.45
//   entry 3 (5000001 / 1000)        25,368,744,177,663.99, its debit side
//                                   a cent off as before, so that the
//                                   rebuild still warns; with the other
//                                   fifteen its sides' totals end 0.15
//                                   below the limit
//   the other wider entries          2,999,999,999,999.99
// The balance sheet's credits stay above its debits, so that the closing
// offers the class-1 accounts for the year's loss, as on the widest books,
// and the loss booked into 9999999 or a debtor keeps within the limit.
CompanyFixture books_within_limit() {
  constexpr double kWidest = 2'999'999'999'999.99;
  constexpr double kDebtors = 1'234'567'890'123.45;
  constexpr double kWarned = 25'368'744'177'663.99;
  CompanyFixture b = books();
  for (records::AccountRecord& a : b.accounts) {
    a.debit_total = a.credit_total = a.debit_total_cur = a.credit_total_cur = 0;
    for (float& figure : a.monthly_movement) figure = 0;
    a.movement_count = 0;
  }
  for (std::size_t i = 0; i < b.entries.size(); ++i) {
    records::JournalRecord& e = b.entries[i];
    if (e.amount > kWidest) {
      const bool to_debtor = e.credit_account == 9999999;
      const double side_off = e.debit_side_amount - e.amount;
      e.amount = i == 3 ? kWarned : to_debtor ? kDebtors : kWidest;
      e.debit_side_amount = e.credit_side_amount = e.amount;
      if (i == 3) e.debit_side_amount = e.amount + std::round(side_off * 100) / 100;
    }
    test_support::add_to_totals(b, e);
  }
  return b;
}

// The books without the entry whose side amount is a cent off, so that
// the rebuild after a sort or a replacement shows no warning.
CompanyFixture books_without_warning() {
  CompanyFixture b = books_within_limit();
  for (records::JournalRecord& e : b.entries)
    if (e.entry_currency == 0 && e.debit_currency == 0) e.debit_side_amount = e.amount;
  return b;
}

int slot_of(std::int32_t number) {
  const auto& accounts = books().accounts;
  for (std::size_t k = 0; k < accounts.size(); ++k)
    if (accounts[k].account_number == number) return static_cast<int>(k) + 1;
  return -1;
}

const records::AccountRecord& account(std::int32_t number) {
  return books().accounts[static_cast<std::size_t>(slot_of(number) - 1)];
}

std::string name_of(std::int32_t number) { return records::slot_string(account(number).account_name); }

std::string currency(int index) { return std::string(records::currency_code(books().company, index)); }

const records::JournalRecord& entry(int i) { return books().entries[static_cast<std::size_t>(i)]; }

std::string number(long n) { return std::to_string(n); }

std::string date_text(records::PackedDate date, bool four_digit_year) {
  char text[16];
  if (four_digit_year) {
    std::snprintf(text, sizeof text, "%08ld", static_cast<long>(records::date_to_ddmmyyyy(date)));
  } else {
    std::snprintf(text, sizeof text, "%06ld", static_cast<long>(records::date_to_ddmmyy(date)));
  }
  return text;
}

// A key that only the rows of an account hold: the start of its name.
std::string account_key(std::int32_t n) { return name_of(n).substr(0, 12); }
std::string entry_key(int i) { return "Entry " + number(i) + " "; }

std::vector<std::int32_t> all_accounts() { return test_support::wide_tool_account_numbers(); }

// ---- The chart of accounts

// The account's row in the detailed layout: the append screen, the
// browser and the list.
RowPattern voridi_row(std::int32_t n) {
  const records::AccountRecord& a = account(n);
  const std::string head = "^" + number(n) + " +" + number(a.category_code) + " +" + literal(name_of(n)) + " +";
  const std::string slot = " +" + number(slot_of(n)) + "$";
  if (n < 1000) return {head.substr(0, head.size() - 2) + slot, {}};
  const std::string codes =
      number(a.third_code) + " +" + number(a.second_code) + " +" + number(a.default_vat_code) + " " + currency(0);
  if (a.linked_account != 0) return {head + codes + " +" + number(a.linked_account) + slot, {}};
  return {head + codes + " {8}" + figure_group(14) + " " + figure_group(14) + slot,
          {{a.debit_total}, {a.credit_total}}};
}

// Its second row in the list: chain ends, movement count, its currency and
// its totals in that currency.
RowPattern voridi_second_row(std::int32_t n) {
  const records::AccountRecord& a = account(n);
  return {"^ +0 +0 +" + number(a.first_entry) + " +" + number(a.last_entry) + " +" + number(a.movement_count) + " +" +
              currency(a.currency_index) + " +" + figure_group(14) + " " + figure_group(14) + "$",
          {{a.debit_total_cur}, {a.credit_total_cur}}};
}

RowPattern voridi_short_row(std::int32_t n) {
  const records::AccountRecord& a = account(n);
  if (n < 1000) return voridi_row(n);  // a header's row has one layout
  return {"^" + number(n) + " +" + number(a.category_code) + " +" + literal(name_of(n)) + " +" +
              currency(a.currency_index) + " +" + number(slot_of(n)) + "$",
          {}};
}

std::vector<Item> voridi_items(const std::vector<std::int32_t>& numbers, bool second_rows, bool short_layout = false) {
  std::vector<Item> items;
  for (const std::int32_t n : numbers) {
    Item item{account_key(n), short_layout ? voridi_short_row(n) : voridi_row(n), {}};
    if (second_rows) item.below.push_back(voridi_second_row(n));
    items.push_back(item);
  }
  return items;
}

// The list's totals: difference, debit and credit over every account.
Item voridi_totals() {
  double debit = 0, credit = 0;
  for (const records::AccountRecord& a : books().accounts) {
    debit += a.debit_total;
    credit += a.credit_total;
  }
  const std::string label = text_line("VORIDI.ENG", 36);
  return {label,
          {"^" + literal(label) + " +" + figure_group(15) + " " + figure_group(15) + " " + figure_group(15) + "$",
           {{debit - credit}, {debit}, {credit}}},
          {}};
}

ScreenRules voridi_rules(std::vector<Item> items) {
  ScreenRules rules;
  // The separator and the account count stay as drawn.
  rules.fixed_rows.push_back({21, 1, 96, {"^ +" + literal(text_line("VORIDI.ENG", 44)) + " +22$", {}}});
  rules.items = std::move(items);
  return rules;
}

// ---- The rebuild, the closing and the data exchange, in their frames

// An entry's row of the rebuild's lists, with the document number and the
// accounts as the list shows them.
Item fespo_entry(int i, long doc, std::int32_t debit, std::int32_t credit) {
  const records::JournalRecord& e = entry(i);
  const std::string text = records::slot_string(e.entry_text).substr(0, 24);
  return {entry_key(i),
          {"^" + date_text(e.entry_date, false) + " " + number(debit) + " +" + number(credit) + " +" + number(doc) +
               " +" + literal(text) + " +" + currency(e.entry_currency) + " " + figure_group(15) + " +" +
               number(kFirstRecord + i) + "$",
           {{e.amount}}},
          {}};
}

Item fespo_entry(int i) {
  return fespo_entry(i, entry(i).document_number, entry(i).debit_account, entry(i).credit_account);
}

// The rules of a program in a frame from (1, 4) to (96, 24) whose lists
// stand in columns 2 to 95.
ScreenRules framed_rules(std::vector<Item> items) {
  ScreenRules rules;
  rules.x1 = 2;
  rules.x2 = 95;
  rules.boxes.push_back({1, 4, 96, 24});
  rules.items = std::move(items);
  return rules;
}

// ---- The closing

RowPattern darvik_row(std::int32_t n) {
  const records::AccountRecord& a = account(n);
  return {"^" + number(n) + " +" + number(a.category_code) + " +" + literal(name_of(n)) + " +" +
              currency(a.currency_index) + " " + figure_group(15) + " +" + number(slot_of(n)) + "$",
          {{a.debit_total - a.credit_total}}};
}

std::string closing_keys() {
  return "\"1\" \"C\" <Enter> \"002\" <Enter> \"31\" <Enter> \"12\" <Enter> \"2023\" <Enter> ";
}

// ---- The reminders

// An entry's row in the reminder run for the account; its currency row
// below in the currency view.
Item plomet_entry(int i, std::int32_t reminded, bool currency_view) {
  const records::JournalRecord& e = entry(i);
  const bool debit = e.debit_account == reminded;
  Item item{entry_key(i),
            {"^" + date_text(e.entry_date, false) + " " + number(e.debit_account) + " +" + number(e.credit_account) +
                 " +" + number(e.document_number) + " +" + literal(entry_key(i)) + ".* " + currency(e.entry_currency) +
                 " " + (debit ? "" : " {10}") + figure_group(15) + " +" + number(kFirstRecord + i) + "$",
             {{e.amount}}},
            {}};
  if (currency_view) {
    const int side_currency = debit ? e.debit_currency : e.credit_currency;
    const bool whole_units = records::currency_rate(books().company, side_currency) > 99;
    item.below.push_back({"^ {43}" + currency(side_currency) + " " + (debit ? "" : " {10}") + figure_group(15) + "$",
                          {{debit ? e.debit_side_amount : e.credit_side_amount, whole_units ? 0 : 2}}});
  }
  return item;
}

ScreenRules plomet_rules(std::vector<Item> items) {
  ScreenRules rules;
  rules.x1 = 2;
  rules.x2 = 79;
  rules.boxes = {{1, 1, 80, 3}, {1, 4, 80, 24}};
  rules.blank_from_column = 81;
  rules.items = std::move(items);
  return rules;
}

// A run over one account: its entries, its row and the totals row.
ScreenRules plomet_account_rules(std::int32_t reminded, bool currency_view) {
  std::vector<Item> items;
  double debit = 0, credit = 0;
  for (int i = 0; i < static_cast<int>(books().entries.size()); ++i) {
    const records::JournalRecord& e = entry(i);
    if (e.debit_account != reminded && e.credit_account != reminded) continue;
    items.push_back(plomet_entry(i, reminded, currency_view));
    (e.debit_account == reminded ? debit : credit) += e.amount;
  }
  const records::AccountRecord& a = account(reminded);
  const std::string figures = figure_group(15) + " " + figure_group(15) + " " + figure_group(15) + " +";
  const std::string count = number(a.movement_count) + "$";
  ScreenRules rules = plomet_rules(std::move(items));
  rules.screen_rows.push_back(
      {23,
       2,
       79,
       {"^" + number(reminded) + " +" + literal(name_of(reminded).substr(0, 16)) + " " + figures + count,
        {{a.debit_total - a.credit_total}, {a.debit_total}, {a.credit_total}}}});
  const std::string totals = text_line("PLOMET.ENG", 37);
  rules.items.push_back(
      {totals, {"^" + literal(totals) + " +" + figures + count, {{debit - credit}, {debit}, {credit}}}, {}});
  return rules;
}

std::string plomet_run_keys(const std::string& view, std::int32_t reminded, int pauses) {
  std::string keys = "\"1\" " + view + " <Enter> <Enter> \"9999999\" <Enter> \"" + number(reminded) + "\" <Enter> ";
  for (int k = 0; k < pauses; ++k) keys += "<Screen> <Enter> ";
  return keys + "\"0\"";
}

// ---- The data exchange

Item convert_entry(int i) {
  const records::JournalRecord& e = entry(i);
  const std::string text = records::slot_string(e.entry_text).substr(0, 22);
  return {entry_key(i),
          {"^" + date_text(e.entry_date, true) + " " + number(e.debit_account) + " +" + number(e.credit_account) +
               " +" + number(e.document_number) + " +" + literal(text) + " +" + currency(e.entry_currency) + " " +
               figure_group(15) + " +" + number(kFirstRecord + i) + "$",
           {{e.amount}}},
          {}};
}

Item convert_account(std::int32_t n) {
  const records::AccountRecord& a = account(n);
  return {account_key(n),
          {"^" + number(n) + " +" + literal(name_of(n).substr(0, 29)) + " +" + currency(a.currency_index) + " " +
               figure_group(15) + " " + figure_group(15) + " +" + number(slot_of(n)) + "$",
           {{a.debit_total}, {a.credit_total}}},
          {}};
}

ScreenRules convert_rules(std::vector<Item> items) {
  ScreenRules rules = framed_rules(std::move(items));
  // The number of entries ends inside the frame, on the separator row.
  rules.fixed_rows.push_back({19, 80, 96, {"^(?:═)*1000095┤$", {}}});
  return rules;
}

// An export of the parts answered (three keys), with every journal filter
// left empty but the record range.
std::string export_keys(const std::string& parts, const std::string& first_record,
                        const std::string& last_record = "") {
  return "\"2\" \"out.txt\" <Enter> " + parts + " <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> " +
         typed(first_record) + " <Enter> " + typed(last_record) + " <Enter> ";
}

std::vector<int> entries_between(int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

template <typename Make>
std::vector<Item> items_of(const std::vector<int>& indexes, Make make) {
  std::vector<Item> items;
  for (int i : indexes) items.push_back(make(i));
  return items;
}

std::vector<Item> account_items(const std::vector<std::int32_t>& numbers, Item (*make)(std::int32_t)) {
  std::vector<Item> items;
  for (std::int32_t n : numbers) items.push_back(make(n));
  return items;
}

// The entries of an account's chain, in order.
std::vector<int> entries_of(std::int32_t n) {
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(books().entries.size()); ++i)
    if (entry(i).debit_account == n || entry(i).credit_account == n) out.push_back(i);
  return out;
}

std::vector<int> last_of(std::vector<int> v, std::size_t count) {
  if (v.size() > count) v.erase(v.begin(), v.end() - static_cast<long>(count));
  return v;
}

struct Case {
  std::string name;
  std::string program;
  CompanyFixture company;
  std::string keys;
  ScreenRules rules;
};

std::vector<Case> cases() {
  std::vector<Case> c;
  const std::vector<std::int32_t> accounts = all_accounts();
  const auto from_slot = [&](int first, int last) {
    return std::vector<std::int32_t>(accounts.begin() + first - 1, accounts.begin() + last);
  };

  // The chart of accounts.
  {
    ScreenRules rules = voridi_rules(voridi_items(accounts, true));
    rules.items.push_back(voridi_totals());
    c.push_back({"account list with second rows", "voridi", books(),
                 "\"4\" \"N\" \"Y\" \"Y\" <Enter> <Enter> <Screen> <Enter> <Screen> <Enter> <Screen> \"0\"", rules});
  }
  {
    ScreenRules rules = voridi_rules(voridi_items(accounts, false, true));
    rules.items.push_back(voridi_totals());
    c.push_back({"account list, short layout", "voridi", books(),
                 "\"4\" \"Y\" \"Y\" \"N\" <Enter> <Enter> <Screen> <Enter> <Screen> \"0\"", rules});
  }
  c.push_back({"account browser from 9999999", "voridi", books(),
               "\"2\" \"9999999\" <Enter> <Screen> <Home> <Screen> <Enter> \"0\"",
               voridi_rules(voridi_items(accounts, false))});
  c.push_back({"account browser, editing", "voridi", books(), "\"3\" \"9999999\" <Enter> <Screen> <Esc> \"0\"",
               voridi_rules(voridi_items(from_slot(7, 22), false))});
  c.push_back({"append screen", "voridi", books(), "\"1\" <Screen> <Esc> \"0\"",
               voridi_rules(voridi_items(from_slot(8, 22), false))});
  {
    ScreenRules rules = voridi_rules({});
    rules.boxes_on_screens.push_back({18, 9, 64, 17});
    const std::string device(records::active_printer_device(books().company));
    rules.screen_rows.push_back(
        {10, 19, 63, {"^" + literal(text_line("VORIDI.ENG", 93)) + " +: " + literal(device) + "$", {}}});
    c.push_back({"printer profile box", "voridi", books(), "\"U\" \"P\" <Screen> <Enter> <Esc> \"0\"", rules});
  }

  // The rebuild.
  {
    std::vector<Item> items;
    for (int i : last_of(entries_of(5000001), 10)) items.push_back(fespo_entry(i));
    ScreenRules rules = framed_rules(std::move(items));
    const records::AccountRecord& a = account(5000001);
    rules.screen_rows.push_back({23,
                                 2,
                                 95,
                                 {"^5000001 " + literal(name_of(5000001)) + " +EUR " + figure_group(16) + " " +
                                      figure_group(16) + " +" + number(slot_of(5000001)) + "$",
                                  {{a.debit_total}, {a.credit_total}}}});
    c.push_back({"settled marks", "fespo", books(), "\"4\" <Screen> \"0\"", rules});
  }
  {
    // The entries that named 9999999, as the replacement leaves them: 1000012
    // in its place, but where the other side is 1000012 already.
    std::vector<Item> items;
    for (int i : last_of(entries_of(9999999), 16)) {
      std::int32_t debit = entry(i).debit_account, credit = entry(i).credit_account;
      if (debit == 9999999 && credit != 1000012) {
        debit = 1000012;
      } else if (credit == 9999999 && debit != 1000012) {
        credit = 1000012;
      }
      items.push_back(fespo_entry(i, entry(i).document_number, debit, credit));
    }
    c.push_back({"account replacement", "fespo", books_without_warning(),
                 "\"5\" <Enter> \"9999999\" <Enter> \"1000012\" <Enter> <Screen> \"0\"",
                 framed_rules(std::move(items))});
  }
  c.push_back({"renumbering", "fespo", books(), "\"7\" <Enter> <Screen> \"0\"",
               framed_rules(items_of(entries_between(79, 95), [](int i) {
                 return fespo_entry(i, kFirstRecord + i, entry(i).debit_account, entry(i).credit_account);
               }))});
  {
    CompanyFixture filled = books_within_limit();
    const records::JournalRecord e = filled.entries[3];
    test_support::fill_records_before_first_entry(filled);
    ScreenRules rules = framed_rules({});
    rules.boxes_on_screens.push_back({10, 9, 70, 15});
    rules.screen_rows.push_back({11, 12, 69, {"^EUR " + figure_group(17) + "$", {{e.amount}}}});
    rules.screen_rows.push_back({12, 12, 69, {"^EUR " + figure_group(17) + "$", {{e.debit_side_amount}}}});
    rules.screen_rows.push_back(
        {13, 12, 69, {"^EUR " + figure_group(17) + " " + number(kFirstRecord + 3) + "$", {{e.credit_side_amount}}}});
    c.push_back({"currency warning of the rebuild", "fespo", filled, "\"1\" <Screen> <Enter> \"0\"", rules});
  }

  // The closing.
  {
    ScreenRules rules = framed_rules({});
    rules.x1 = 4;
    rules.x2 = 76;
    rules.boxes_on_screens.push_back({3, 14, 77, 22});
    for (std::int32_t n : accounts) rules.items.push_back({account_key(n), darvik_row(n), {}});
    c.push_back({"result-account list", "darvik", books(),
                 closing_keys() + "<Screen> <End> <Screen> <PgUp> <Screen> <Home> <Screen> <Esc> <Esc> \"0\"", rules});
  }
  {
    ScreenRules rules = framed_rules({});
    rules.window_top = 5;
    rules.window_bottom = 20;
    rules.window_rows.push_back(
        {"^[ 0-9]\\d-\\d\\d-\\d{4} \\d+ +\\d+ +0 .{25} (?:EUR|JPY) " + figure_group(15) + " +\\d+$", {{}}});
    c.push_back({"entries written by the closing", "darvik", books_within_limit(),
                 closing_keys() + "<Esc> <Ctrl-X> \"9999999\" <Enter> <Screen> \"0\"", rules});
  }

  // The reminders.
  {
    // The counts end inside the frame; the printer status, at its widest,
    // keeps clear of the date and the time and shows its figures whole.
    CompanyFixture widest_profile = books();
    records::PrinterProfile& p = widest_profile.company.printer_profiles[0];
    p.left_margin = p.line_width = p.page_length = p.printed_lines = 255;
    p.flags = 254;
    p.code_set = 1;
    const std::string device(records::active_printer_device(books().company));
    ScreenRules rules = plomet_rules({});
    rules.screen_rows.push_back({22, 2, 79, {"^ +22 +22 +1000095$", {}}});
    rules.screen_rows.push_back({3,
                                 1,
                                 80,
                                 {"^└─ 01-02-2024 " + literal(device.substr(0, 28)) +
                                      literal("(255,255,255,255,254,1)") + "(?:─)+ 10:00:00 ─┘$",
                                  {}}});
    c.push_back({"reminder start", "plomet", widest_profile, "<Screen> \"0\"", rules});
  }
  c.push_back({"reminder run, home view", "plomet", books(), plomet_run_keys("<Enter>", 1100002, 2),
               plomet_account_rules(1100002, false)});
  c.push_back({"reminder run, currency view", "plomet", books(), plomet_run_keys("\"S\"", 1020, 3),
               plomet_account_rules(1020, true)});

  // The data exchange.
  c.push_back({"exchange start", "convert", books(), "<Screen> \"0\"", convert_rules({})});
  {
    ScreenRules rules = convert_rules(items_of(entries_between(85, 95), convert_entry));
    rules.screen_rows.push_back({23, 2, 96, {"^" + literal(text_line("CONVERT.ENG", 34)) + " +16│$", {}}});
    c.push_back({"exported entries", "convert", books(),
                 export_keys("\"N\" \"N\" \"Y\"", number(kFirstRecord + 80)) + "<Screen> \"0\"", rules});
  }
  c.push_back({"exported accounts", "convert", books(),
               "\"2\" \"out.txt\" <Enter> \"N\" \"Y\" \"N\" <Enter> <Screen> \"0\"",
               convert_rules(account_items(from_slot(12, 22), convert_account))});
  return c;
}

// Runs each case's program with its keys on its company in a directory of
// its own, then checks what the run left.
template <typename CaseOf, typename Check>
void run_each(const std::vector<CaseOf>& cases, Check check) {
  for (const CaseOf& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolDir dir(c.company);
    const auto result = dir.run(c.program, c.keys);
    EXPECT_EQ(result.exit_status, 0) << c.name << "\n" << result.stderr_text;
    check(c, dir, result);
  }
}

TEST(WideToolScreens, EveryRowWholeWithinItsFrameAndEveryListedRowOnAScreenBeforeItsPause) {
  run_each(cases(), [](const Case& c, const ToolDir&, const test_support::ProgramResult& result) {
    check_screens(c.name, test_support::parse_snapshots(result.screens), c.rules);
  });
}

// ---- Every field that asks for an account or a record number takes every
// number the forms and the journal can hold: given a seven-digit one, the
// account or record is found and used.

// The lines of a text file that begin with the kind's letter, each split
// at ';'.
std::vector<std::vector<std::string>> exchange_lines(const std::string& path, char kind) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(test_support::read_file(path));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] != kind) continue;
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, ';');) fields.push_back(field);
    lines.push_back(fields);
  }
  return lines;
}

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool message_shown(const test_support::ProgramResult& result, const std::string& text) {
  for (const test_support::Snapshot& s : test_support::parse_snapshots(result.screens))
    if (s.text(25, 41, 96).find(text) != std::string::npos) return true;
  return false;
}

struct FieldCase {
  std::string name;
  std::string program;
  CompanyFixture company;
  std::string keys;
  std::function<void(const ToolDir&, const test_support::ProgramResult&)> check;
};

std::vector<FieldCase> field_cases() {
  std::vector<FieldCase> c;
  c.push_back({"the account browser's number", "voridi", books(), "\"2\" \"9999999\" <Enter> <Screen> <Enter> \"0\"",
               [](const ToolDir&, const test_support::ProgramResult& r) {
                 const auto shots = test_support::screen_snapshots(r);
                 ASSERT_EQ(shots.size(), 1u);
                 EXPECT_EQ(shots[0].text(20, 1, 30), "9999999 99 Sales abroad and th") << "the current account";
                 EXPECT_FALSE(message_shown(r, text_line("VORIDI.ENG", 31)));
               }});
  c.push_back({"the account editor's number", "voridi", books(),
               // The name typed anew; each code and the linked account taken as
               // they were (Enter offers the old value, Enter takes it).
               "\"3\" \"9999999\" <Enter> <Ins> \"Sales renamed\" <Enter> <Enter> <Enter> <Enter> <Enter> "
               "<Enter> <Enter> <Enter> <Enter> <Esc> \"0\"",
               [](const ToolDir& dir, const test_support::ProgramResult&) {
                 const records::AccountRecord a = account_record(dir.path(), slot_of(9999999));
                 EXPECT_EQ(a.account_number, 9999999);
                 EXPECT_EQ(records::slot_string(a.account_name), "Sales renamed");
                 EXPECT_EQ(a.linked_account, 1000001) << "the rest of the account as it was";
                 EXPECT_EQ(a.third_code, 99);
                 EXPECT_EQ(a.debit_total, account(9999999).debit_total);
               }});
  c.push_back({"the account list's number prefix", "voridi", books(),
               "\"4\" \"Y\" \"Y\" \"Y\" \"1000001\" <Enter> <Enter> <Screen> \"0\"",
               [](const ToolDir&, const test_support::ProgramResult& r) {
                 const auto shots = test_support::screen_snapshots(r);
                 ASSERT_EQ(shots.size(), 1u);
                 EXPECT_EQ(shots[0].text(5, 1, 8), "1000001 ");
                 EXPECT_EQ(shots[0].text(6), std::string(96, ' ')) << "only the account 1000001";
               }});
  c.push_back({"the old and the new account of the replacement", "fespo", books_without_warning(),
               "\"5\" <Enter> \"9999999\" <Enter> \"1000012\" <Enter> \"0\"",
               [](const ToolDir& dir, const test_support::ProgramResult&) {
                 // The rebuild that follows leaves the entries at records 1 to 96.
                 ASSERT_EQ(journal_header(dir.path()).last_index, 96);
                 int naming_old = 0, naming_new = 0;
                 for (long n = 1; n <= 96; ++n) {
                   const records::JournalRecord e = journal_record(dir.path(), n);
                   naming_old += e.debit_account == 9999999 || e.credit_account == 9999999;
                   naming_new += e.debit_account == 1000012 || e.credit_account == 1000012;
                 }
                 EXPECT_EQ(naming_old, 1) << "only the entry whose other side is 1000012 already";
                 EXPECT_EQ(naming_new, 32);
                 EXPECT_EQ(account_record(dir.path(), slot_of(1000012)).movement_count, 32);
               }});
  c.push_back({"the typed result account of the closing", "darvik", books_within_limit(),
               closing_keys() + "<Esc> <Ctrl-X> \"9999999\" <Enter> \"0\"",
               [](const ToolDir& dir, const test_support::ProgramResult&) {
                 const records::JournalFileHeader header = journal_header(dir.path(), "002");
                 ASSERT_GT(header.last_index, 0);
                 const records::JournalRecord result = journal_record(dir.path(), header.last_index, "002");
                 EXPECT_EQ(result.debit_account, 9999999) << "the year's loss booked to it";
                 EXPECT_EQ(result.credit_account, 0);
               }});
  c.push_back({"the result account picked from the list", "darvik", books_within_limit(),
               closing_keys() + "<Enter> <Screen> <Enter> \"0\"",
               [](const ToolDir& dir, const test_support::ProgramResult& r) {
                 const auto shots = test_support::screen_snapshots(r);
                 ASSERT_EQ(shots.size(), 1u);
                 EXPECT_EQ(shots[0].text(11, 50, 57), "1000005 ") << "the account on the list's last row";
                 EXPECT_EQ(shots[0].text(24, 40, 60).find("Preset"), std::string::npos) << shots[0].text(24);
                 const records::JournalFileHeader header = journal_header(dir.path(), "002");
                 ASSERT_GT(header.last_index, 0);
                 EXPECT_EQ(journal_record(dir.path(), header.last_index, "002").debit_account, 1000005);
               }});
  {
    CompanyFixture with_slip = books();
    with_slip.company.letter_options = records::letter_slip_payee | records::letter_slip_at_end;
    c.push_back({"the reminders' payee and filter", "plomet", with_slip,
                 "\"2\" <Enter> <Enter> <Enter> \"9999999\" <Enter> \"1000001\" <Enter> <Screen> \"0\"",
                 [](const ToolDir& dir, const test_support::ProgramResult& r) {
                   const std::string device(records::active_printer_device(books().company));
                   const std::string letters = test_support::read_file(dir.file(device));
                   EXPECT_EQ(count_of(letters, address_name(9999999)), 2) << "the payee on both parts of the slip:\n"
                                                                          << letters;
                   // One letter: to 1000001, not to the debtors whose numbers
                   // begin with its first six digits.
                   EXPECT_GT(count_of(letters, address_name(1000001)), 0);
                   EXPECT_EQ(count_of(letters, "Name of 10000"), count_of(letters, address_name(1000001)));
                   const auto shots = test_support::screen_snapshots(r);
                   ASSERT_EQ(shots.size(), 1u);
                   EXPECT_NE(shots[0].text(24).find("9999999 " + address_name(9999999)), std::string::npos);
                 }});
  }
  c.push_back({"the export's account filter", "convert", books(),
               "\"2\" \"out.txt\" <Enter> \"N\" \"N\" \"Y\" <Enter> \"9999999\" <Enter> <Enter> <Enter> <Enter> "
               "<Enter> \"999999\" <Enter> <Enter> \"0\"",
               [](const ToolDir& dir, const test_support::ProgramResult&) {
                 const auto lines = exchange_lines(dir.file("out.txt"), 'G');
                 EXPECT_EQ(lines.size(), 32u);
                 for (const auto& f : lines) EXPECT_TRUE(f[3] == "9999999" || f[4] == "9999999") << f[1];
               }});
  c.push_back({"the export's record range", "convert", books(),
               export_keys("\"N\" \"N\" \"Y\"", "1000005", "1000010") + "\"0\"",
               [](const ToolDir& dir, const test_support::ProgramResult&) {
                 const auto lines = exchange_lines(dir.file("out.txt"), 'G');
                 ASSERT_EQ(lines.size(), 6u);
                 for (std::size_t k = 0; k < lines.size(); ++k)
                   EXPECT_EQ(lines[k][1], number(1000005 + static_cast<long>(k)));
               }});
  c.push_back({"the export's account prefix", "convert", books(),
               "\"2\" \"out.txt\" <Enter> \"N\" \"Y\" \"N\" \"1000001\" <Enter> \"0\"",
               [](const ToolDir& dir, const test_support::ProgramResult&) {
                 const auto lines = exchange_lines(dir.file("out.txt"), 'M');
                 ASSERT_EQ(lines.size(), 1u);
                 EXPECT_EQ(lines[0][2], "1000001");
               }});
  return c;
}

TEST(WideToolFields, ASevenDigitAccountOrRecordNumberIsFoundAndUsed) {
  run_each(field_cases(), [](const FieldCase& c, const ToolDir& dir, const test_support::ProgramResult& result) {
    c.check(dir, result);
  });
}

}  // namespace
}  // namespace wide_tool_tests
