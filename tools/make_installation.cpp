// Generates the binary installation files of a data directory from their
// readable sources:
//   make_installation SOURCE_DIR TARGET_DIR
// SOURCE_DIR/DITTA.DEF.txt gives the template company record "DITTA.DEF",
// SOURCE_DIR/tasse.def.txt the default VAT table "tasse.def". The
// operations password, an installation setting, comes from the
// environment variable TAVIRO_OPERATIONS_PASSWORD: it goes into the
// template and into the setting file that the menu program reads when it
// raises an old company record. Without it nothing is written.
//
// A directory prepared before keeps what was made or changed there: a
// template that differs from the sources' in more than its operations
// password (the colour answer of the menu program's first start, say) is
// kept and only given the new password; a default VAT table that differs
// from the sources' is kept as it is. Each file kept is said on the
// standard output.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/default_operations_password.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/file_replacement.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "records/vat_table.h"

namespace {

struct SourceLine {
  std::string file;
  int number = 0;
  std::string name;
  std::vector<long> indices;
  std::string value;
};

[[noreturn]] void fail(const SourceLine& line, const std::string& what) {
  throw std::runtime_error(line.file + ":" + std::to_string(line.number) + ": " + what);
}

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// "\xHH" is the byte HH, "\\" a backslash.
std::string unescape(const SourceLine& line, const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '\\') {
      out += '\\';
      ++i;
    } else if (i + 3 < text.size() && text[i + 1] == 'x') {
      const std::string hex = text.substr(i + 2, 2);
      char* end = nullptr;
      const long value = std::strtol(hex.c_str(), &end, 16);
      if (hex.size() != 2 || *end != '\0' || value == 0) fail(line, "bad escape in \"" + text + "\"");
      out += static_cast<char>(value);
      i += 3;
    } else {
      fail(line, "bad escape in \"" + text + "\"");
    }
  }
  return out;
}

long to_number(const SourceLine& line, const std::string& text) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0') fail(line, "not a number: \"" + text + "\"");
  return value;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::vector<SourceLine> read_source(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<SourceLine> lines;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    const std::string content = trim(text);
    if (content.empty() || content[0] == '#') continue;
    SourceLine line;
    line.file = path;
    line.number = number;
    const auto eq = content.find('=');
    if (eq == std::string::npos) fail(line, "no '=' in the line");
    const auto key = words(content.substr(0, eq));
    if (key.empty()) fail(line, "no field name");
    line.name = key[0];
    for (std::size_t i = 1; i < key.size(); ++i) line.indices.push_back(to_number(line, key[i]));
    line.value = unescape(line, trim(content.substr(eq + 1)));
    lines.push_back(line);
  }
  // A read that failed ends the lines as the end of the file does.
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return lines;
}

void expect_indices(const SourceLine& line, std::size_t count, long low, long high) {
  if (line.indices.size() != count) fail(line, line.name + " takes " + std::to_string(count) + " index(es)");
  for (long i : line.indices)
    if (i < low || i > high) fail(line, "index out of range");
}

template <std::size_t N>
void store_text(const SourceLine& line, char (&slot)[N]) {
  if (!records::set_slot_text(slot, line.value)) fail(line, "text too long for its field");
}

std::uint8_t to_byte(const SourceLine& line, const std::string& text, long high = 255) {
  const long value = to_number(line, text);
  if (value < 0 || value > high) fail(line, "value out of range: " + text);
  return static_cast<std::uint8_t>(value);
}

std::vector<std::uint8_t> byte_list(const SourceLine& line, std::size_t count, long high = 255) {
  const auto items = words(line.value);
  if (items.size() != count) fail(line, line.name + " takes " + std::to_string(count) + " numbers");
  std::vector<std::uint8_t> out;
  for (const auto& item : items) out.push_back(to_byte(line, item, high));
  return out;
}

