// The state of the running reminder program: the company's accounts and
// journal files with their headers, its own address, info and text-block
// files, the address keys and the current address, info and block records.
// Everything is opened at start-up and kept until item 0.
#pragma once
#include <cstdint>
#include <vector>

#include "app/startup.h"
#include "reminders/reminder_files.h"

namespace plomet {

struct PlometProgram {
  app::ProgramFiles files;  // accounts and journal with their headers
  int journal_count = 1;    // last_index + 1
  console::RecordFile address_file;
  console::RecordFile info_file;
  console::RecordFile text_block_file;
  // Entry 0 is 0, entry j the account of address record j; its size is the
  // address count (addresses + 1).
  std::vector<std::int32_t> address_keys{0};
  AddressRecord address{};  // the current address record
  InfoRecord info{};        // the current info record
  TextBlock block{};        // the text-block buffer

  int address_count() const { return static_cast<int>(address_keys.size()); }
};

PlometProgram& program();

// The current record routines on the program's files.
console::IoResult read_address(int i);
console::IoResult read_info(int k);
console::IoResult read_block(int b);
console::IoResult write_block(int b);

// The entry point: start-up, then the menu until item 0; returns the
// program's exit status.
[[nodiscard]] int reminder_main(int argc, char** argv);

}  // namespace plomet
