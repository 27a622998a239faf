// Writes the reminder program's address file "INDIR.DAT" and info file
// "INFO.DAT" from a readable text source:
//   make_addresses SOURCE_FILE TARGET_DIR
// One address a line, sixteen fields separated by semicolons:
//   account;line 1;line 2;line 3;line 4;line 5;line 6;slip field 1;
//   slip field 2;slip field 3;slip field 4;layout;info record;
//   opening block;closing block;info text
// The account is the account number the address belongs to (for the payee
// of the payment slip, the payee number). Texts are UTF-8 and are stored in
// code page 850: address lines and the info text up to 31 characters, slip
// fields up to 20. Layout is 0 to 3; info record, opening and closing block
// 0 to 255; an empty number is 0. The info text goes into record "info
// record" of INFO.DAT; lines naming the same info record must give it the
// same text. Empty lines and lines starting with '#' are skipped.
// A bad line is reported with its number and nothing is written, and so
// is an address file already there that cannot be read; otherwise both
// files are replaced whole.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/cp850.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/file_lookup.h"
#include "console/file_replacement.h"
#include "console/record_file.h"
#include "records/address_records.h"

namespace {

constexpr int kFieldCount = 16;
constexpr std::size_t kTextMax = 31;
constexpr std::size_t kSlipMax = 20;

enum Field {
  account_field = 0,
  first_line_field = 1,
  first_slip_field = 7,
  layout_field = 11,
  info_index_field = 12,
  opening_block_field = 13,
  closing_block_field = 14,
  info_text_field = 15,
};

struct Source {
  std::vector<records::AddressRecord> addresses;
  std::map<int, std::string> info_texts;  // info record -> its text (code page 850)
};

struct BadLine {
  int number;
  std::string what;
};

std::vector<std::string> split_fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(';', start);
    fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The text in code page 850; nothing when it holds a control character or
// a character the code page lacks, or is not UTF-8.
std::optional<std::string> to_cp850(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    char32_t ch = 0;
    const int used = console::decode_utf8(text, ch);
    if (used == 0 || ch < 32 || ch == 127) return std::nullopt;
    const int byte = console::unicode_to_cp850(ch);
    if (byte < 0) return std::nullopt;
    out += static_cast<char>(byte);
    text.remove_prefix(static_cast<std::size_t>(used));
  }
  return out;
}

// A whole number from low to high; an empty field is 0 when empty_is_zero.
std::optional<long> to_number(const std::string& field, long low, long high, bool empty_is_zero = true) {
  const std::string text = trimmed(field);
  if (text.empty()) return empty_is_zero && low <= 0 ? std::optional<long>(0) : std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || value < low || value > high) return std::nullopt;
  return value;
}

// Stores a text field into its slot; the message when it does not fit.
template <std::size_t N>
std::optional<std::string> store(char (&slot)[N], const std::string& field, std::size_t max, const char* name) {
  const auto text = to_cp850(field);
  if (!text) return std::string(name) + " holds a character that cannot be stored";
  if (text->size() > max) return std::string(name) + " is longer than " + std::to_string(max) + " characters";
  std::memset(slot, 0, N);
  std::memcpy(slot, text->data(), text->size());
  return std::nullopt;
}

