// A record file opened without stdio buffering: every read and write goes
// straight to the file at an offset, so two programs that keep the same
// file open see each other's writes at once.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "console/file_mapping.h"
#include "console/io_result.h"

namespace console {

class RecordFile;

// What a change of several files (guarded_change.h) does before a file it
// guards is written or cut: it keeps the bytes about to go.
class WriteGuard {
 public:
  virtual ~WriteGuard() = default;
  // Before `size` bytes are written at `offset`; a failure stops the write.
  [[nodiscard]] virtual IoResult before_write(RecordFile& file, long offset, long size) = 0;
  // Before the file is cut or extended to `size` bytes.
  [[nodiscard]] virtual IoResult before_resize(RecordFile& file, long size) = 0;
  // After the file was put on the disk: what was written so far is there.
  virtual void after_sync(RecordFile& file) = 0;
};

// The file keeps the path it was opened with, so that every failure names
// it.
class RecordFile {
 public:
  RecordFile() = default;
  ~RecordFile() { static_cast<void>(close()); }
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Modes as the C library's: "rb" read, "rb+" read and write (the file
  // must exist), "wb" and "wb+" create or empty. A name that does not exist
  // as spelled is found without regard to case (resolve_path).
  IoResult open(const std::string& path, std::string_view mode);
  // The same for the name exactly as spelt, never through a link: what the
  // recovery of a change opens.
  IoResult open_as_spelt(const std::string& path, std::string_view mode);
  // A file made new for reading and writing at the name exactly as spelt,
  // never through a link: create_new fails when anything stands at the
  // name (a link that leads nowhere included); create_afresh first removes
  // what stands there (a file or a link, never followed), for the working
  // files that a change or a replacement makes.
  IoResult create_new(const std::string& path);
  IoResult create_afresh(const std::string& path);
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
  // The file's size in bytes into `bytes`; a failure naming the file (and
  // 0 in `bytes`) when it is not open or its size cannot be told.
  IoResult size(long& bytes) const;
  // The whole file mapped read-only, its pages read in at once: for a
  // report that visits records all over a large file. Writes made through
  // this file later are seen through the mapping; the file must not be
  // cut while it is mapped. Empty when the file is empty or cannot be
  // mapped (the mapping counts as one read call), and the caller then
  // reads as it would without it.
  [[nodiscard]] FileMapping map_for_reading() const;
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

  // While a guard is set, every write, cut and copy into the file asks it
  // first (nullptr: none).
  void set_guard(WriteGuard* guard) { guard_ = guard; }
  WriteGuard* guard() const { return guard_; }

 private:
  IoResult failure(IoCall call) const;
  // A name found without regard to case, or taken exactly as spelt and
  // never through a link.
  enum class Lookup { without_case, as_spelt };
  IoResult open_with(const std::string& path, std::string_view mode, Lookup lookup);

  int fd_ = -1;
  std::string path_;
  WriteGuard* guard_ = nullptr;
};

}  // namespace console
