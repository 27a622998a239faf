/*
 * Builds the exchange file's D, M and G lines from a record through its kind's field table, and
 * takes imported lines apart again to store them. An imported line's kind comes from its first
 * byte; the line is then either found plain or normalised, split at ';', counted against the
 * kind's field count, and stored field by field into the buffer that buffer_of picks from
 * ExchangeBuffers. The scans over a line read eight bytes at a time through byte_words, where each
 * ';' is marked by bit 7 of its byte, and they end the line's last bytes one at a time.
 */
#include "convert/exchange_records.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "convert/byte_words.h"

namespace convert {

namespace {

// Writes the head as given, then each field of the kind's table from the record, with a ';' after
// every field but the last and a newline after the last.
std::string exchange_line(const char* head, const void* record, ExchangeKind kind) {
  std::string line;
  // Room for a journal line as the export writes it, so that it is not
  // moved while it grows.
  line.reserve(384);
  line += head;
  const auto fields = exchange_fields(kind);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    append_exchange_field(line, fields[i], record);
    line += i + 1 < fields.size() ? ';' : '\n';
  }
  return line;
}

// For 'M' and record 17 this gives "M;17;".
std::string record_head(char kind, long record_number) {
  return std::string(1, kind) + ';' + std::to_string(record_number) + ';';
}

void* buffer_of(ExchangeKind kind, const ExchangeBuffers& buffers) {
  switch (kind) {
    case ExchangeKind::company: return buffers.company;
    case ExchangeKind::account: return buffers.account;
    case ExchangeKind::journal: return buffers.entry;
  }
  // Reached only for a kind value outside the three cases.
  return nullptr;
}

}  // namespace

std::string company_exchange_line(const records::CompanyRecord& company) {
  return exchange_line("D;0;", &company, ExchangeKind::company);
}

std::string account_exchange_line(long record_number, const records::AccountRecord& account) {
  // The temporary head string lives until the end of the full expression, so its c_str stays valid
  // while exchange_line appends it.
  return exchange_line(record_head('M', record_number).c_str(), &account, ExchangeKind::account);
}

std::string journal_exchange_line(long record_number, const records::JournalRecord& entry) {
  return exchange_line(record_head('G', record_number).c_str(), &entry, ExchangeKind::journal);
}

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
  normalise_exchange_line(input, out);
  return out;
}

void normalise_exchange_line(std::string_view input, std::string& out) {
  out.clear();
  out.reserve(input.size() + input.size() / 2);
  for (std::size_t i = 0; i < input.size(); ++i) {
    const auto byte = static_cast<unsigned char>(input[i]);
    // The check looks at the copy, not the input: "A;\x01;B" becomes "A; ;B", just as "A;;B" does.
    if (byte < 0x20 || byte >= 0x80) continue;
    // Two ';' in a row in the copy, also where a left-out byte stood
    // between them, get a blank between them.
    if (input[i] == ';' && !out.empty() && out.back() == ';') out += ' ';
    out += input[i];
  }
}

using byte_words::kLowBits;
using byte_words::semicolons;
using byte_words::unprintable;
using byte_words::word_at;

bool is_plain_exchange_line(std::string_view line) {
  const char* bytes = line.data();
  const std::size_t n = line.size();
  std::uint64_t bad = 0;
  std::uint64_t last_semicolon = 0;  // bit 7: the byte before the word is a ';'
  std::size_t i = 0;
  // s << 8 moves each ';' mark onto the next byte, so ANDing it with s flags a ';' that follows a
  // ';'. last_semicolon carries the word's top mark (s >> 56) to byte 0 of the next word, so a
  // pair split across two words is caught too.
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t word = word_at(bytes + i);
    const std::uint64_t s = semicolons(word);
    bad |= unprintable(word) | (s & ((s << 8) | last_semicolon));
    last_semicolon = s >> 56;
  }
  // The byte-by-byte tail starts as if it followed a ';' when the last whole word ended with one.
  char previous = last_semicolon != 0 ? ';' : '\0';
  for (; i < n; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x20 || byte >= 0x80 || (byte == ';' && previous == ';')) return false;
    previous = bytes[i];
  }
  return bad == 0;
}

