#include "console/console.h"
#include "journal/form_links.h"

namespace journal {

// The table editors are not there yet: the bell rings, nothing changes.
int edit_currency_table() {
  console::ring_bell();
  return 0;
}

int edit_vat_table() {
  console::ring_bell();
  return 0;
}

}  // namespace journal
