// Files and drives. Every data file name is built here from a drive prefix,
// a stem and a company number. "C:" and the empty prefix are the current
// directory (the data directory); another drive letter X is the directory
// named by TAVIRO_DRIVE_X, and without it the drive is missing, so every
// open on it fails. A name that does not exist as spelled is looked up
// without regard to case in its directory, as the old file system did.
//
// Every open, read, write, sync, rename, remove and close of a data, text
// or report file goes through the functions here, which fail one of them
// on demand for tests (io_faults.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/io_result.h"

namespace console {

// The directory of a drive prefix, or nothing for a missing drive.
std::optional<std::string> drive_directory(std::string_view prefix);

// prefix + stem + number as a path, or nothing on a missing drive or a
// malformed prefix.
std::optional<std::string> data_file_path(std::string_view prefix, std::string_view stem,
                                          std::string_view number = {});

// The existing file that path names, spelled as on disk: the path itself
// when it exists, else the one entry of its directory that matches it
// without regard to case; the path unchanged when there is none.
std::string resolve_path(const std::string& path);

bool file_exists(const std::string& path);
// True for an ordinary file (not a directory or a device).
bool is_regular_file(const std::string& path);

// A whole file mapped read-only into memory, as it stood when it was
// mapped; empty when it could not be mapped.
class FileMapping {
 public:
  FileMapping() = default;
  FileMapping(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
  ~FileMapping() { release(); }
  FileMapping(FileMapping&& other) noexcept;
  FileMapping& operator=(FileMapping&& other) noexcept;
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;

  const unsigned char* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return data_ == nullptr; }

 private:
  void release();

  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
};

// A record file opened without stdio buffering: every read and write goes
// straight to the file at an offset, so two programs that keep the same
// file open see each other's writes at once. The file keeps the path it
// was opened with, so that every failure names it.
class RecordFile {
 public:
  RecordFile() = default;
  ~RecordFile() { static_cast<void>(close()); }
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Modes as the C library's: "rb" read, "rb+" read and write (the file
  // must exist), "wb" and "wb+" create or empty.
  IoResult open(const std::string& path, std::string_view mode);
  bool is_open() const { return fd_ >= 0; }
  // Also fails when the file cannot be written to disk.
  IoResult close();
  // The path the file was opened with, and its name without the directory.
  const std::string& path() const { return path_; }
  std::string_view name() const { return file_name_of(path_); }

  // One positioned read of up to size bytes; `got` tells how many came
  // (fewer only at the end of the file, which is no failure here).
  IoResult read_at(long offset, void* buffer, std::size_t size, long& got);
  // One positioned write; a failure when not all of it was written.
  IoResult write_at(long offset, const void* buffer, std::size_t size);
  // The file's size in bytes, -1 when it cannot be told.
  long size() const;
  // The whole file mapped read-only, its pages read in at once: for a
  // report that visits records all over a large file. Writes made through
  // this file later are seen through the mapping; the file must not be
  // cut while it is mapped. Empty when the file is empty or cannot be
  // mapped (the mapping counts as one read call), and the caller then
  // reads as it would without it.
  FileMapping map_for_reading() const;
  // Cuts or extends the file to size bytes (a write call).
  IoResult truncate(long size);
  // Opens a file of no name held in memory, for bytes kept aside while the
  // program runs; it goes when it is closed (an open call).
  IoResult open_scratch(std::string_view name);
  // Copies size bytes from offset `from_offset` of `from` to offset
  // `to_offset` of this file inside the system, without passing them
  // through the program (a read call and a write call); a failure when
  // they cannot all be read or written.
  IoResult copy_from(const RecordFile& from, long from_offset, long to_offset, long size);
  // Puts what was written on the disk.
  IoResult sync();

 private:
  IoResult failure(IoCall call) const;

  int fd_ = -1;
  std::string path_;
};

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
char* read_text_line(char* buffer, int size, std::FILE* file);

// Replaces a file's content safely: writes a temporary file beside it,
// syncs it, renames it over the old one and syncs the directory, so a
// failure or a power cut leaves the old file or the new one, whole.
IoResult replace_file(const std::string& path, const void* data, std::size_t size);

// The same, for a content written piece by piece: the pieces go to the
// temporary file, and commit() puts it in the file's place once it is on
// the disk. Without a commit (a failed write, or a replacement abandoned)
// the temporary file is removed and the old file stays as it was.
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // A failure once any write failed (or the temporary file could not be
  // made); every later write reports the first failure again.
  IoResult write(const void* data, std::size_t size);
  IoResult commit();

 private:
  void abandon();

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  IoResult failure_;
};

IoResult remove_file(const std::string& path);
// Renames a file; the rename reaches the disk only with a sync of its
// directory (sync_directory_of), which whatever relies on it must come after.
IoResult rename_file(const std::string& from, const std::string& to);

// Puts a file that is not open on the disk: opens it, syncs it and closes
// it (one open, sync and close call).
IoResult sync_file(const std::string& path);
// Puts the directory that holds `path` on the disk, with the renames,
// creations and removals made in it (a sync call).
IoResult sync_directory_of(const std::string& path);

// One file of a directory listing with its last write in local time, in
// the packed form of the FAT file system:
//   fat_date = (year - 1980) x 512 + month x 32 + day
//   fat_time = hour x 2048 + minute x 32 + seconds / 2
// A time before 1980 or after 2107, which that form cannot hold, is given
// as the nearest one it can.
struct FileEntry {
  std::string name;
  std::uint16_t fat_date = 0;
  std::uint16_t fat_time = 0;
};

// The ordinary files of the directory (no directories, no names starting
// with '.') whose names match the pattern, '*' and '?' as wildcards,
// without regard to case; in the order the directory gives them. Empty
// when nothing matches or the directory cannot be read.
std::vector<FileEntry> list_files(const std::string& directory, std::string_view pattern);

}  // namespace console
