#include "app/report_line.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/amounts.h"
#include "app/printout.h"
#include "console/text_format.h"
#include "records/company_record.h"
#include "ui/globals.h"

namespace app {

namespace {

// The columns "%ld" of value takes, the minus sign included.
std::size_t number_length(long value) {
  unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  std::size_t n = value < 0 ? 2 : 1;
  for (; magnitude >= 100; magnitude /= 100) n += 2;
  return magnitude >= 10 ? n + 1 : n;
}

// A whole number as "%ld" writes it, written so that it ends at end.
void put_number(long value, char* end) {
  const unsigned long magnitude =
      value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  const int n = console::unsigned_digits(magnitude, end);
  if (value < 0) end[-n - 1] = '-';
}

void fill(char* to, char c, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) to[i] = c;
}

// The C library's copy, called rather than expanded in line: knowing that a
// field fits the line, the compiler would otherwise copy with a string
// instruction whose start costs more than the short fields of a line.
[[gnu::noinline]] void copy(char* to, const char* from, std::size_t n) {
  if (n != 0) std::memcpy(to, from, n);  // an empty text may have no data at all
}

std::size_t blanks_to(int width, std::size_t length) {
  return width > 0 && static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
}

}  // namespace

// Each field is written straight into the line where it fits; a field
// larger than the whole line goes out in pieces.
char* ReportLine::room(std::size_t n) {
  if (length_ + n > sizeof bytes_) {
    write();
    if (n > sizeof bytes_) return nullptr;
  }
  return bytes_ + length_;
}

void ReportLine::spaces(int n) {
  while (n > 0) {
    const std::size_t part = std::min<std::size_t>(static_cast<std::size_t>(n), sizeof bytes_);
    fill(room(part), ' ', part);
    length_ += part;
    n -= static_cast<int>(part);
  }
}

void ReportLine::text(std::string_view text) {
  // A blank or a line end between fields, moved byte by byte.
  if (text.size() <= 2 && length_ + text.size() <= sizeof bytes_) {
    for (std::size_t i = 0; i < text.size(); ++i) bytes_[length_ + i] = text[i];
    length_ += text.size();
    return;
  }
  while (!text.empty()) {
    const std::size_t part = std::min(text.size(), sizeof bytes_);
    copy(room(part), text.data(), part);
    length_ += part;
    text.remove_prefix(part);
  }
}

void ReportLine::left_text(std::string_view text_, int width, int precision) {
  if (precision >= 0 && text_.size() > static_cast<std::size_t>(precision))
    text_ = text_.substr(0, static_cast<std::size_t>(precision));
  const std::size_t pad = blanks_to(width, text_.size());
  if (char* p = room(text_.size() + pad)) {
    copy(p, text_.data(), text_.size());
    fill(p + text_.size(), ' ', pad);
    length_ += text_.size() + pad;
    return;
  }
  text(text_);
  spaces(static_cast<int>(pad));
}

void ReportLine::right_text(std::string_view text_, int width) {
  const std::size_t pad = blanks_to(width, text_.size());
  if (char* p = room(text_.size() + pad)) {
    fill(p, ' ', pad);
    copy(p + pad, text_.data(), text_.size());
    length_ += text_.size() + pad;
    return;
  }
  spaces(static_cast<int>(pad));
  text(text_);
}

void ReportLine::left_number(long value, int width) {
  const std::size_t n = number_length(value);
  const std::size_t pad = blanks_to(width, n);
  if (char* p = room(n + pad)) {
    put_number(value, p + n);
    fill(p + n, ' ', pad);
    length_ += n + pad;
    return;
  }
  // A width larger than the whole line.
  number(value, 0);
  spaces(static_cast<int>(pad));
}

void ReportLine::number(long value, int width) {
  const std::size_t n = number_length(value);
  const std::size_t pad = blanks_to(width, n);
  if (char* p = room(n + pad)) {
    fill(p, ' ', pad);
    put_number(value, p + pad + n);
    length_ += n + pad;
    return;
  }
  spaces(static_cast<int>(pad));
  number(value, 0);
}

void ReportLine::amount(double value, int width, int precision) {
  // The grouped field straight into the line where it fits.
  constexpr std::size_t kField = 128;
  if (char* p = room(kField)) {
    const int n = format_amount_field(p, kField, value, width, precision);
    if (n >= 0) {
      length_ += static_cast<std::size_t>(n);
      return;
    }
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

void ReportLine::currency(int index) { left_text(currency_text(index), 3); }

void ReportLine::code(int slot) { text(records::printer_code(ui::company_record, slot)); }

void ReportLine::write() {
  report_write(std::string_view(bytes_, length_));
  length_ = 0;
}

}  // namespace app
