// The rebuild done the plain way, one record at a time on the files, as a
// yardstick for the program's rebuild, which works in memory and must leave
// exactly the same bytes: every entry checked first (nothing is changed
// when one fails), then the accounts cleared, the journal compacted, every
// kept entry posted again in file order with its links, and last the
// journal header's last_index and archive state.
#pragma once
#include <string>

namespace rebuild_tests {

enum class ReferenceResult { rebuilt, entry_fault, read_failure };

// Rebuilds company `number` in directory; the account index is built from
// the accounts file as the program builds it at start.
ReferenceResult reference_rebuild(const std::string& directory, const std::string& number = "001");

}  // namespace rebuild_tests
