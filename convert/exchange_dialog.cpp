#include "convert/exchange_dialog.h"

#include <stdio_ext.h>

#include "console/file_streams.h"
#include "convert/convert_screen.h"
#include "convert/convert_lines.h"
#include "ui/globals.h"
#include "ui/keys.h"

namespace convert {

namespace {

constexpr const char* kFileNameMask = "<<<<<<<<<<<<";

}  // namespace

ExchangeFile open_exchange_file(const char* mode) {
  clear_convert_dialog_band();
  convert_status_line(line::file_name);
  // Esc leaves the dialog before any file is read or made.
  if (edit_empty_field(ui::EditStart::recall_on_enter, 2, 20, kFileNameMask) == ui::key::esc) return nullptr;
  const auto path = exchange_file_path(ui::edit_buffer);
  // The company's files are open for the run: never read nor emptied as
  // an exchange file.
  if (path && is_company_data_file(*path)) {
    show_convert_message(line::company_data_file);
    return nullptr;
  }
  if (!path) {
    show_convert_message(line::cannot_open_file);
    return nullptr;
  }
  std::FILE* opened = nullptr;
  if (console::IoResult result = console::open_file(*path, mode, opened); !result) {
    show_convert_failure(line::cannot_open_file, result);
    return nullptr;
  }
  ExchangeFile file(opened);
  // The file is read or written a line at a time by this program alone:
  // the stream is not locked for each piece.
  ::__fsetlocking(file.get(), FSETLOCKING_BYCALLER);
  return file;
}

}  // namespace convert
