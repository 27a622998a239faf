// The function-key texts "fkey.def" in the current directory: 40 lines,
// F1 to F10, Shift+F1 to Shift+F10, Ctrl+F1 to Ctrl+F10, Alt+F1 to
// Alt+F10. The description field of the entry form inserts label k for
// function key k.
#pragma once
#include <array>
#include <string>

#include "app/program_end.h"
#include "console/io_result.h"

namespace journal {

constexpr int kFunctionKeyLabels = 40;
constexpr int kLabelSize = 32;  // 31 characters and a NUL

using FunctionKeyLabels = std::array<std::array<char, kLabelSize>, kFunctionKeyLabels>;

constexpr const char* kFunctionKeyFile = "fkey.def";

// Reads the labels from the file at path: each line whole, its line end
// (LF or CRLF) removed, cut to 31 characters; at most 40 lines, missing
// lines leave their labels empty. A failure when the file cannot be
// opened, or a read of it failed (the labels read before it are kept).
console::IoResult read_function_key_labels(const std::string& path, FunctionKeyLabels& labels);

// Creates the file with the 40 default lines "F1".."F10", "f1".."f10",
// "CTRL-F1".."CTRL-F10", "Alt-F1".."Alt-F10". A failure when it cannot be
// written.
console::IoResult write_default_function_keys(const std::string& path);

// The start-up step: reads "fkey.def"; when it is missing, shows message
// line 63, creates it with the default lines and reads it again. One that
// is there but cannot be opened, or that can be neither created nor read
// again, ends the program refused at its start, the file and the reason
// said. A file that opens and fails part-way keeps the labels read before
// the failure.
app::ProgramEnd load_function_key_labels(FunctionKeyLabels& labels);

// The label index of a function key (F1..F10 0..9, Shift 10..19, Ctrl
// 20..29, Alt 30..39), or -1 for any other key.
int function_key_label_index(int key);

}  // namespace journal
