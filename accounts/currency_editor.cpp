#include "accounts/table_editors.h"
#include "console/console.h"

namespace voridi {

// The currency table editor is not there yet: the bell rings, nothing changes.
int edit_currency_table() {
  console::ring_bell();
  return 0;
}

}  // namespace voridi
