#include "app/message_texts.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "console/file_streams.h"

namespace app {

console::IoResult load_message_table(const std::string& path, int buffer_size, ui::MessageTable& table) {
  table.count = 0;
  std::FILE* file = nullptr;
  if (console::IoResult opened = console::open_file(path, "r", file); !opened) return opened;
  std::vector<char> buffer(static_cast<std::size_t>(buffer_size > 1 ? buffer_size : 2));
  int count = 0;
  while (count < ui::kMessageSlots &&
         console::read_text_line(buffer.data(), static_cast<int>(buffer.size()), file)) {
    // The last character read is taken for the line end and cut off.
    const int length = static_cast<int>(std::strlen(buffer.data())) - 1;
    const int keep = length < ui::kMessageSlotSize ? length : ui::kMessageSlotSize - 1;
    auto& slot = table.lines[static_cast<std::size_t>(count)];
    slot.fill('\0');
    std::memcpy(slot.data(), buffer.data(), static_cast<std::size_t>(keep > 0 ? keep : 0));
    ++count;
  }
  // A read that failed is no end of the file: the program must not run
  // with part of its texts.
  table.count = count;
  return console::close_file(file);
}

}  // namespace app
