/*
 * Builds the export's lines and takes the import's lines apart. An export line is its head
 * followed by the kind's table fields in written form, with ';' between fields and '\n' at the
 * end. An import line is normalised and then split, and each piece's index in the list is taken as
 * its field number.
 */
#include "convert/exchange_lines.h"

namespace convert {

namespace {

std::string exchange_line(const char* head, const void* record, ExchangeKind kind) {
  std::string line = head;
  const auto fields = exchange_fields(kind);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    append_exchange_field(line, fields[i], record);
    line += i + 1 < fields.size() ? ';' : '\n';
  }
  return line;
}

// Account record 12, for example, gives "M;12;".
std::string record_head(char kind, long record_number) {
  return std::string(1, kind) + ';' + std::to_string(record_number) + ';';
}

void* buffer_of(ExchangeKind kind, const ExchangeBuffers& buffers) {
  switch (kind) {
    case ExchangeKind::company: return buffers.company;
    case ExchangeKind::account: return buffers.account;
    case ExchangeKind::journal: return buffers.entry;
  }
  return nullptr;
}

}  // namespace

std::string company_exchange_line(const records::CompanyRecord& company) {
  return exchange_line("D;0;", &company, ExchangeKind::company);
}

std::string account_exchange_line(long record_number, const records::AccountRecord& account) {
  return exchange_line(record_head('M', record_number).c_str(), &account, ExchangeKind::account);
}

std::string journal_exchange_line(long record_number, const records::JournalRecord& entry) {
  return exchange_line(record_head('G', record_number).c_str(), &entry, ExchangeKind::journal);
}

// Only the first character is looked at, so any line starting with 'M' is taken as an account
// line.
std::optional<ExchangeKind> exchange_kind(std::string_view line) {
  if (line.empty()) return std::nullopt;
  switch (line.front()) {
    case 'D': return ExchangeKind::company;
    case 'M': return ExchangeKind::account;
    case 'G': return ExchangeKind::journal;
    default: return std::nullopt;
  }
}

std::string normalise_exchange_line(std::string_view input) {
  std::string out;
  out.reserve(input.size() + input.size() / 2);
  for (std::size_t i = 0; i < input.size(); ++i) {
    const auto byte = static_cast<unsigned char>(input[i]);
    // Bytes below 0x20, such as a '\r' before the line end, and bytes from 0x80 on are left out of
    // the copy.
    if (byte < 0x20 || byte >= 0x80) continue;
    // Two ';' in a row in the copy, also where a left-out byte stood
    // between them, get a blank between them.
    if (input[i] == ';' && !out.empty() && out.back() == ';') out += ' ';
    out += input[i];
  }
  return out;
}

std::vector<std::string_view> split_exchange_fields(std::string_view normalised) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = normalised.find(';', start);
    const std::string_view piece =
        normalised.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // After normalising, only the piece before a leading ';' or after a trailing ';' can be empty.
    // Leaving out a leading one moves every later field's number down by one.
    if (!piece.empty()) fields.push_back(piece);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

int exchange_line_field_count(std::string_view normalised) {
  // Every ';' is counted, end ones included, so this count can exceed the length of
  // split_exchange_fields' list.
  int count = 1;
  for (const char c : normalised)
    if (c == ';') ++count;
  return count;
}

bool exchange_line_complete(ExchangeKind kind, std::string_view normalised, int& field) {
  const int count = exchange_line_field_count(normalised);
  const int expected = exchange_field_count(kind);
  // field is the line's own count when it falls short and the table's count when the line has
  // more.
  field = count < expected ? count : expected;
  return count == expected;
}

bool set_exchange_field(ExchangeKind kind, int field_number, std::string_view text, const ExchangeBuffers& buffers) {
  const auto fields = exchange_fields(kind);
  if (field_number < kFirstDataField || field_number >= kFirstDataField + static_cast<int>(fields.size()))
    return true;
  const ExchangeField& field = fields[static_cast<std::size_t>(field_number - kFirstDataField)];
  if (!field.imported) return true;
  return read_exchange_field(field, text, buffer_of(kind, buffers));
}

int set_exchange_fields(ExchangeKind kind, const std::vector<std::string_view>& fields,
                        const ExchangeBuffers& buffers) {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (!set_exchange_field(kind, static_cast<int>(i), fields[i], buffers)) return static_cast<int>(i);
  return -1;
}

}  // namespace convert
