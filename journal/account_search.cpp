#include "console/console.h"
#include "journal/form_links.h"

namespace journal {

// No search list yet: the bell rings and nothing is chosen.
int pick_account() {
  console::ring_bell();
  return 0;
}

}  // namespace journal
