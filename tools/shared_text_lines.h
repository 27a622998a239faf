// The lines every program's text file shares (app/shared_lines.h), written
// into a text file from their one source and compared with it. Text files
// are held as their lines, without the newline that ends each.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/profile_lines.h"

namespace shared_text {

using Lines = std::vector<std::string>;

// A line of a program's text file that holds a shared line: the line's
// number (from 0) and the shared line's slot in the source.
struct Place {
  int line;
  int slot;
};

// Where the program of these lines (its profile's) holds the shared lines:
// the block at its start line, then each line of its own place that the
// program has.
std::vector<Place> places(const app::ProfileLines& lines);

// A line of a text file that differs from the source.
struct Difference {
  int line;
  std::string found;  // "" past the file's end
  std::string expected;
};

std::vector<Difference> differences(const Lines& text, const Lines& source, const app::ProfileLines& lines);

// The text file with the source's shared lines in their places. A block
// shorter or longer than the source's (a kind of change added to the
// source, not yet to the text file) is found by the first reason line
// after its kinds and replaced whole, so that the lines after it move
// with it.
Lines with_shared_lines(Lines text, const Lines& source, const app::ProfileLines& lines);

// The lines of a file, or none when it cannot be read.
std::optional<Lines> read_lines(const std::string& path);
[[nodiscard]] bool write_lines(const std::string& path, const Lines& lines);

}  // namespace shared_text
