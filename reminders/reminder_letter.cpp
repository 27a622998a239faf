/*
 * Prints a reminder letter through the report output. The head holds the letterhead, account
 * number, addressee block, place and date, opening text and column headings. One row follows for
 * each entry, with a page break that prints running totals. The end prints totals, the balance
 * due, the closing text and an optional payment slip. run.line_counter counts the rows of the
 * current page: start_letter and break_letter_page reset it, and print_letter_posting advances it.
 * read_letter_texts must run before start_letter, because the head and the end print the blocks
 * from run.opening_text and run.closing_text and do not read them.
 */
#include "reminders/reminder_letter.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "app/amounts.h"
#include "app/printout.h"
#include "app/report_line.h"
#include "records/account_chain.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "reminders/letter_output.h"
#include "reminders/payment_slip.h"
#include "reminders/plomet_lines.h"
#include "reminders/plomet_program.h"
#include "reminders/posting_rows.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/text_cut.h"

namespace plomet {

namespace {

// The addressee block starts 45 columns in and is always padded to 10 rows, so what follows it
// stays in place whatever the layout.
constexpr int kAddresseeIndent = 45;
constexpr int kAddresseeRows = 10;
constexpr int kLetterTextColumns = 31;

std::string code(int slot) { return std::string(records::printer_code(ui::company_record, slot)); }

std::string company_line(int n) { return records::slot_string(ui::company_record.address_lines[n - 1]); }

// The cast keeps the 32-bit pattern, so "%7lu" prints -1 as 4294967295 and never a minus sign.
unsigned long account_number(std::int32_t number) { return static_cast<std::uint32_t>(number); }

std::string cut(int line, int width) { return ui::left_str(ui::message(line), width); }

void print_letterhead() {
  const records::CompanyRecord& company = ui::company_record;
  // Without the letterhead option, six empty rows stand in for it. The letterhead path also ends
  // six rows down, whether or not the note and print note are empty.
  if (!records::letter_option(company, records::letter_letterhead)) {
    letter_rows(6);
    return;
  }
  app::report_code(14);
  letter_blanks(5);
  app::report_print("%s%s%-31s%s%s\n", code(12).c_str(), code(0).c_str(), company_line(2).c_str(), code(1).c_str(),
                    code(13).c_str());
  letter_blanks(5);
  app::report_print("%-31s\n", company_line(3).c_str());
  letter_blanks(5);
  app::report_print("%s%-40s%s", code(6).c_str(), company_line(4).c_str(), code(7).c_str());
  const std::string note = records::slot_string(company.note_line);
  if (!note.empty()) {
    app::report_print("%-31s :\n", ui::message(line::note_label));
    letter_blanks(45);
    app::report_print("%-31s\n", note.c_str());
  } else {
    app::report_print("\n\n");
  }
  letter_blanks(5);
  app::report_print("%-31s\n", company_line(5).c_str());
  const std::string print_note = records::slot_string(company.print_note);
  if (!print_note.empty()) {
    letter_blanks(5);
    app::report_print("%s : %s\n", ui::message(line::reference_label), print_note.c_str());
  } else {
    app::report_print("\n");
  }
  app::report_code(15);
}

void print_addressee_block() {
  const PlometProgram& p = program();
  const AddressRecord& a = p.address;
  const int layout = a.layout_type;
  int rows = 0;
  const auto row = [&rows](const char* format, const std::string& text) {
    letter_blanks(kAddresseeIndent);
    app::report_print(format, text.c_str());
    ++rows;
  };
  row("%-30.30s\n", info_text(p.info));
  letter_blanks(kAddresseeIndent);
  app::report_print("%s%-31s%s\n", code(4).c_str(), address_line(a, 1).c_str(), code(5).c_str());
  ++rows;
  if (layout == 1 || layout == 3) row("%-31s\n", address_line(a, 4));
  row("%-31s\n", address_line(a, 2));
  letter_blanks(kAddresseeIndent);
  app::report_print("%s%s%-31s%s%s\n", code(4).c_str(), code(6).c_str(), address_line(a, 3).c_str(), code(7).c_str(),
                    code(5).c_str());
  ++rows;
  if (layout == 0) row("%-31s\n", address_line(a, 4));
  if (layout == 3) row("%-31s\n", address_line(a, 5));
  letter_rows(kAddresseeRows - rows);
}

void print_place_and_date(const ReminderRun& run) {
  const char* label = ui::message(line::customer_number);
  letter_blanks(2);
  app::report_print("%s : %7lu", label, account_number(run.reminder_account));
  // The blanks shrink as the label grows: 2 + label + 3 + 7 digits + (34 - label) puts the
  // reminder title at column 46 for a seven-digit account.
  letter_blanks(34 - static_cast<int>(std::strlen(label)));
  app::report_print("%s%-s %-s : %02d-%02d-%d%s\n", code(12).c_str(), ui::message(line::reminder), ui::message(line::dated),
                    ui::system_date.day, ui::system_date.month, ui::system_date.year, code(13).c_str());
  letter_rows(1);
}

// An opening or closing text: the block's three lines (as read before the
// letter began), or three empty rows for block 0.
void print_text_block(int block_number, const TextBlock& block) {
  // Block 0 prints three empty rows, the same height as a block's three lines.
  if (block_number == 0) {
    letter_rows(3);
    return;
  }
  for (int l = 0; l < kBlockLineCount; ++l) app::report_print("%s\n", block_line(block, l).c_str());
}

// A text block of the letter read into `block`; block 0 is none.
console::IoResult read_letter_block(int block_number, TextBlock& block) {
  // Block 0 means no text and needs no read. A failed load leaves the buffer as it was.
  if (block_number == 0) return {};
  return load_text_block(program().text_block_file, block_number, block);
}

void print_column_headings() {
  separator_row();
  app::report_print("%-6s ", cut(20, 6).c_str());
  app::report_print("%-6s ", cut(23, 6).c_str());
  app::report_print("%-31s ", cut(24, 31).c_str());
  app::report_print("%6s ", cut(25, 6).c_str());
  app::report_print("%13s ", cut(26, 13).c_str());
  app::report_print("%13s\n", cut(27, 13).c_str());
  separator_row();
}

// Date, document number and the first 31 characters of the text.
void print_entry_start(const records::JournalRecord& entry) {
  app::report_print("%8s ", records::format_date_short(records::date_to_ddmmyy(entry.entry_date)));
  app::report_print("%-6ld ", static_cast<long>(entry.document_number));
  app::report_print("%-31s ", records::slot_string(entry.entry_text).substr(0, kLetterTextColumns).c_str());
}

using app::currency_text;

// The sums of the view and the format they are printed with.
struct ViewSums {
  double debit;
  double credit;
  const char* format;
};

// The currency view takes the currency sums and the account currency's format, so a rate above 99
// prints them without decimals. The home view always prints two decimals.
ViewSums view_sums(const ReminderRun& run) {
  if (run.currency_view)
    return {run.debit_currency_sum, run.credit_currency_sum, currency_amount_format(run.account.currency_index, 15)};
  return {run.debit_sum, run.credit_sum, "%15.2lf"};
}

std::string amount_text(const char* format, double value) { return app::format_amount(format, value); }

// An entry's amount as "%13s" of format_amount("%13.Plf"): worked out by
// arithmetic, as a letter prints one for each open entry of the account.
void print_entry_amount(double value, int precision) {
  app::ReportLine line;
  line.amount(value, 13, precision);
  line.write();
}

}  // namespace

console::IoResult read_letter_texts(ReminderRun& run) {
  PlometProgram& p = program();
  // When the opening block fails, the closing block is not read.
  if (console::IoResult read = read_letter_block(p.address.opening_block, run.opening_text); !read) return read;
  return read_letter_block(p.address.closing_block, run.closing_text);
}

void start_letter(ReminderRun& run) {
  // The counter is reset before the head prints, so the head's rows do not count toward the page.
  run.line_counter = kLetterFirstLine;
  app::report_print("%s%s", code(9).c_str(), code(10).c_str());
  print_letter_head(run);
}

// Shared by start_letter and break_letter_page, so every page repeats the full head.
void print_letter_head(ReminderRun& run) {
  print_letterhead();
  letter_blanks(74);
  app::report_print("%7lu\n\n", account_number(run.reminder_account));
  print_addressee_block();
  print_place_and_date(run);
  print_text_block(program().address.opening_block, run.opening_text);
  letter_rows(2);
  print_column_headings();
}

void print_posting_line(const ReminderRun& run, const records::JournalRecord& entry) {
  print_entry_start(entry);
  // The amount is the home-currency one, whatever currency the entry was
  // typed in: it is labelled with the home currency's code (currency 0).
  app::report_print(" %-3s ", currency_text(0).c_str());
  // An entry off the reminded account prints no amount, and its row ends after the currency code.
  switch (records::chain_side(entry, run.reminder_account)) {
    case records::ChainSide::debit:
      print_entry_amount(entry.amount, 2);
      break;
    case records::ChainSide::credit:
      // 14 blanks are one 13-wide amount and its blank, which moves a credit amount under the
      // second amount heading.
      letter_blanks(14);
      print_entry_amount(entry.amount, 2);
      break;
    case records::ChainSide::none:
      break;
  }
  app::report_print("\n");
}

void print_posting_currency_line(const ReminderRun& run, const records::JournalRecord& entry) {
  print_entry_start(entry);
  switch (records::chain_side(entry, run.reminder_account)) {
    case records::ChainSide::debit:
      app::report_print(" %-3s ", currency_text(entry.debit_currency).c_str());
      print_entry_amount(entry.debit_side_amount, currency_decimals(entry.debit_currency));
      break;
    case records::ChainSide::credit:
      app::report_print(" %-3s ", currency_text(entry.credit_currency).c_str());
      letter_blanks(14);
      print_entry_amount(entry.credit_side_amount, currency_decimals(entry.credit_currency));
      break;
    case records::ChainSide::none:
      break;
  }
  app::report_print("\n");
}

void print_letter_posting(ReminderRun& run, const records::JournalRecord& entry) {
  if (run.currency_view) {
    print_posting_currency_line(run, entry);
  } else {
    print_posting_line(run, entry);
  }
  // Each entry counts one row, and reaching kLetterFullPage prints the totals so far and starts a
  // new page head.
  ++run.line_counter;
  if (run.line_counter >= kLetterFullPage) break_letter_page(run);
}

void break_letter_page(ReminderRun& run) {
  run.line_counter = kLetterFirstLine;
  separator_row();
  const double debit = run.currency_view ? run.debit_currency_sum : run.debit_sum;
  const double credit = run.currency_view ? run.credit_currency_sum : run.credit_sum;
  // The page-break totals are the sums so far, printed with two decimals in either view.
  app::report_print("%-48s %15.2lf %15.2lf\n", ui::message(line::printed_totals), debit, credit);
  app::report_print("%80s\n", ui::message(line::continued));
  separator_row();
  letter_rows(kBottomBlankRows);
  // With the slip at the end, a continued page leaves the slip's rows empty.
  if (records::letter_option(ui::company_record, records::letter_slip_at_end)) letter_rows(kSlipRows);
  print_letter_head(run);
}

void end_letter(ReminderRun& run) {
  // Empty rows fill the last page up to kLetterFullPage, so the totals print at the same row on
  // every letter.
  while (run.line_counter < kLetterFullPage) {
    letter_rows(1);
    ++run.line_counter;
  }
  separator_row();
  const ViewSums sums = view_sums(run);
  app::report_print("%-48s %15s ", ui::message(line::printed_totals), amount_text(sums.format, sums.debit).c_str());
  app::report_print("%15s\n", amount_text(sums.format, sums.credit).c_str());
  app::report_print("%-48s", ui::message(line::balance_due));
  // Example: debit 500 and credit 200 print 300 after 17 blanks, ending at column 80 under the
  // credit total. When debit does not exceed credit, the absolute difference follows 5 blanks.
  letter_blanks(sums.debit > sums.credit ? 17 : 5);
  app::report_print("%15s\n", amount_text(sums.format, std::fabs(sums.debit - sums.credit)).c_str());
  app::report_print("\n\n");
  separator_row();
  letter_rows(1);
  print_text_block(program().address.closing_block, run.closing_text);
  letter_rows(2);
  if (records::letter_option(ui::company_record, records::letter_slip_at_end)) {
    // A payment slip is printed only for an account in the home currency (index 0). Any other
    // currency gets the same number of empty rows instead.
    if (run.account.currency_index == 0) {
      print_payment_slip(run);
    } else {
      letter_rows(kSlipRows);
    }
  }
  letter_rows(5);
  app::report_print("%s%s", code(3).c_str(), code(11).c_str());
}

}  // namespace plomet