bool split_plain_head(std::string_view line, std::vector<std::string_view>& fields) {
  // A head is a few bytes long: looked at one byte at a time.
  std::size_t first = std::string_view::npos;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte < 0x20 || byte >= 0x80) return false;
    if (byte != ';') continue;
    if (first == std::string_view::npos) {
      if (i == 0) return false;
      first = i;
      continue;
    }
    // An empty second field would take a blank in the normalised copy, so such a head is refused
    // rather than split differently; "G;17;…" gives "G" and "17".
    if (i == first + 1) return false;
    fields.clear();
    fields.push_back(line.substr(0, first));
    fields.push_back(line.substr(first + 1, i - first - 1));
    return true;
  }
  return false;
}

std::vector<std::string_view> split_exchange_fields(std::string_view normalised) {
  std::vector<std::string_view> fields;
  split_exchange_fields(normalised, fields);
  return fields;
}

void split_exchange_fields(std::string_view normalised, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t start = 0;
  // A piece is added only when it is not empty, and start always moves past the ';'. For "D;0;"
  // this gives "D" and "0"; the call at n adds nothing.
  const auto piece_ends_at = [&](std::size_t at) {
    if (at > start) fields.push_back(normalised.substr(start, at - start));
    start = at + 1;
  };
  const std::size_t n = normalised.size();
  std::size_t i = 0;
  // s &= s - 1 clears the lowest mark, so each ';' of the word ends one piece in turn, from left
  // to right.
  for (; i + 8 <= n; i += 8)
    for (std::uint64_t s = semicolons(word_at(normalised.data() + i)); s != 0; s &= s - 1)
      piece_ends_at(i + static_cast<std::size_t>(std::countr_zero(s)) / 8);
  for (; i < n; ++i)
    if (normalised[i] == ';') piece_ends_at(i);
  // The piece after the last ';', if there is one.
  piece_ends_at(n);
}

int exchange_line_field_count(std::string_view normalised) {
  const std::size_t n = normalised.size();
  // One field more than the ';': "a;b" counts 2, and an empty line counts 1.
  int count = 1;
  std::size_t i = 0;
  // Each ';' is one bit 7 of the mask; the multiplication adds the bytes.
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t ones = semicolons(word_at(normalised.data() + i)) >> 7;
    count += static_cast<int>((ones * kLowBits) >> 56);
  }
  for (; i < n; ++i)
    if (normalised[i] == ';') ++count;
  return count;
}

bool exchange_line_complete(ExchangeKind kind, std::string_view normalised, int& field) {
  const int count = exchange_line_field_count(normalised);
  const int expected = exchange_field_count(kind);
  // With 5 fields expected, 3 found gives field 3, the first missing (fields count from 0); 7
  // found gives 5, the first too many.
  field = count < expected ? count : expected;
  return count == expected;
}

bool store_plain_exchange_data(ExchangeKind kind, std::string_view data, const ExchangeBuffers& buffers) {
  return read_plain_exchange_data(kind, data, buffer_of(kind, buffers));
}

bool set_exchange_field(ExchangeKind kind, int field_number, std::string_view text, const ExchangeBuffers& buffers) {
  const auto fields = exchange_fields(kind);
  // Field numbers outside the table are ignored and count as stored.
  if (field_number < kFirstDataField || field_number >= kFirstDataField + static_cast<int>(fields.size()))
    return true;
  const ExchangeField& field = fields[static_cast<std::size_t>(field_number - kFirstDataField)];
  if (!field.imported) return true;
  return read_exchange_field(field, text, buffer_of(kind, buffers));
}

int set_exchange_fields(ExchangeKind kind, const std::vector<std::string_view>& fields,
                        const ExchangeBuffers& buffers) {
  // As set_exchange_field for each field in turn, the kind's table and
  // buffer looked up once.
  const auto table = exchange_fields(kind);
  void* record = buffer_of(kind, buffers);
  // Fields past the table are ignored, and a line with fewer fields stops early; the return is the
  // index into fields, which is also the field number.
  const std::size_t last = std::min(fields.size(), kFirstDataField + table.size());
  for (std::size_t i = kFirstDataField; i < last; ++i) {
    const ExchangeField& field = table[i - kFirstDataField];
    if (field.imported && !read_exchange_field(field, fields[i], record)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace convert
