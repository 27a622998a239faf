#include "convert/kept_records.h"

#include <algorithm>
#include <cerrno>

#include "console/directory_changes.h"
#include "convert/convert_program.h"

namespace convert {

console::IoResult KeptRecords::open(const console::RecordFile& file) {
  if (console::IoResult sized = file.size(old_size_); !sized) return sized;
  first_ = -1;
  end_ = 0;
  const std::string path = file.path() + ".kept";
  if (console::IoResult opened = copy_.open(path, "wb+"); !opened) return opened;
  // Without its name the copy cannot outlast the program; one that keeps
  // its name is not used, so that none is left behind unsaid.
  if (console::IoResult removed = console::remove_file(path); !removed) {
    static_cast<void>(copy_.close());  // the failed remove is what is told
    return removed;
  }
  return {};
}

console::IoResult KeptRecords::keep(console::RecordFile& file, long offset, long size) {
  const long end = std::min(offset + size, old_size_);
  if (first_ < 0) {
    if (offset >= old_size_ || size <= 0) return {};
    first_ = offset;
    end_ = offset;
  }
  if (offset < first_) return console::IoResult::failure(console::IoCall::write, copy_.path(), EINVAL);
  if (end <= end_) return {};
  if (console::IoResult copied = copy_.copy_from(file, end_, end_ - first_, end - end_); !copied) return copied;
  end_ = end;
  return {};
}

console::IoResult KeptRecords::put_back(console::RecordFile& file) {
  if (first_ < 0 || end_ == first_) return {};
  const console::IoResult back = file.copy_from(copy_, 0, first_, end_ - first_);
  if (back) return {};
  // Whichever side failed, it is the file that is not put back.
  return console::IoResult::failure(back.call(), file.path(), back.error());
}

}  // namespace convert
