// Text and report files as C library streams whose reads, writes and close
// are this layer's file calls (file_calls.h), so that they fail, and name
// their file, as record files do.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

#include "console/io_result.h"

namespace console {

// Opens a text or report file with a C library mode ("r", "w", "a" with
// "b" and "+"), after resolving the name without regard to case, into
// `file` (nullptr when it fails). The stream's reads, writes and close are
// this layer's calls; a write error shows in ferror and at the close, as
// with any buffered stream, so every stream is closed with close_file.
IoResult open_file(const std::string& path, const char* mode, std::FILE*& file);

// Flushes and closes a stream of open_file and sets it to nullptr; a
// failure when a write or read of it failed at any time, or the close did.
// Nothing is done for a null stream.
IoResult close_file(std::FILE*& file);

// Reads up to size bytes of a stream of open_file straight into buffer,
// past the library's buffer: for a stream that is read only so, from its
// start, in pieces as large as the caller takes them, with no copy through
// the library's buffer. `got` tells how many came (0 at the end of the
// file). A failed read is remembered by the stream as one through the
// library is, so that its close reports it too.
IoResult read_stream(std::FILE* file, void* buffer, std::size_t size, long& got);

// Reads a line as fgets does, with a CR before the line feed dropped, so
// that files with CRLF line ends read like LF files.
[[nodiscard]] char* read_text_line(char* buffer, int size, std::FILE* file);

}  // namespace console
