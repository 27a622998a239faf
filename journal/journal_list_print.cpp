#include "journal/journal_list_print.h"

#include <cstdio>
#include <string>

#include "app/amounts.h"
#include "app/entry_print_line.h"
#include "app/printout.h"
#include "app/report_header.h"
#include "app/report_line.h"
#include "journal/vosk_lines.h"
#include "journal/vosk_state.h"
#include "records/company_record.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/message_table.h"

namespace journal {
namespace {

constexpr int kRuleWidth = 115;

// The dates of the list beside address line 3 of its page header.
constexpr app::PeriodLayout kPeriod{line::period,           "%-31.31s : ",  line::period_from,
                                     "%9.9s %-10.10s ", line::period_to, "%8.8s %-10.10s"};

// The column titles of the list: message line and format.
struct Title {
  int line;
  const char* format;
};
constexpr Title kLeadingTitles[] = {
    {line::date, "%-10.10s "},
    {line::debit_column, "%-6.6s "},
    {line::credit_column, "%-6.6s "},
    {line::document_number, "%-6.6s "},
    {line::description_column, "%-25.25s "},
    {line::currency, "%7.7s "},
    {line::amount, "%15.15s "},
};
constexpr Title kDetailedTitles[] = {{line::currency, "%10.10s "}, {line::amount, "%15.15s "}};
constexpr Title kSimpleTitles[] = {{line::vat_percent_column, "%10.10s "}, {line::vat_word, "%15.15s "}};

template <typename Titles>
void print_titles(const Titles& titles) {
  for (const Title& t : titles) app::report_print(t.format, ui::message(t.line));
}

// The first character of a text ("%1.1s" takes no more).
std::string_view first_character(const char* text) { return std::string_view(text).substr(0, 1); }

// An amount of a summary: grouped, 15 characters wide, or as wide as its
// digits need (the columns after it move right), never cut.
const char* summary_amount(double value) { return app::format_amount("%15.2lf", value); }

void print_or_blanks(bool shown, double value) {
  if (shown) {
    app::report_print("%15s ", summary_amount(value));
  } else {
    app::report_spaces(16);
  }
}

}  // namespace

void print_journal_page_header(int page, const app::Printout& printout, const JournalFilter& filter) {
  const auto period = [&filter] { app::print_period(kPeriod, filter.from_date, filter.to_date); };
  app::print_company_block(printout, page,
                           {.title = ui::message(line::journal_list_title),
                            .date_label_line = line::date_label,
                            .date_label_cut = true,
                            .long_date = vosk.today_date,
                            .page_label_line = line::page_label,
                            .period = period,
                            .note_label_line = line::note_label,
                            .print_note_label_line = line::print_note_label});

  app::report_print("\n");
  printout.write_margin();
  app::report_rule(kRuleWidth);

  printout.write_margin();
  print_titles(kLeadingTitles);
  if (filter.detailed) {
    print_titles(kDetailedTitles);
  } else {
    print_titles(kSimpleTitles);
  }
  app::report_print("%6.6s\n", ui::message(line::number_column));

  printout.write_margin();
  app::report_rule(kRuleWidth);
}

JournalPrinter::JournalPrinter(const JournalFilter& filter) : filter_(filter) {
  printout_.continuation_line = line::continued;
  // An ordinary break writes its note from column 1; only a break between
  // the two lines of a detailed entry indents it by the left margin.
  printout_.continuation_after_margin = false;
  printout_.page_header = [this](app::Printout& p) { print_journal_page_header(p.page_number, p, filter_); };
}

bool JournalPrinter::open() {
  if (!printout_.open()) return false;
  printout_.start_job();
  printout_.write_page_header();
  return true;
}

void JournalPrinter::print_entry(int n, const records::JournalRecord& e) {
  // Each printed line is gathered and written in one piece before the
  // line is counted, which may break the page.
  app::ReportLine line;
  const app::EntryPrintLayout layout{.left_margin = printout_.left_margin,
                                     .long_date = true,
                                     .text_width = filter_.detailed ? 30 : 32,
                                     .after_amount = " "};
  app::print_entry_head(line, e, layout);

  if (filter_.detailed) {
    // A page break between the two lines of an entry indents its note by
    // the left margin.
    app::print_entry_sides(line, e, layout, first_character(ui::message(line::debit_account)),
                             first_character(ui::message(line::credit_account)), [this] {
      printout_.continuation_after_margin = true;
      printout_.end_line();
      printout_.continuation_after_margin = false;
    });
  } else if (e.vat_amount != 0) {
    line.fixed(e.vat_rate, 9, 6);
    line.text(" ");
    line.fixed(e.vat_amount, 11, 2);
    line.text(" ");
  } else {
    line.spaces(22);
  }

  const bool settled = records::is_settled(e);
  if (settled) line.code(records::code_emphasis_on);
  line.number(n, 5);
  line.text("\n");
  if (settled) line.code(records::code_emphasis_off);
  line.write();
  printout_.end_line();
}

void JournalPrinter::print_summary_line(const JournalListSums& sums) {
  if (!filter_.account_given()) {
    app::report_print("%-78s", ui::message(line::number_of_entries));
    app::report_print("%15s ", summary_amount(sums.total_amount));
    app::report_print("%15s ", summary_amount(sums.total_vat));
    app::report_print("%5d\n", sums.count);
    return;
  }
  if (filter_.detailed) {
    app::report_print("%-13.13s ", ui::message(line::totals));
    app::report_print("%15s ", summary_amount(sums.debit_currency_sum - sums.credit_currency_sum));
    app::report_print("%15s ", summary_amount(sums.debit_currency_sum));
    app::report_print("%15s ", summary_amount(sums.credit_currency_sum));
  } else {
    app::report_print("%-43s", ui::message(line::account_totals));
  }
  print_or_blanks(filter_.debit_given, sums.debit_sum);
  print_or_blanks(filter_.credit_given, sums.credit_sum);
  print_or_blanks(filter_.debit_given && filter_.credit_given, sums.debit_sum - sums.credit_sum);
  if (!filter_.detailed) app::report_print("%15s ", summary_amount(sums.total_vat));
  app::report_print("%5d\n", sums.count);
}

bool JournalPrinter::finish(const JournalListSums& sums) {
  while (printout_.line_counter < printout_.page_length - (printout_.bottom_margin + 1)) {
    app::report_print("\n");
    ++printout_.line_counter;
  }
  printout_.write_margin();
  app::report_rule(kRuleWidth);
  printout_.write_margin();
  print_summary_line(sums);
  printout_.end_job();
  return printout_.close();
}

}  // namespace journal
