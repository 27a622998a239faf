#include "app/report_line.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/amounts.h"
#include "console/text_format.h"
#include "records/company_record.h"
#include "ui/globals.h"

namespace app {

namespace {

// The decimal digits of value ending at end, with a minus sign before them
// for a negative value; their count.
int signed_digits(long value, char* end) {
  unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  char* p = end;
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = '-';
  return static_cast<int>(end - p);
}

}  // namespace

char* ReportLine::room(std::size_t n) {
  if (length_ + n > sizeof bytes_) write();
  return bytes_ + length_;
}

void ReportLine::spaces(int n) {
  while (n > 0) {
    const std::size_t part = std::min<std::size_t>(static_cast<std::size_t>(n), sizeof bytes_);
    std::memset(room(part), ' ', part);
    length_ += part;
    n -= static_cast<int>(part);
  }
}

void ReportLine::text(std::string_view text) {
  // A text longer than the line goes out in pieces.
  while (!text.empty()) {
    const std::size_t part = std::min(text.size(), sizeof bytes_);
    std::memcpy(room(part), text.data(), part);
    length_ += part;
    text.remove_prefix(part);
  }
}

void ReportLine::left_text(std::string_view text_, int width, int precision) {
  if (precision >= 0 && text_.size() > static_cast<std::size_t>(precision))
    text_ = text_.substr(0, static_cast<std::size_t>(precision));
  text(text_);
  spaces(width - static_cast<int>(text_.size()));
}

void ReportLine::right_text(std::string_view text_, int width) {
  spaces(width - static_cast<int>(text_.size()));
  text(text_);
}

void ReportLine::left_number(long value, int width) {
  char digits[24];
  const int n = signed_digits(value, digits + sizeof digits);
  text(std::string_view(digits + sizeof digits - n, static_cast<std::size_t>(n)));
  spaces(width - n);
}

void ReportLine::number(long value, int width) {
  char digits[24];
  const int n = signed_digits(value, digits + sizeof digits);
  right_text(std::string_view(digits + sizeof digits - n, static_cast<std::size_t>(n)), width);
}

void ReportLine::amount(double value, int width, int precision) {
  char field[128];
  const int n = format_amount_field(field, sizeof field, value, width, precision);
  if (n >= 0) {
    text(std::string_view(field, static_cast<std::size_t>(n)));
    return;
  }
  // A field wider than any report has: printf's way.
  char format[32];
  std::snprintf(format, sizeof format, "%%%d.%dlf", width, precision);
  right_text(format_amount(format, value), width);
}

void ReportLine::fixed(double value, int width, int precision) {
  char field[128];
  if (console::format_fixed(field, sizeof field, value, width, precision)) {
    text(field);
    return;
  }
  // A value the exact path does not take (not finite, or of many digits).
  std::string wide(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%*.*f", width, precision, value)) + 1, '\0');
  std::snprintf(wide.data(), wide.size(), "%*.*f", width, precision, value);
  wide.pop_back();
  text(wide);
}

void ReportLine::entry_numbers(const records::JournalRecord& entry, int document_width) {
  left_number(entry.debit_account, 6);
  text(" ");
  left_number(entry.credit_account, 6);
  text(" ");
  left_number(entry.document_number, document_width);
  text(" ");
}

void ReportLine::currency(int index) { left_text(records::currency_code(ui::company_record, index), 3); }

void ReportLine::code(int slot) { text(records::printer_code(ui::company_record, slot)); }

void ReportLine::write() {
  if (ui::report_file && length_ > 0) std::fwrite(bytes_, 1, length_, ui::report_file);
  length_ = 0;
}

}  // namespace app
