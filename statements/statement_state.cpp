/*
 * Defines the one StatementState object the statement printing and row code share.
 */
#include "statements/statement_state.h"

namespace statements {

StatementState state;

}  // namespace statements
