// The state of the running maintenance program: its data files with their
// headers, kept open from start-up to item 0, the next free entry number
// and the account number as last typed. The account index is
// app::account_index (slot j = record j).
#pragma once
#include <array>

#include "app/company_change.h"
#include "app/startup.h"

namespace fespo {

// Places of an account number as typed ("#######"): every number the
// account form can create.
constexpr int kTypedAccountPlaces = 7;

struct FespoProgram {
  app::ProgramFiles files;
  // The change of the company's files an operation runs as (rebuild_change.h),
  // while it runs; the rebuild decides it once its last write but the
  // clearing of the journal's mark is on the disk.
  app::CompanyChange* running_change = nullptr;
  int next_entry_number = 1;  // last_index + 1; the rebuild sets it
  // The account number last typed, as decimal text.
  std::array<char, kTypedAccountPlaces + 1> typed_account_text{};
};

FespoProgram& program();

// The index slot (1 to account_slot_count - 1) of the account whose number
// is the decimal value of typed_account_text, or -1.
int find_account_by_typed_number();

// The entry point: start-up, then the menu until item 0; the program's
// exit status.
[[nodiscard]] int rebuild_main(int argc, char** argv);

}  // namespace fespo
