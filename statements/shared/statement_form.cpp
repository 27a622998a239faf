/*
 * Gives the running program's form through the module state's pointer.
 */
#include "statements/shared/statement_form.h"

#include "statements/shared/statement_state.h"

namespace statements {

const StatementForm& statement_form() { return *state.form; }

}  // namespace statements
