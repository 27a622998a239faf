/*
 * Maps each program's shared lines to places in its text file, compares those places with the
 * source and rewrites them. places() lists the block's slots first, then the program's own single
 * lines; differences() and with_shared_lines() both walk that one list. with_shared_lines() first
 * replaces the whole block, sized by block_length_in(), so the lines after it move up or down, and
 * only then sets each single line at the absolute number its profile gives.
 */
#include "shared_text_lines.h"

#include <algorithm>
#include <fstream>

#include "app/shared_lines.h"

namespace shared_text {

std::vector<Place> places(const app::ProfileLines& p) {
  std::vector<Place> out;
  // A negative line number means the profile has none; the block gives slot n at start + n.
  if (p.shared_block >= 0)
    for (int slot = 0; slot < app::kSharedBlockLines; ++slot) out.push_back({p.shared_block + slot, slot});
  const struct {
    int line;
    app::SharedLine slot;
  } own[] = {
      {p.untrusted_change, app::untrusted_change},   {p.company_unreadable, app::company_unreadable},
      {p.chart_too_large, app::chart_too_large},     {p.accounts_missing, app::accounts_missing},
      {p.journal_missing, app::journal_missing},     {p.journal_header, app::journal_header_unreadable},
      {p.vat_table_missing, app::vat_table_missing}, {p.accounts_damaged, app::accounts_damaged},
      {p.journal_damaged, app::journal_damaged},     {p.incomplete, app::report_incomplete},
      {p.printout_failed, app::printout_not_written},
  };
  for (const auto& o : own)
    if (o.line >= 0) out.push_back({o.line, o.slot});
  return out;
}

std::vector<Difference> differences(const Lines& text, const Lines& source, const app::ProfileLines& lines) {
  std::vector<Difference> out;
  for (const Place& place : places(lines)) {
    const auto at = static_cast<std::size_t>(place.line);
    // A line past the file's end counts as different even when the expected text is empty, and is
    // reported as found "".
    const std::string found = at < text.size() ? text[at] : "";
    const std::string& expected = source.at(static_cast<std::size_t>(place.slot));
    if (at >= text.size() || found != expected) out.push_back({place.line, found, expected});
  }
  return out;
}

namespace {

// The number of lines the text file's block holds now: up to its last
// reason line, found by the first reason after the block's kinds (within
// twice the block's length); the source's length where the file has no
// such line.
int block_length_in(const Lines& text, const Lines& source, int start) {
  const std::string& first_reason = source[app::first_failure_reason];
  // The search runs from the first kind's line to twice the block's length past its start, clamped
  // to the file's end.
  const auto from = text.begin() + std::min<std::ptrdiff_t>(start + app::first_change_kind, std::ssize(text));
  const auto to = text.begin() + std::min<std::ptrdiff_t>(start + 2 * app::kSharedBlockLines, std::ssize(text));
  const auto found = std::find(from, to, first_reason);
  if (found == to) return app::kSharedBlockLines;
  // The reasons are taken to close the block: with the block at 100 and the first reason found at
  // 130, the old block is 30 + kFailureReasons lines long.
  return static_cast<int>(found - text.begin()) - start + app::kFailureReasons;
}

}  // namespace

Lines with_shared_lines(Lines text, const Lines& source, const app::ProfileLines& lines) {
  const int start = lines.shared_block;
  if (start >= 0) {
    // A file shorter than the block's start is padded with empty lines, so the block lands at its
    // start line.
    if (std::ssize(text) < start) text.resize(static_cast<std::size_t>(start));
    const int old_length = block_length_in(text, source, start);
    const auto first = text.begin() + start;
    // Clamped, so a block cut short by the file's end is erased only as far as it goes.
    const auto last = text.begin() + std::min<std::ptrdiff_t>(start + old_length, std::ssize(text));
    text.erase(first, last);
    text.insert(text.begin() + start, source.begin(), source.begin() + app::kSharedBlockLines);
  }
  // Own lines are set after the block is in place, padding the file with empty lines as needed.
  for (const Place& place : places(lines)) {
    const auto at = static_cast<std::size_t>(place.line);
    if (text.size() <= at) text.resize(at + 1);
    text[at] = source.at(static_cast<std::size_t>(place.slot));
  }
  return text;
}

std::optional<Lines> read_lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Lines lines;
  // getline drops each newline; a last line without one is still kept, and write_lines ends every
  // line with one.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // A read that failed partway gives none rather than part of the file.
  if (in.bad()) return std::nullopt;
  return lines;
}

bool write_lines(const std::string& path, const Lines& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << '\n';
  // Closing before the check lets a failed flush show in the stream's state.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace shared_text
