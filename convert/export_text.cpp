#include "convert/export_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "app/failed_call.h"
#include "app/incomplete_output.h"
#include "console/file_streams.h"
#include "console/screen.h"
#include "convert/convert_program.h"
#include "convert/convert_screen.h"
#include "convert/export_echo.h"
#include "convert/convert_lines.h"
#include "convert/exchange_dialog.h"
#include "convert/exchange_fields.h"
#include "convert/exchange_records.h"
#include "records/booked_amount.h"
#include "records/packed_date.h"
#include "records/record_blocks.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"

namespace convert {

namespace {

constexpr const char* kTextMask = "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<";
// The account filter's column, where the account prefix is asked too.
constexpr int kAccountColumn = 11;

// The exchange file being written; a line that cannot be written stops
// the writing, and the failure is reported when the file is closed.
class ExchangeWriter {
 public:
  explicit ExchangeWriter(ExchangeFile file) : file_(file.release()) {}
  // Every way out of the export closes the file first; this only keeps a
  // stream from being left open.
  ~ExchangeWriter() { static_cast<void>(console::close_file(file_)); }
  ExchangeWriter(const ExchangeWriter&) = delete;
  ExchangeWriter& operator=(const ExchangeWriter&) = delete;

  void write(const std::string& line) {
    if (ok_ && std::fwrite(line.data(), 1, line.size(), file_) != line.size()) ok_ = false;
  }
  // False once a line could not be written: the writing stops.
  bool ok() const { return ok_; }
  // Closes the file; the first failure of its writes or of the close (the
  // stream keeps the first failure of its calls).
  [[nodiscard]] console::IoResult close() {
    const console::IoResult closed = console::close_file(file_);
    if (!closed || ok_) return closed;
    // A line the library did not take, though no call on the file failed.
    return console::IoResult::failure(console::IoCall::write, {}, EIO);
  }
  // A record of the company could not be read: the file ends with the
  // line that says it is incomplete, and the message names the file that
  // failed; when that line could not be written, the write error is said
  // too.
  void stop_on_read_failure(const console::IoResult& failure) {
    console::reset_window();
    const console::IoResult ended = app::end_output_incomplete(file_, failure);
    app::show_failed_call(app::FailureKind::read, failure);
    if (!ended) show_convert_failure(line::export_write_failed, ended);
  }

 private:
  std::FILE* file_;
  bool ok_ = true;
};

// Ends the export: the full screen, and a report when the file is not whole.
void finish(ExchangeWriter& writer) {
  console::reset_window();
  if (const console::IoResult closed = writer.close(); !closed) show_convert_failure(line::export_write_failed, closed);
}

struct FilterField {
  int prompt;
  ui::EditStart start;
  int x, y;
  const char* mask;
};

// The eight journal filters, each edited at row 20 (the record range at
// rows 21 and 22). False when one of them ended with Esc.
[[nodiscard]] bool ask_journal_filters(JournalFilter& filter, int journal_count) {
  // Each field of row 20 stands a blank apart from the next, so that no
  // value typed runs into another: the account takes every number the
  // account form can create, the amount every amount the entry form takes,
  // and the record range every record number the journal can hold.
  using enum ui::EditStart;
  static const FilterField fields[] = {
      {line::date_filter, from_buffer, 2, 20, "########"},
      {line::account_filter, recall_on_enter, kAccountColumn, 20, "#######"},
      {line::document_filter, recall_on_enter, 19, 20, "######"},
      {line::text_filter, recall_on_enter, 26, 20, kTextMask},
      {line::currency_filter, recall_on_enter, 58, 20, "###"},
      {line::amount_filter, recall_on_enter, 62, 20, "##############.##"},
      {line::first_entry, recall_on_enter, 75, 21, "#######"},
      {line::last_entry, recall_on_enter, 75, 22, "#######"},
  };
  std::string values[std::size(fields)];
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    const FilterField& f = fields[i];
    convert_status_line(f.prompt);
    if (edit_empty_field(f.start, f.x, f.y, f.mask) == ui::key::esc) return false;
    values[i] = ui::edit_buffer;
  }
  filter.date = records::parse_long(values[0].c_str());
  filter.account = records::parse_long(values[1].c_str());
  filter.document = records::parse_long(values[2].c_str());
  filter.text = values[3];
  filter.currency = records::parse_long(values[4].c_str());
  filter.amount = parse_exchange_decimal(values[5]).value_or(0.0);
  const long first = records::parse_long(values[6].c_str());
  const long last = records::parse_long(values[7].c_str());
  const long journal_end = journal_count - 1;
  filter.first = first < 1 ? 1 : first;
  filter.last = last < 1 || last > journal_end ? journal_end : last;
  return true;
}

void write_company_line(ExchangeWriter& writer) {
  const records::CompanyRecord& company = ui::company_record;
  enter_list_window();
  writer.write(company_exchange_line(company));
  console::go_to(1, 2);
  console::print("%s", records::slot_string(company.title_line).c_str());
  for (int i = 0; i < 4; ++i) {
    console::go_to(1, 3 + i);
    console::print("%s", records::slot_string(company.address_lines[i]).c_str());
  }
  console::reset_window();
}

// The M lines; the failure of a record that could not be read, which ends
// them.
console::IoResult write_account_lines(ExchangeWriter& writer, const std::string& prefix) {
  ConvertProgram& p = program();
  enter_list_window();
  console::IoResult read;
  records::RecordScan scan(p.files.accounts, records::kAccountRecordSize, p.account_slot_count - 1);
  for (int record = 1; record < p.account_slot_count && writer.ok(); ++record) {
    read = scan.read(p.current_account, record);
    if (!read) break;
    if (!matches_prefix(p.current_account.account_number, prefix)) continue;
    show_convert_account_line(p.current_account, record);
    writer.write(account_exchange_line(record, p.current_account));
  }
  console::reset_window();
  return read;
}

// The G lines, counted; the failure of a record that could not be read,
// which ends them.
console::IoResult write_journal_lines(ExchangeWriter& writer, const JournalFilter& filter, int& count) {
  ConvertProgram& p = program();
  enter_list_window();
  console::IoResult read;
  {
    records::RecordScan scan = records::journal_scan(p.files.journal, static_cast<int>(filter.last));
    ExportEcho echo(list_window_rows());
    for (long record = filter.first; record <= filter.last && writer.ok(); ++record) {
      read = scan.read(p.current_entry, static_cast<int>(record));
      if (!read) break;
      if (!matches_filter(filter, p.current_entry)) continue;
      ++count;
      echo.add(p.current_entry, record);
      writer.write(journal_exchange_line(record, p.current_entry));
    }
  }
  console::reset_window();
  return read;
}

}  // namespace

