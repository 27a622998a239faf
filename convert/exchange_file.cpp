/*
 * Finds, vets and reads the exchange file. A typed name becomes a path, and that path is compared
 * with the running company's own files by device and inode, so another spelling of one of them is
 * still caught. ExchangeLineReader reads the open stream in 256 KiB pieces into its own memory. It
 * hands out each line as a view, either straight into the piece or into a gathered copy, and that
 * view holds only until the next call.
 */
#include "convert/exchange_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "console/drive_paths.h"
#include "console/file_lookup.h"
#include "console/file_streams.h"
#include "records/company_files.h"
#include "ui/globals.h"

namespace convert {

std::optional<std::string> exchange_file_path(std::string_view typed) {
  std::string_view drive;
  // Only a letter followed by ':' counts as a drive, so "A:LIST" is LIST on drive A while "1:LIST"
  // stays a plain name.
  if (typed.size() >= 2 && typed[1] == ':' && std::isalpha(static_cast<unsigned char>(typed[0]))) {
    drive = typed.substr(0, 2);
    typed.remove_prefix(2);
  }
  if (typed.empty()) return std::nullopt;
  return console::data_file_path(drive, typed);
}

namespace {

// If either path cannot be stat'ed, the two count as different files.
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

void FileCloser::operator()(std::FILE* file) const { static_cast<void>(console::close_file(file)); }

namespace {

// The pieces the file is read in: large enough for few calls, small enough
// to stay in the processor's cache while their lines are taken apart.
constexpr std::size_t kPiece = std::size_t{256} << 10;

}  // namespace

ExchangeLineReader::ExchangeLineReader(std::FILE* file) : file_(file), piece_(kPiece) {}

bool ExchangeLineReader::fill() {
  // Read straight into the piece, not through the stream's buffer.
  at_ = 0;
  end_ = 0;
  long got = 0;
  failure_ = has_memory() ? console::read_stream(file_, piece_.data(), piece_.size(), got)
                          : console::IoResult::failure(console::IoCall::read, {}, ENOMEM);
  // The end of the file and a failed read both give false; the caller tells them apart by
  // failure_.
  if (!failure_) return false;
  end_ = static_cast<std::size_t>(got);
  return end_ > 0;
}

ExchangeLineReader::Status ExchangeLineReader::next(std::string_view& line) {
  // A line that lies whole in the piece read is handed out where it stands.
  if (at_ < end_) {
    const char* start = reinterpret_cast<const char*>(piece_.data()) + at_;
    if (const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - at_))) {
      const auto length = static_cast<std::size_t>(newline - start);
      // A longer line falls through to the loop below, which keeps only its first kMaxExchangeLine
      // bytes.
      if (length <= kMaxExchangeLine) {
        line = std::string_view(start, length);
        at_ += length + 1;
        ++line_number_;
        return Status::line;
      }
    }
  }
  joined_.clear();
  bool too_long = false;
  for (;;) {
    if (at_ == end_ && !fill()) {
      if (!failure_) return Status::error;
      // A last line without '\n' is still returned after the loop, but a read error drops a partly
      // gathered line.
      if (joined_.empty() && !too_long) return Status::end;
      break;
    }
    const char* start = reinterpret_cast<const char*>(piece_.data()) + at_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - at_));
    const std::size_t length = newline ? static_cast<std::size_t>(newline - start) : end_ - at_;
    // joined_ is never filled past kMaxExchangeLine. A 1.5 MiB line keeps its first 1 MiB, has the
    // rest skipped up to its '\n', counts as one line and gives too_long.
    const std::size_t kept = std::min(length, kMaxExchangeLine - joined_.size());
    joined_.append(start, kept);
    if (kept < length) too_long = true;
    at_ += length;
    if (newline) {
      ++at_;
      break;
    }
  }
  line = joined_;
  ++line_number_;
  return too_long ? Status::too_long : Status::line;
}

}  // namespace convert
