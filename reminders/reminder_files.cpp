#include "reminders/reminder_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/failed_call.h"
#include "console/screen.h"
#include "records/text_slot.h"
#include "ui/messages.h"
#include "reminders/plomet_lines.h"

namespace plomet {

namespace {

// A block message is shown on the bottom row whatever text window the
// caller has set (the lists and letters read blocks inside their window);
// the window and the cursor are put back afterwards, and the attribute
// stays the one the message leaves.
template <typename Show>
void show_on_bottom_row(Show show) {
  const console::ConsoleInfo info = console::console_info();
  console::set_window(1, 1, 80, 25);
  show();
  console::set_window(info.window_left, info.window_top, info.window_right, info.window_bottom);
  console::go_to(info.cursor_x, info.cursor_y);
}

void show_block_message(const char* text) {
  show_on_bottom_row([text] { ui::show_message(text); });
}

// A failed call on a block: the line, the file and the reason.
void show_block_failure(int line, const console::IoResult& failure) {
  show_on_bottom_row([line, &failure] { app::show_failed_call(line, failure); });
}

}  // namespace

std::string address_line(const AddressRecord& record, int n) {
  if (n < 1 || n > kAddresseeLineCount) return {};
  return records::slot_string(record.addressee_lines[n - 1]);
}

std::string slip_field(const AddressRecord& record, int n) {
  if (n < 1 || n > kSlipFieldCount) return {};
  return records::slot_string(record.slip_fields[n - 1]);
}

std::string info_text(const InfoRecord& record) { return records::slot_string(record.info_text); }

std::string block_line(const TextBlock& block, int i) {
  if (i < 0 || i >= kBlockLineCount) return {};
  return records::slot_string(block.block_lines[i]);
}

void set_block_line(TextBlock& block, int i, const std::string& text) {
  if (i < 0 || i >= kBlockLineCount) return;
  char* line = block.block_lines[i];
  std::memset(line, 0, kBlockLineSize);
  std::memcpy(line, text.data(), std::min<std::size_t>(text.size(), kBlockLineSize - 1));
}

console::IoResult open_first_of(console::RecordFile& file, const std::vector<std::string>& names) {
  console::IoResult opened = console::IoResult::failure(console::IoCall::open, "", ENOENT);
  for (const std::string& name : names) {
    opened = file.open(name, "rb+");
    // A file that is there and cannot be opened is the one meant: the next
    // name stands in only for a missing one.
    if (opened || opened.error() != ENOENT) return opened;
  }
  return opened;
}

console::IoResult read_address_keys(console::RecordFile& file, std::vector<std::int32_t>& keys) {
  keys.assign(1, 0);
  AddressRecord record{};
  if (console::IoResult read = records::read_record(file, record, 0); !read)
    return read.past_end() ? console::IoResult{} : read;
  const std::int32_t count = record.address_count;
  for (std::int32_t j = 1; j <= count; ++j) {
    if (console::IoResult read = records::read_record(file, record, j); !read) {
      if (read.past_end()) break;
      keys.assign(1, 0);
      return read;
    }
    keys.push_back(record.address_account);
  }
  return {};
}

int find_address_slot(const std::vector<std::int32_t>& keys, std::int32_t account) {
  for (std::size_t j = 1; j < keys.size(); ++j)
    if (keys[j] == account) return static_cast<int>(j);
  return 0;
}

console::IoResult read_address_record(console::RecordFile& file, int i, AddressRecord& record) {
  console::IoResult read = records::read_record(file, record, i);
  if (!read) record = AddressRecord{};
  return read;
}

console::IoResult read_info_record(console::RecordFile& file, int k, InfoRecord& record) {
  console::IoResult read = records::read_record(file, record, k);
  if (read) return read;
  record = InfoRecord{};
  return read.past_end() ? console::IoResult{} : read;
}

namespace {

// A block number outside 0 to 255: no record of the file.
console::IoResult no_such_block(const console::RecordFile& file, console::IoCall call) {
  return console::IoResult::failure(call, file.path(), EINVAL);
}

}  // namespace

console::IoResult load_text_block(console::RecordFile& file, int b, TextBlock& block) {
  if (b < 0 || b >= kTextBlockCount) return no_such_block(file, console::IoCall::read);
  TextBlock read{};
  if (console::IoResult result = records::read_record(file, &read, b, kTextBlockSize); !result) return result;
  block = read;
  return {};
}

console::IoResult read_text_block(console::RecordFile& file, int b, TextBlock& block) {
  if (b < 0 || b >= kTextBlockCount) {
    show_block_message("PLOMET:Error seek");
    return no_such_block(file, console::IoCall::read);
  }
  console::IoResult read = load_text_block(file, b, block);
  if (!read) show_block_failure(plomet::line::block_not_read, read);
  return read;
}

console::IoResult write_text_block(console::RecordFile& file, int b, const TextBlock& block) {
  if (b < 0 || b >= kTextBlockCount) {
    show_block_message("PLOMET:Error seek,(Put) !");
    return no_such_block(file, console::IoCall::write);
  }
  console::IoResult written = records::write_record(file, &block, b, kTextBlockSize);
  if (!written) show_block_failure(plomet::line::block_not_written, written);
  return written;
}

}  // namespace plomet