// One address line of the source into the source so far; the message when
// the line is bad.
std::optional<std::string> take_line(const std::string& line, Source& source,
                                     std::map<std::int32_t, int>& account_lines, int number) {
  const std::vector<std::string> fields = split_fields(line);
  if (static_cast<int>(fields.size()) != kFieldCount)
    return std::to_string(fields.size()) + " fields where an address has " + std::to_string(kFieldCount);
  records::AddressRecord record{};
  const auto account = to_number(fields[account_field], 1, 2147483647, false);
  if (!account) return "the account \"" + fields[account_field] + "\" is not a number from 1 to 2147483647";
  if (const auto seen = account_lines.find(static_cast<std::int32_t>(*account)); seen != account_lines.end())
    return "account " + std::to_string(*account) + " has an address on line " + std::to_string(seen->second);
  record.address_account = static_cast<std::int32_t>(*account);

  for (int i = 0; i < records::kAddresseeLineCount; ++i) {
    const std::string name = "address line " + std::to_string(i + 1);
    if (auto bad = store(record.addressee_lines[i], fields[static_cast<std::size_t>(first_line_field + i)], kTextMax,
                         name.c_str()))
      return bad;
  }
  for (int i = 0; i < records::kSlipFieldCount; ++i) {
    const std::string name = "slip field " + std::to_string(i + 1);
    if (auto bad =
            store(record.slip_fields[i], fields[static_cast<std::size_t>(first_slip_field + i)], kSlipMax, name.c_str()))
      return bad;
  }
  const auto layout = to_number(fields[layout_field], 0, 3);
  if (!layout) return "the layout \"" + fields[layout_field] + "\" is not 0 to 3";
  record.layout_type = static_cast<std::int32_t>(*layout);
  const struct {
    Field field;
    const char* name;
    std::uint8_t* byte;
  } bytes[] = {{info_index_field, "info record", &record.info_index},
               {opening_block_field, "opening block", &record.opening_block},
               {closing_block_field, "closing block", &record.closing_block}};
  for (const auto& b : bytes) {
    const auto value = to_number(fields[b.field], 0, 255);
    if (!value) return std::string("the ") + b.name + " \"" + fields[b.field] + "\" is not 0 to 255";
    *b.byte = static_cast<std::uint8_t>(*value);
  }

  records::InfoRecord info{};
  if (auto bad = store(info.info_text, fields[info_text_field], kTextMax, "the info text")) return bad;
  const std::string text(info.info_text);
  if (!text.empty()) {
    const auto [at, added] = source.info_texts.emplace(record.info_index, text);
    if (!added && at->second != text)
      return "info record " + std::to_string(record.info_index) + " has another text on an earlier line";
  }
  account_lines.emplace(record.address_account, number);
  source.addresses.push_back(record);
  return std::nullopt;
}

std::optional<Source> read_source(const std::string& path, BadLine& bad) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    bad = {0, "cannot be read"};
    return std::nullopt;
  }
  Source source;
  std::map<std::int32_t, int> account_lines;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string content = trimmed(line);
    if (content.empty() || content[0] == '#') continue;
    if (auto what = take_line(line, source, account_lines, number)) {
      bad = {number, *what};
      return std::nullopt;
    }
  }
  // A read that failed ends the lines as the end of the file does.
  if (in.bad()) {
    bad = {0, "cannot be read"};
    return std::nullopt;
  }
  return source;
}

std::vector<unsigned char> address_file(const Source& source) {
  records::AddressRecord header{};
  header.address_count = static_cast<std::int32_t>(source.addresses.size());
  std::vector<unsigned char> image(sizeof header);
  std::memcpy(image.data(), &header, sizeof header);
  for (const auto& record : source.addresses) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    image.insert(image.end(), bytes, bytes + sizeof record);
  }
  return image;
}

// Records 0 to the highest info record named; empty texts where no line
// gives one.
std::vector<unsigned char> info_file(const Source& source) {
  int records = 1;
  for (const auto& address : source.addresses) records = std::max(records, address.info_index + 1);
  std::vector<unsigned char> image(static_cast<std::size_t>(records) * records::kInfoRecordSize, 0);
  for (const auto& [index, text] : source.info_texts)
    std::memcpy(&image[static_cast<std::size_t>(index) * records::kInfoRecordSize], text.data(), text.size());
  return image;
}

// The whole content of the file at path into `content`, which stays empty
// when there is no such file. A failure when the file is there but cannot
// be read, so that its content could not be put back.
console::IoResult old_content(const std::string& path, std::optional<std::string>& content) {
  content.reset();
  if (!console::file_exists(console::resolve_path(path))) return {};
  console::RecordFile file;
  if (console::IoResult opened = file.open(path, "rb"); !opened) return opened;
  std::string bytes;
  char piece[1 << 16];
  for (long got = 1; got > 0;) {
    if (console::IoResult read = file.read_at(static_cast<long>(bytes.size()), piece, sizeof piece, got); !read)
      return read;
    bytes.append(piece, static_cast<std::size_t>(got));
  }
  if (console::IoResult closed = file.close(); !closed) return closed;
  content = std::move(bytes);
  return {};
}

