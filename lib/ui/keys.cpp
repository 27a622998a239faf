/*
 * Reads one key code from the console: a 0 byte means a scan code follows, which read_ext_key
 * reads and maps.
 */
#include "ui/keys.h"

#include "console/console.h"
#include "ui/help.h"

namespace ui {

int read_key() {
  const int byte = console::read_key_byte();
  if (byte != 0) return byte;
  return read_ext_key();
}

int read_ext_key() {
  const int scan = console::read_key_byte();
  if (scan == key::scan_del) return key::del;
  if (scan == key::scan_ctrl_end) {
    show_help("");
    return 0;
  }
  return scan * 256;
}

}  // namespace ui
