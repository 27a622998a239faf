// The closing run: the new company written from the current one, with the
// balances carried forward, the opening entries and the result entry.
#pragma once
#include <cstdint>
#include <string>

#include "app/program_end.h"
#include "closing/balance_forward.h"
#include "records/packed_date.h"

namespace darvik {

// What the closing dialog settled.
struct ClosingChoice {
  char drive = 'C';             // the target drive letter
  std::string number;           // the new company's three-digit number
  records::PackedDate closing_date = 0;
  std::int32_t result_account = 0;
  ResultSums sums;              // SD and SC of the closing year
};

// The text order of the index: a Shell sort of cells 1 to n by the decimal
// texts of their numbers; returns the number of exchanges.
int sort_account_index_by_text();

// Writes the new company and reloads the current one. A temporary copy
// that cannot be made leaves the closing with nothing written; a file of
// the new company that cannot be written ends the program (exit code 0)
// after its working files and the temporary copy have been removed; the
// end is returned for the main loop.
app::ProgramEnd run_closing(const ClosingChoice& choice);

}  // namespace darvik
