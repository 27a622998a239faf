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
// file open see each other's writes at once.
class RecordFile {
 public:
  RecordFile() = default;
  ~RecordFile() { close(); }
  RecordFile(RecordFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Modes as the C library's: "rb" read, "rb+" read and write (the file
  // must exist), "wb" and "wb+" create or empty. False when it fails.
  bool open(const std::string& path, std::string_view mode);
  bool is_open() const { return fd_ >= 0; }
  // 0 on success; also fails when the file cannot be written to disk.
  int close();

  // One positioned transfer; the number of bytes moved, -1 on error.
  long read_at(long offset, void* buffer, std::size_t size);
  long write_at(long offset, const void* buffer, std::size_t size);
  long size() const;
  // The whole file mapped read-only, its pages read in at once: for a
  // report that visits records all over a large file. Writes made through
  // this file later are seen through the mapping; the file must not be
  // cut while it is mapped. Empty when the file is empty or cannot be
  // mapped (the mapping counts as one read call).
  FileMapping map_for_reading() const;
  // Cuts or extends the file to size bytes (a write call).
  bool truncate(long size);
  // Opens a file of no name held in memory, for bytes kept aside while the
  // program runs; it goes when it is closed. False when it cannot be made
  // (an open call).
  bool open_scratch();
  // Copies size bytes from offset `from_offset` of `from` to offset
  // `to_offset` of this file inside the system, without passing them
  // through the program (a read call and a write call). False when they
  // cannot all be read or written.
  bool copy_from(const RecordFile& from, long from_offset, long to_offset, long size);
  // Puts what was written on the disk; false when it cannot.
  bool sync();

 private:
  int fd_ = -1;
};

// Opens a text or report file with a C library mode ("r", "w", "a" with
// "b" and "+"), after resolving the name without regard to case. The
// stream's reads, writes and close are this layer's calls; a write error
// shows in ferror and in fclose, as with any buffered stream.
std::FILE* open_file(const std::string& path, const char* mode);

// Reads a line as fgets does, with a CR before the line feed dropped, so
// that files with CRLF line ends read like LF files.
char* read_text_line(char* buffer, int size, std::FILE* file);

// Replaces a file's content safely: writes a temporary file beside it and
// renames it over the old one, so a failure leaves the old file whole.
bool replace_file(const std::string& path, const void* data, std::size_t size);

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

  // False once any write failed (the temporary file could not be made).
  bool write(const void* data, std::size_t size);
  bool commit();

 private:
  void abandon();

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  bool failed_ = false;
};

bool remove_file(const std::string& path);
bool rename_file(const std::string& from, const std::string& to);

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
