/*
 * Holds the program's one state object, plus accessors into the library's account index.
 */
#include "accounts/voridi_state.h"

namespace voridi {

VoridiState voridi;

records::AccountIndex& index() { return app::account_index; }

int& slot_count() { return app::account_index.account_slot_count; }

}  // namespace voridi
