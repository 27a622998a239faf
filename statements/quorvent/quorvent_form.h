// The balance-sheet program's form of the statement module: its dialogs,
// rows, message lines and printed widths.
#pragma once

#include "statements/shared/statement_form.h"

namespace statements {

const StatementForm& quorvent_statement_form();

}  // namespace statements