// The address file with its old content again: a failure when it is not
// back in its place, or when it is but its directory did not reach the
// disk (the directory's sync).
console::IoResult put_back(const std::string& path, const std::string& old) {
  const console::ReplaceResult back = console::replace_file(path, old.data(), old.size());
  return back.failure();
}

// The new address file removed where there was none before, and the
// removal put on the disk.
console::IoResult take_away(const std::string& path) {
  if (console::IoResult removed = console::remove_file(path); !removed) return removed;
  return console::sync_directory_of(path);
}

int as_they_were(const console::IoResult& failure, const std::string& target) {
  std::fprintf(stderr, "make_addresses: %s; INDIR.DAT and INFO.DAT in %s are as they were\n",
               failure.describe().c_str(), target.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_addresses SOURCE_FILE TARGET_DIR\n");
    return 2;
  }
  const std::string path = argv[1];
  const std::string target = argv[2];
  BadLine bad{};
  const auto source = read_source(path, bad);
  if (!source) {
    if (bad.number == 0) {
      std::fprintf(stderr, "make_addresses: %s: %s; nothing was written\n", path.c_str(), bad.what.c_str());
    } else {
      std::fprintf(stderr, "make_addresses: %s line %d: %s; nothing was written\n", path.c_str(), bad.number,
                   bad.what.c_str());
    }
    return 1;
  }
  const auto addresses = address_file(*source);
  const auto infos = info_file(*source);
  // The two files go together: each is written beside its old file, put
  // on the disk and renamed into place, the directory then put on the disk
  // (replace_file). The address file goes first; when the info file cannot
  // take its place after it, the address file gets its old content back
  // (or goes, when there was none), so that the two never stand one old
  // and one new.
  const std::string address_path = target + "/INDIR.DAT";
  std::optional<std::string> old_addresses;
  if (const console::IoResult kept = old_content(address_path, old_addresses); !kept) {
    std::fprintf(stderr, "make_addresses: %s; nothing was written\n", kept.describe().c_str());
    return 1;
  }
  const console::ReplaceResult address_written =
      console::replace_file(address_path, addresses.data(), addresses.size());
  if (!address_written.in_place()) return as_they_were(address_written.failure(), target);
  // A new address file whose directory did not reach the disk is in its
  // place all the same: the info file follows it, and the info file's
  // directory sync puts both names on the disk.
  const console::ReplaceResult info_written = console::replace_file(target + "/INFO.DAT", infos.data(), infos.size());
  if (info_written.in_place()) {
    if (!info_written) {
      std::fprintf(stderr,
                   "make_addresses: %s; INDIR.DAT and INFO.DAT in %s are written, but may not outlast a power cut\n",
                   info_written.failure().describe().c_str(), target.c_str());
      return 1;
    }
    std::printf("make_addresses: %zu addresses written to %s/INDIR.DAT\n", source->addresses.size(), target.c_str());
    return 0;
  }
  const console::IoResult& failed = info_written.failure();
  const console::IoResult undone = old_addresses ? put_back(address_path, *old_addresses) : take_away(address_path);
  if (!undone) {
    if (undone.call() == console::IoCall::sync && undone.on_directory()) {
      std::fprintf(stderr,
                   "make_addresses: %s; INDIR.DAT and INFO.DAT in %s are as they were, but may not outlast a "
                   "power cut (%s): INDIR.DAT could come back new beside the old INFO.DAT\n",
                   failed.describe().c_str(), target.c_str(), undone.describe().c_str());
    } else {
      std::fprintf(stderr, "make_addresses: %s; INDIR.DAT cannot be put back (%s) and no longer matches INFO.DAT\n",
                   failed.describe().c_str(), undone.describe().c_str());
    }
    return 1;
  }
  return as_they_were(failed, target);
}
