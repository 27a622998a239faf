/*
 * Drives the console against an in-memory backend and captures the result as a string.
 * screen_after fills every row with known text and then sets the attribute, window and cursor
 * before it calls the write callback. screen_and_bells then serialises each cell, row by row, as a
 * character byte followed by an attribute byte, and appends the bell count.
 */
#include "support/echo_screen.h"

#include "console/console.h"
#include "console/screen.h"
#include "console/script_backend.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/record_fields.h"

namespace test_support {

namespace {
struct ScriptEnded {};
}  // namespace

std::string screen_and_bells() {
  std::string out;
  for (int y = 1; y <= console::kScreenRows; ++y)
    for (int x = 1; x <= console::kScreenColumns; ++x) {
      out += static_cast<char>(console::cell_at(x, y).ch);
      out += static_cast<char>(console::cell_at(x, y).attr);
    }
  return out + " bells=" + std::to_string(console::bell_count());
}

std::string screen_after(int left, int top, int right, int bottom, int x, int y, const std::function<void()>& write) {
  console::init_with_backend("echo-test", console::make_memory_script_backend("", [] { throw ScriptEnded{}; }));
  console::reset_screen();
  for (int row = 1; row <= console::kScreenRows; ++row) {
    console::go_to(1, row);
    // Every row gets its own text, padded or cut to 96 columns, so cells that the write leaves
    // alone can be told apart afterwards.
    console::print("%-96.96s", ("what stood on row " + std::to_string(row)).c_str());
  }
  console::set_attribute(0x1E);
  console::set_window(left, top, right, bottom);
  console::go_to(x, y);
  write();
  return screen_and_bells();
}

records::JournalRecord echo_entry(int i, std::int32_t account) {
  records::JournalRecord e{};
  e.entry_date = records::pack_date(1 + i % 28, 1 + i % 12, 2024);
  e.debit_account = account + i;
  e.credit_account = 3000 + i % 7;
  e.document_number = 100 + i;
  e.vat_code = static_cast<std::uint8_t>(i % 3);
  // Odd i gives a negative amount: i = 1 gives -20.5 and i = 2 gives 30.75.
  e.amount = 10.25 * (i + 1) * (i % 2 ? -1 : 1);
  e.highlight_flag = static_cast<std::uint8_t>(i % 4 == 0);
  if (i % 5 == 0) e.entry_mark = records::entry_settled;
  test_support::put_slot_text(e.entry_text, "Entry " + std::to_string(i));
  return e;
}

}  // namespace test_support
