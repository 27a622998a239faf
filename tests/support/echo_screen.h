// For tests of a screen echo that is put off: the whole screen after some
// output, written into a list window over a screen full of old rows.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "records/journal_record.h"

namespace test_support {

// The characters and attributes of every cell, and the bells rung.
std::string screen_and_bells();

// A fresh memory console whose every row holds text, the window
// (left, top, right, bottom) in attribute 0x1E with the cursor at (x, y),
// then write; the screen and bells afterwards.
std::string screen_after(int left, int top, int right, int bottom, int x, int y, const std::function<void()>& write);

// Entry i of a series for such tests: dates, accounts from account + i,
// documents, VAT codes, amounts of both signs, highlighted and settled
// entries, a description "Entry i".
records::JournalRecord echo_entry(int i, std::int32_t account);

}  // namespace test_support