bool matches_filter(const JournalFilter& filter, const records::JournalRecord& entry) {
  if (filter.date != 0 && filter.date != records::date_to_ddmmyyyy(entry.entry_date)) return false;
  if (filter.account != 0 && filter.account != entry.debit_account && filter.account != entry.credit_account)
    return false;
  if (filter.document != 0 && filter.document != entry.document_number) return false;
  if (!filter.text.empty() && filter.text != records::slot_text(entry.entry_text)) return false;
  if (filter.currency != 0 && filter.currency != entry.entry_currency) return false;
  // Amounts are figures with two decimals: equal when they are equal to the cent.
  if (filter.amount != 0 && !records::same_amount(entry.amount, filter.amount)) return false;
  return true;
}

bool matches_prefix(long account_number, std::string_view prefix) {
  return std::to_string(account_number).starts_with(prefix);
}

void export_text() {
  ConvertProgram& p = program();
  ExchangeFile file = open_exchange_file("w+");
  if (!file) return;
  ExchangeWriter writer(std::move(file));

  convert_status_line(line::export_company_lines);
  const bool company_lines = read_answer_key() != 'N';
  convert_status_line(line::export_accounts);
  const bool accounts = read_answer_key() != 'N';
  clear_convert_work_areas();
  convert_status_line(line::export_journal);
  console::go_to(2, 2);
  const bool journal = read_answer_key() != 'N';

  JournalFilter filter;
  if (journal && !ask_journal_filters(filter, p.journal_count)) return finish(writer);
  convert_status_line(-1);

  if (company_lines) write_company_line(writer);
  if (accounts) {
    convert_status_line(line::account_prefix);
    const int key = edit_empty_field(ui::EditStart::recall_on_enter, kAccountColumn, 20, "#######");
    convert_status_line(-1);
    if (key == ui::key::esc) return finish(writer);
    if (console::IoResult read = write_account_lines(writer, ui::edit_buffer); !read)
      return writer.stop_on_read_failure(read);
  }
  int count = 0;
  if (journal) {
    if (console::IoResult read = write_journal_lines(writer, filter, count); !read)
      return writer.stop_on_read_failure(read);
  }

  console::reset_window();
  console::go_to(2, ui::screen_height - 2);
  console::set_foreground(14);
  console::print("%-31s ", ui::message(line::exported_entries));
  console::set_foreground(15);
  show_count_at_frame(ui::screen_height - 2, count);
  finish(writer);
}

}  // namespace convert
