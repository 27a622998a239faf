/*
 * Prints the 24 rows of the payment slip for a reminder run. print_payment_slip decides once
 * whether the payee parts are printed. It then writes rows 1 to 12 from the run (payee, account,
 * date, company lines, open amount), rows 13 to 18 from the program's current debtor and info
 * records, and the coding rows. Wherever a field is left out, blanks or empty rows of the same
 * shape are written instead, so the row count stays at kSlipLineCount.
 */
#include "reminders/payment_slip.h"

#include <cstdint>
#include <cstdio>

#include "app/printout.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "reminders/letter_output.h"
#include "reminders/plomet_program.h"
#include "ui/globals.h"

namespace plomet {

namespace {

// Two parts of 22 text columns and 2 blanks: the right part begins at column 48, the same column
// the debtor rows reach with 22 + 26.
constexpr int kPartWidth = 48;  // the receipt part and its gap

std::string code(int slot) { return std::string(records::printer_code(ui::company_record, slot)); }

// n runs from 1 to 4, naming the company's first four address lines; each is cut to the 22 columns
// of a part.
std::string company_line(int n) {
  return records::slot_string(ui::company_record.address_lines[n - 1]).substr(0, 22);
}

// A text on both parts: "%-22s", 2 blanks, "%-22s", 2 blanks.
void both_parts(const std::string& text) {
  app::report_print("%-22s", text.c_str());
  letter_blanks(2);
  app::report_print("%-22s", text.c_str());
  letter_blanks(2);
}

// The left field is right-aligned and cut to 28 columns, and the right one to 9. Each call also
// writes a blank row, so one coding line takes two rows.
void coding_line(const std::string& left, const std::string& right) {
  app::report_print("%28.28s", left.c_str());
  app::report_print(" %9.9s>    H\n\n", right.c_str());
}

}  // namespace

SlipAmount split_slip_amount(double amount) {
  char text[400];
  // Example: 1234.5 is written as "     1234.50", giving units "     1234" and hundredths "50"; a
  // negative amount keeps its minus sign in the units.
  std::snprintf(text, sizeof text, "%12.2lf", amount);
  const std::string written(text);
  SlipAmount split;
  split.units = written.size() >= 3 ? written.substr(0, written.size() - 3) : std::string();
  split.hundredths = written.size() >= 2 ? written.substr(written.size() - 2) : written;
  return split;
}

namespace {

// Rows 1 to 12 of the slip: the payee and the account, the date, the
// company's lines and the amount, on both parts of the slip.
void print_payee_rows(const ReminderRun& run, bool with_payee) {
  const records::CompanyRecord& company = ui::company_record;
  // The payee's record, as read when the run's dialog chose it.
  const AddressRecord& payee = run.payee;
  // Going through uint32_t makes a negative account number print as its 32-bit unsigned value
  // rather than as a sign-extended long.
  const unsigned long account = static_cast<std::uint32_t>(run.reminder_account);
  letter_rows(1);  // 1
  if (with_payee) {
    both_parts(address_line(payee, 1));  // 2
  } else {
    letter_blanks(kPartWidth);
  }
  // Row 2 ends with the account after the 48 columns of parts or blanks; row 3 ends the same way
  // with the system date.
  app::report_print("%-8lu\n", account);
  if (with_payee) {
    both_parts(address_line(payee, 3));  // 3
  } else {
    letter_blanks(kPartWidth);
  }
  app::report_print("%02d-%02d-%d\n", ui::system_date.day, ui::system_date.month, ui::system_date.year);
  letter_rows(1);  // 4
  if (with_payee) {  // 5
    const std::string field = slip_field(payee, 1);
    app::report_print("%-22s", field.c_str());
    letter_blanks(2);
    app::report_print("%-22s\n", field.c_str());
  } else {
    letter_rows(1);
  }
  for (int n = 1; n <= 4; ++n) {  // 6 to 9
    if (records::letter_option(company, records::letter_slip_company)) {
      app::report_print("%-22s", company_line(n).c_str());
      letter_blanks(2);
      app::report_print("%-22s\n", company_line(n).c_str());
    } else {
      letter_rows(1);
    }
  }
  if (with_payee) {  // 10
    const std::string field = slip_field(payee, 2);
    letter_blanks(11);
    app::report_print("%-10s", field.c_str());
    letter_blanks(14);
    app::report_print("%-10s", field.c_str());
    letter_blanks(3);
    app::report_print("%32s\n", address_line(payee, 4).c_str());
  } else {
    letter_rows(1);
  }
  letter_rows(1);  // 11
  // The open amount is the run's debit sum less its credit sum, printed on both parts.
  const SlipAmount amount = split_slip_amount(run.debit_sum - run.credit_sum);  // 12
  app::report_print(" %10s  %-2s", amount.units.c_str(), amount.hundredths.c_str());
  letter_blanks(9);
  app::report_print(" %10s  %-2s\n", amount.units.c_str(), amount.hundredths.c_str());
}

// Rows 13 to 18: the info text and the debtor's address on both parts,
// lines 2 to 4 in the order of the debtor's layout.
void print_debtor_rows(const PlometProgram& p) {
  const AddressRecord& debtor = p.address;
  const bool swapped_lines = debtor.layout_type == 1 || debtor.layout_type == 3;
  letter_blanks(kPartWidth);  // 13
  app::report_print("%-31s\n", info_text(p.info).c_str());
  app::report_print("%-22s", "");  // 14
  letter_blanks(26);
  app::report_print("%-31s\n", address_line(debtor, 1).c_str());
  app::report_print("%-22.22s", address_line(debtor, 1).c_str());  // 15
  letter_blanks(26);
  app::report_print("%-31s\n", address_line(debtor, swapped_lines ? 4 : 2).c_str());
  app::report_print("%-22.22s", address_line(debtor, 2).c_str());  // 16
  letter_blanks(26);
  if (swapped_lines) {
    app::report_print("%-31s\n", address_line(debtor, 2).c_str());
  } else {
    app::report_print("%s%-31s%s\n", code(6).c_str(), address_line(debtor, 3).c_str(), code(7).c_str());
  }
  app::report_print("%s%-22.22s%s", code(6).c_str(), address_line(debtor, 3).c_str(), code(7).c_str());  // 17
  letter_blanks(26);
  if (swapped_lines) {
    app::report_print("%s%-31s%s\n", code(6).c_str(), address_line(debtor, 3).c_str(), code(7).c_str());
  } else {
    app::report_print("%-31s\n", address_line(debtor, 4).c_str());
  }
  app::report_print("%-22.22s", address_line(debtor, 5).c_str());  // 18
  letter_blanks(26);
  app::report_print("%-31s\n", address_line(debtor, 5).c_str());
}

}  // namespace

void print_payment_slip(const ReminderRun& run) {
  // The payee parts need the letter option and a chosen payee; a payee_slot of 0 or less prints
  // blanks and empty rows instead.
  const bool with_payee =
      records::letter_option(ui::company_record, records::letter_slip_payee) && run.payee_slot > 0;
  print_payee_rows(run, with_payee);
  print_debtor_rows(program());
  letter_rows(1);  // 19
  if (with_payee) {  // 20 to 23: the payee's coding lines
    const AddressRecord& payee = run.payee;
    letter_blanks(40);
    app::report_code(14);
    coding_line(address_line(payee, 5), slip_field(payee, 3));
    letter_blanks(40);
    coding_line(address_line(payee, 6), slip_field(payee, 4));
    app::report_code(14);
  } else {
    // Four empty rows take the place of the two coding lines of two rows each.
    letter_rows(4);
  }
  letter_rows(1);  // 24
}

}  // namespace plomet
