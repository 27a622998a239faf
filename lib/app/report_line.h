// A printed line gathered in memory and written to the open printout in
// one piece. Reports that print a line for every entry of a large journal
// build it here field by field, each field exactly as the printf format
// named beside it writes it, without reading a format for every field.
// What was gathered always reaches the device: a line that the report did
// not write itself is written when the ReportLine goes.
#pragma once
#include <cstddef>
#include <string_view>

#include "records/journal_record.h"

namespace app {

class ReportLine {
 public:
  ReportLine() = default;
  // Writes what is still gathered, so that no line is lost.
  ~ReportLine() { write(); }
  ReportLine(const ReportLine&) = delete;
  ReportLine& operator=(const ReportLine&) = delete;

  // n blanks.
  void spaces(int n);
  // "%s".
  void text(std::string_view text);
  // "%-W.Ps": at most precision characters (all of them for -1), then
  // blanks up to the width; "%Ws": blanks up to the width, then the text.
  void left_text(std::string_view text, int width, int precision = -1);
  void right_text(std::string_view text, int width);
  // "%-Wld" and "%Wld".
  void left_number(long value, int width);
  void number(long value, int width);
  // "%Ws" of format_amount("%W.Plf", value); "%W.Plf" itself.
  void amount(double value, int width, int precision);
  void fixed(double value, int width, int precision);
  // The debit and credit account and the document number of an entry as
  // "%-6ld %-6ld %-Wld ", as the entry lines of the reports have them.
  void entry_numbers(const records::JournalRecord& entry, int document_width);
  // "%-3s" of currency code `index` of the company record.
  void currency(int index);
  // The control string of code slot `slot` of the active code set.
  void code(int slot);
  // Writes what was gathered to the open printout (nothing without one).
  void write();

 private:
  // Room for n more bytes, written out first where the line would not
  // hold them.
  char* room(std::size_t n);

  char bytes_[512];
  std::size_t length_ = 0;
};

}  // namespace app
