#include "reminders/text_block_file.h"

#include <utility>

#include <algorithm>
#include <cstdio>

#include "console/directory_changes.h"
#include "console/file_lookup.h"
#include "console/file_streams.h"

namespace plomet {

namespace {

// A line of the import file is read whole and kept up to what a block line
// holds.
constexpr std::size_t kImportedLineLength = kBlockLineSize - 1;

// The characters before the first byte outside 32 to 127.
std::string printable_prefix(const std::string& line) {
  std::size_t n = 0;
  while (n < line.size()) {
    const auto c = static_cast<unsigned char>(line[n]);
    if (c < 32 || c > 127) break;
    ++n;
  }
  return line.substr(0, std::min(n, kImportedLineLength));
}

// One whole line (without its line feed); false at the end of the file.
[[nodiscard]] bool read_whole_line(std::FILE* file, std::string& line) {
  line.clear();
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(file)) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  return any;
}

TextBlock block_of(const ImportedLines& lines) {
  TextBlock block{};
  for (int l = 0; l < kBlockLineCount; ++l) set_block_line(block, l, lines[static_cast<std::size_t>(l)]);
  return block;
}

}  // namespace

console::IoResult read_import_file(const std::string& path, std::optional<ImportedLines>& lines) {
  lines.reset();
  std::FILE* file = nullptr;
  if (!console::open_file(path, "rb+", file)) return {};
  ImportedLines read;
  std::string line;
  for (std::string& kept : read) {
    if (!read_whole_line(file, line)) break;
    kept = printable_prefix(line);
  }
  // A read that failed is no end of the file: lines taken from part of it
  // must not replace block 1, nor may the file go.
  if (console::IoResult closed = console::close_file(file); !closed) return closed;
  lines = read;
  return {};
}

const ImportedLines& banner_lines() {
  static const ImportedLines lines = {
      "Bookkeeping Suite Software",
      "    12 Ledger Street",
      "    1000 Accountown",
  };
  return lines;
}

std::string placeholder_line(int b, int l) {
  char text[kBlockLineSize];
  std::snprintf(text, sizeof text, "rec(%d);line(%d)", b, l);
  return text;
}

console::IoResult fill_new_text_block_file(console::RecordFile& file, const ImportedLines& block_one) {
  for (int b = 0; b < kTextBlockCount; ++b) {
    TextBlock block{};
    if (b == 0) {
      block = block_of(banner_lines());
    } else if (b == 1) {
      block = block_of(block_one);
    } else {
      for (int l = 0; l < kBlockLineCount; ++l) set_block_line(block, l, placeholder_line(b, l));
    }
    if (console::IoResult written = write_text_block(file, b, block); !written) return written;
  }
  return {};
}

TextBlockFileOpen open_text_block_file(console::RecordFile& file, const std::string& path,
                                       const ImportedLines& block_one) {
  using State = TextBlockFileOpen::State;
  console::IoResult opened = file.open(path, "rb+");
  if (opened) return {};
  if (console::file_exists(console::resolve_path(path))) return {State::failed, std::move(opened)};
  if (console::IoResult created = file.create_afresh(path); !created) return {State::failed, std::move(created)};
  if (console::IoResult filled = fill_new_text_block_file(file, block_one); !filled) {
    // The file is not whole and goes; the start fails with its message,
    // which stands for a close or remove that fails as well.
    static_cast<void>(file.close());
    static_cast<void>(console::remove_file(path));
    return {State::failed, std::move(filled)};
  }
  return {State::created, {}};
}

console::IoResult store_imported_lines(console::RecordFile& file, const ImportedLines& lines) {
  return write_text_block(file, 1, block_of(lines));
}

}  // namespace plomet