records::CompanyRecord make_template(const std::vector<SourceLine>& lines) {
  records::CompanyRecord r{};
  using Setter = std::function<void(const SourceLine&)>;
  const std::map<std::string, Setter> fields = {
      {"title_line", [&r](const SourceLine& l) { expect_indices(l, 0, 0, 0); store_text(l, r.title_line); }},
      {"address_line",
       [&r](const SourceLine& l) {
         expect_indices(l, 1, 1, 5);
         store_text(l, r.address_lines[l.indices[0] - 1]);
       }},
      {"printer_device",
       [&r](const SourceLine& l) {
         expect_indices(l, 1, 1, 2);
         store_text(l, l.indices[0] == 1 ? r.printer_device_1 : r.printer_device_2);
       }},
      {"language_code", [&r](const SourceLine& l) { expect_indices(l, 0, 0, 0); store_text(l, r.language_code); }},
      {"record_version",
       [&r](const SourceLine& l) { expect_indices(l, 0, 0, 0); r.record_version = to_byte(l, l.value, 6); }},
      {"active_profile",
       [&r](const SourceLine& l) { expect_indices(l, 0, 0, 0); r.active_profile = to_byte(l, l.value, 1); }},
      {"printer_profile",
       [&r](const SourceLine& l) {
         expect_indices(l, 1, 0, 1);
         const auto b = byte_list(l, 6);
         auto& p = r.printer_profiles[l.indices[0]];
         p = records::PrinterProfile{b[0], b[1], b[2], b[3], b[4], b[5], {0, 0}};
         if (p.code_set > 1) fail(l, "code set is 0 or 1");
       }},
      {"printer_code",
       [&r](const SourceLine& l) {
         expect_indices(l, 2, 0, records::kPrinterCodeSlots - 1);
         if (l.indices[0] > 1) fail(l, "code set is 0 or 1");
         if (!records::set_printer_code(r, static_cast<int>(l.indices[0]), static_cast<int>(l.indices[1]), l.value))
           fail(l, "a control string holds 7 bytes at most");
       }},
      {"currency",
       [&r](const SourceLine& l) {
         expect_indices(l, 1, 0, records::kCurrencyCount - 1);
         const auto w = words(l.value);
         if (w.size() != 2) fail(l, "currency takes a code and a rate");
         const double rate = std::strtod(w[1].c_str(), nullptr);
         if (rate <= 0 || !records::set_currency(r, static_cast<int>(l.indices[0]), w[0], rate))
           fail(l, "bad currency");
       }},
      {"class_section_map",
       [&r](const SourceLine& l) {
         expect_indices(l, 1, 0, 1);
         const auto b = byte_list(l, 10, records::kLastSection);
         for (std::size_t d = 0; d < 10; ++d)
           r.class_section_map.rows[l.indices[0]][d] = static_cast<records::Section>(b[d]);
       }},
      {"class_map_row",
       [&r](const SourceLine& l) { expect_indices(l, 0, 0, 0); r.class_map_row = to_byte(l, l.value, 1); }},
      {"display_mode",
       [&r](const SourceLine& l) {
         expect_indices(l, 0, 0, 0);
         r.display_mode = static_cast<records::DisplayMode>(to_byte(l, l.value, 2));
       }},
  };
  for (const auto& line : lines) {
    const auto field = fields.find(line.name);
    if (field == fields.end()) fail(line, "unknown field " + line.name);
    field->second(line);
  }
  return r;
}

records::VatTable make_vat_table(const std::vector<SourceLine>& lines) {
  records::VatTable t{};
  for (const auto& l : lines) {
    expect_indices(l, 1, 0, records::kVatCodeCount - 1);
    const auto code = static_cast<std::size_t>(l.indices[0]);
    if (l.name == "vat") {
      const auto space = l.value.find(' ');
      char* end = nullptr;
      const std::string rate = l.value.substr(0, space);
      t.vat_rates[code] = std::strtod(rate.c_str(), &end);
      if (rate.empty() || *end != '\0' || t.vat_rates[code] < 0) fail(l, "bad rate: " + rate);
      SourceLine name = l;
      name.value = space == std::string::npos ? "" : trim(l.value.substr(space));
      store_text(name, t.vat_names[code]);
    } else if (l.name == "vat_accounts") {
      const auto w = words(l.value);
      if (w.size() != 2) fail(l, "vat_accounts takes two account numbers");
      t.vat_account_a[code] = static_cast<std::int32_t>(to_number(l, w[0]));
      t.vat_account_b[code] = static_cast<std::int32_t>(to_number(l, w[1]));
    } else {
      fail(l, "unknown field " + l.name);
    }
  }
  return t;
}

// A file that took its name but whose directory could not be put on the
// disk: it is written, and a power cut may still bring the old one back.
[[noreturn]] void not_on_disk(const std::string& path, const console::IoResult& failure) {
  throw std::runtime_error(path + " is written, but may not outlast a power cut: " + failure.describe());
}

