// The one dialog the import and the export share: the name of the exchange
// file, and opening it.
#pragma once

#include "convert/exchange_file.h"

namespace convert {

// Prompt 42 and the file name at (2, 20), then the file opened with the
// mode. Nothing (the file not open) when the name ended with Esc, names
// one of the company's own files, or cannot be opened; the last two are
// reported with their message.
[[nodiscard]] ExchangeFile open_exchange_file(const char* mode);

}  // namespace convert
