// The exchange file on disk: where a typed name points, whether it is one
// of the company's own data files, and reading it line by line.
#pragma once
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/io_result.h"
#include "console/large_buffer.h"

namespace convert {

// The file a typed name means: "NAME" in the current directory, "X:NAME"
// in the directory of drive X. Nothing for an empty name or a missing drive.
[[nodiscard]] std::optional<std::string> exchange_file_path(std::string_view typed);

// An open exchange file (a stream of console::open_file), closed when it
// goes. The work that reads or writes it closes it itself and checks the
// close; one closed here is one whose work ended before, with its own
// message or none due.
struct FileCloser {
  void operator()(std::FILE* file) const;
};
using ExchangeFile = std::unique_ptr<std::FILE, FileCloser>;

// True when the path names (as the same file on disk) one of the files of
// the running company: its company record, accounts, journal or VAT table.
[[nodiscard]] bool is_company_data_file(const std::string& path);

// The longest line read; far beyond any line the export writes (an M line
// of the largest values runs to some 8000 characters).
constexpr std::size_t kMaxExchangeLine = 1 << 20;

// Reads the lines of an open file (a stream of console::open_file, read
// only through this) one at a time, whole however long up to
// kMaxExchangeLine, without their line end. The file is read in pieces of
// a memory of its own, had when the reader is made (has_memory()).
class ExchangeLineReader {
 public:
  enum class Status {
    line,      // a line was read
    too_long,  // the line passed kMaxExchangeLine (the rest of it was skipped)
    end,       // no line is left
    error,     // the file could not be read
  };

  explicit ExchangeLineReader(std::FILE* file);
  // False when the memory for the pieces could not be had; nothing can be
  // read then.
  [[nodiscard]] bool has_memory() const { return !piece_.empty(); }
  // The line stays readable until the next call.
  [[nodiscard]] Status next(std::string_view& line);
  // The number of the line last read, counted from 1.
  long line_number() const { return line_number_; }
  // After Status::error: the read that failed.
  const console::IoResult& failure() const { return failure_; }

 private:
  // Reads the next piece of the file; false at its end or on an error.
  [[nodiscard]] bool fill();

  std::FILE* file_;
  console::IoResult failure_;  // the read of the file that failed
  long line_number_ = 0;
  // The file is read in large pieces; the lines are cut from them.
  console::LargeBuffer piece_;
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  // A line that runs over the end of a piece, gathered.
  std::string joined_;
};

}  // namespace convert