// The setting file, readable by its owner only: written beside the old
// one, put on the disk, renamed into place and its directory put on the
// disk, so that a power cut leaves the old setting or the new one.
void write_setting(const std::string& path, const std::string& password) {
  const std::string temporary = path + ".new";
  // Made afresh, never written through a link standing at the working name.
  if (!console::clear_name(temporary)) throw std::runtime_error("cannot write " + path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot write " + path);
  const std::string text = password + "\n";
  errno = 0;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const bool closed = ::close(fd) == 0;
  const int error = errno != 0 ? errno : EIO;
  console::IoResult result;
  if (!written || !closed) result = console::IoResult::failure(console::IoCall::write, temporary, error);
  if (result) result = console::sync_file(temporary);
  if (result) result = console::rename_file(temporary, path);
  if (!result) {
    // The failure is what is reported; a working file left behind is
    // replaced at the next run.
    static_cast<void>(console::remove_file(temporary));
    throw std::runtime_error("cannot write " + path + ": " + result.describe());
  }
  if (console::IoResult synced = console::sync_directory_of(path); !synced) not_on_disk(path, synced);
}

void write_binary(const std::string& path, const void* data, std::size_t size) {
  const console::ReplaceResult written = console::replace_file(path, data, size);
  if (written.outcome() == console::Replaced::in_place) not_on_disk(path, written.failure());
  if (!written) throw std::runtime_error("cannot write " + path + ": " + written.failure().describe());
}

// The bytes of the file at path, or nothing when there is none.
std::optional<std::string> existing_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) return std::nullopt;
    throw std::runtime_error("cannot read " + path);
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return bytes.str();
}

// The template: the generated one, unless the directory has one that
// differs from it in more than the operations password. That one is kept,
// with the new password in place of the old (the whole slot written, so
// that nothing of the old password stays behind its end).
void lay_template(const std::string& path, records::CompanyRecord generated, const std::string& password) {
  const std::optional<std::string> old = existing_file(path);
  if (old) {
    if (old->size() != sizeof generated)
      throw std::runtime_error(path + " is there but is no template of " + std::to_string(sizeof generated) +
                               " bytes; it was left as it is");
    records::CompanyRecord kept{};
    std::memcpy(&kept, old->data(), sizeof kept);
    records::CompanyRecord probe = kept;
    std::memcpy(probe.operations_password, generated.operations_password, sizeof probe.operations_password);
    if (std::memcmp(&probe, &generated, sizeof probe) != 0) {
      std::memset(kept.operations_password, 0, sizeof kept.operations_password);
      static_cast<void>(records::set_slot_text(kept.operations_password, password));
      generated = kept;
      std::printf("Kept DITTA.DEF: the template as it is here (with the colour answer and any change made to it);"
                  " its operations password is the new one.\n");
    }
  }
  write_binary(path, &generated, sizeof generated);
}

// The default VAT table: the generated one, unless the directory has a
// table of its own that differs from it.
void lay_vat_table(const std::string& path, const records::VatTable& generated) {
  const std::optional<std::string> old = existing_file(path);
  if (old && old->size() == sizeof generated && std::memcmp(old->data(), &generated, sizeof generated) != 0) {
    std::printf("Kept tasse.def: the default VAT table as it is here.\n");
    return;
  }
  write_binary(path, &generated, sizeof generated);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_installation SOURCE_DIR TARGET_DIR\n");
    return 2;
  }
  const std::string source = argv[1];
  const std::string target = argv[2];
  const char* setting = std::getenv("TAVIRO_OPERATIONS_PASSWORD");
  if (!setting || !*setting) {
    std::fprintf(stderr, "make_installation: TAVIRO_OPERATIONS_PASSWORD is not set; nothing was written\n");
    return 2;
  }
  std::string password = setting;
  if (!app::is_valid_operations_password(password)) {
    std::fprintf(stderr, "make_installation: the operations password must be 1 to %zu printable characters\n",
                 app::kOperationsPasswordMax);
    return 2;
  }
  try {
    records::CompanyRecord company = make_template(read_source(source + "/DITTA.DEF.txt"));
    // Checked above: 1 to 31 characters fit the slot.
    static_cast<void>(records::set_slot_text(company.operations_password, password));
    const records::VatTable vat = make_vat_table(read_source(source + "/tasse.def.txt"));
    lay_template(target + "/DITTA.DEF", company, password);
    lay_vat_table(target + "/tasse.def", vat);
    write_setting(target + "/" + app::kOperationsPasswordFile, password);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_installation: %s\n", e.what());
    return 1;
  }
  return 0;
}
