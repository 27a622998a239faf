#include "statements/shared/statement_state.h"

namespace statements {

StatementState state;

void close_statement_files() {
  // The program ends after this whatever the close says: the files are
  // only read, but for the period figures, which every period run
  // computes anew, and the broken-chain mark, which the rebuild clears.
  static_cast<void>(state.files.accounts.close());
  static_cast<void>(state.files.journal.close());
  static_cast<void>(state.files.company.close());
}

}  // namespace statements
