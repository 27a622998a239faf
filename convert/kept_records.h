// The records a change of the company's files writes over, kept aside so
// that a change that stops half-way can put them back: in a file on the
// disk beside the file they come from, never in the program's memory,
// however many they are. The copy has no name once it is made (it is
// removed at once), so it goes when the program ends, whatever happens;
// it lives only for the change and is not synced.
#pragma once
#include "console/io_result.h"
#include "console/record_file.h"

namespace convert {

class KeptRecords {
 public:
  KeptRecords() = default;
  KeptRecords(const KeptRecords&) = delete;
  KeptRecords& operator=(const KeptRecords&) = delete;

  // Makes the copy for `file` before it is changed: the file's path with
  // ".kept" added, made new and removed at once. Only what lies before the
  // file's end as it is now (old_size()) is ever kept; what is written past
  // it goes when the file is cut back to it.
  [[nodiscard]] console::IoResult open(const console::RecordFile& file);
  long old_size() const { return old_size_; }
  // Keeps the bytes that `size` bytes written at `offset` of the file go
  // over, as far as they lie before its old end and were not kept yet.
  // The writes of a change go up the file from the first one kept: what
  // lies between two of them is kept too.
  [[nodiscard]] console::IoResult keep(console::RecordFile& file, long offset, long size);
  // Everything kept, back in its place in the file; a failure names the
  // file, whichever side of the copy failed.
  [[nodiscard]] console::IoResult put_back(console::RecordFile& file);

 private:
  console::RecordFile copy_;
  long old_size_ = 0;
  long first_ = -1;  // where the kept bytes begin in the file; -1 while none are kept
  long end_ = 0;     // and where they end
};

}  // namespace convert
