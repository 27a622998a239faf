#include "convert/exchange_file.h"

#include <sys/stat.h>

#include <cctype>

#include "console/files.h"
#include "records/company_files.h"
#include "ui/globals.h"

namespace convert {

std::optional<std::string> exchange_file_path(std::string_view typed) {
  std::string_view drive;
  if (typed.size() >= 2 && typed[1] == ':' && std::isalpha(static_cast<unsigned char>(typed[0]))) {
    drive = typed.substr(0, 2);
    typed.remove_prefix(2);
  }
  if (typed.empty()) return std::nullopt;
  return console::data_file_path(drive, typed);
}

namespace {

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  if (::stat(console::resolve_path(a).c_str(), &sa) != 0 || ::stat(console::resolve_path(b).c_str(), &sb) != 0)
    return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

bool is_company_data_file(const std::string& path) {
  const std::string_view number = ui::company_number.data();
  for (const auto& data_file : {records::company_file_path("", number), records::accounts_file_path("", number),
                                records::journal_file_path("", number), records::vat_table_path("", number)})
    if (data_file && same_file(path, *data_file)) return true;
  return false;
}

ExchangeLineReader::Status ExchangeLineReader::next(std::string& line) {
  line.clear();
  bool too_long = false;
  int c = 0;
  while ((c = getc_unlocked(file_)) != EOF && c != '\n') {
    if (line.size() < kMaxExchangeLine) {
      line += static_cast<char>(c);
    } else {
      too_long = true;
    }
  }
  if (c == EOF) {
    if (std::ferror(file_)) return Status::error;
    if (line.empty() && !too_long) return Status::end;
  }
  ++line_number_;
  return too_long ? Status::too_long : Status::line;
}

}  // namespace convert
