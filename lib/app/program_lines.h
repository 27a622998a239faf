// The lines of each program's text file that the library itself shows
// (the start-up frame, the unfinished change, the reports the programs
// share), named once: the program profiles take them from here, and a
// program's own lines header names the rest of its lines, those after the
// shared block by their distance from it.
//
// Each text file holds the shared block (app/shared_lines.h) at
// shared_block; the lines after it are named from after_shared_block, so
// that a line added to the block (a new kind of change) moves them with it
// and no number here changes.
#pragma once

#include "app/shared_lines.h"

namespace app::line {

namespace taviro {
constexpr int written_not_on_disk = 197;
constexpr int shared_block = 198;
constexpr int after_shared_block = shared_block + kSharedBlockLines;
constexpr int untrusted_change = after_shared_block + 7;
}  // namespace taviro

namespace vosk {
constexpr int archive_title = 14;
constexpr int archive_text = 52;
constexpr int accounts_missing = 64;
constexpr int journal_missing = 65;
constexpr int journal_header = 66;
constexpr int printer_open_failed = 70;
constexpr int vat_table_missing = 144;
constexpr int accounts_damaged = 212;
constexpr int journal_damaged = 213;
constexpr int read_failed = 214;
constexpr int incomplete = 215;
constexpr int printout_failed = 217;
constexpr int written_not_on_disk = 218;
constexpr int shared_block = 219;
constexpr int after_shared_block = shared_block + kSharedBlockLines;
constexpr int untrusted_change = after_shared_block;
constexpr int company_unreadable = after_shared_block + 1;
constexpr int chart_too_large = after_shared_block + 2;
}  // namespace vosk

namespace voridi {
constexpr int printer_open_failed = 59;
// The sorts of the chart (app/account_sorts.h).
constexpr int sort_title = 60;  // also the status prompt
constexpr int sort_caption = 61;
constexpr int sort_copy_not_created = 62;
constexpr int sort_copy_not_deleted = 63;
constexpr int sort_exchanges = 70;
constexpr int sort_put_back = 145;
constexpr int sort_stopped = 146;  // also the name sort's failure
constexpr int sort_copy_found = 150;
constexpr int sort_not_put_back = 151;
constexpr int vat_table_missing = 134;
constexpr int read_failed = 147;
constexpr int incomplete = 148;
constexpr int printout_failed = 149;
constexpr int written_not_on_disk = 152;
constexpr int shared_block = 153;
constexpr int after_shared_block = shared_block + kSharedBlockLines;
constexpr int untrusted_change = after_shared_block;
constexpr int company_unreadable = after_shared_block + 1;
constexpr int chart_too_large = after_shared_block + 2;
}  // namespace voridi

namespace dazezid {
constexpr int shared_block = 141;
constexpr int after_shared_block = shared_block + kSharedBlockLines;
constexpr int untrusted_change = after_shared_block;
constexpr int company_unreadable = after_shared_block + 1;
}  // namespace dazezid

namespace quorvent {
constexpr int archive_title = 14;
constexpr int archive_text = 52;
constexpr int accounts_missing = 64;
constexpr int journal_missing = 65;
constexpr int journal_header = 66;
constexpr int printer_open_failed = 70;
constexpr int vat_table_missing = 144;
constexpr int accounts_damaged = 201;
constexpr int journal_damaged = 202;
constexpr int read_failed = 203;
constexpr int incomplete = 204;
constexpr int printout_failed = 205;
constexpr int shared_block = 206;
constexpr int after_shared_block = shared_block + kSharedBlockLines;
constexpr int untrusted_change = after_shared_block;
constexpr int company_unreadable = after_shared_block + 1;
constexpr int chart_too_large = after_shared_block + 2;
}  // namespace quorvent

namespace conti {
constexpr int archive_title = 15;
constexpr int archive_text = 38;
constexpr int accounts_missing = 51;
constexpr int journal_missing = 52;
constexpr int journal_header = 53;
constexpr int printer_open_failed = 55;
constexpr int accounts_damaged = 69;
constexpr int journal_damaged = 70;
constexpr int read_failed = 71;
constexpr int incomplete = 72;
constexpr int printout_failed = 73;
constexpr int shared_block = 74;
constexpr int after_shared_block = shared_block + kSharedBlockLines;
constexpr int untrusted_change = after_shared_block;
constexpr int company_unreadable = after_shared_block + 1;
constexpr int chart_too_large = after_shared_block + 2;
}  // namespace conti

namespace tresk {
constexpr int sort_exchanges = 40;  // "Account number prefix:"
constexpr int accounts_missing = 53;
constexpr int printer_open_failed = 54;
// The number sort before its reports (app/account_sorts.h).
constexpr int sort_title = 56;
constexpr int sort_caption = 57;
constexpr int sort_copy_not_created = 58;
constexpr int accounts_damaged = 85;
constexpr int sort_put_back = 86;
constexpr int read_failed = 87;
constexpr int incomplete = 88;
constexpr int printout_failed = 89;
constexpr int sort_copy_found = 90;
constexpr int sort_not_put_back = 91;
constexpr int shared_block = 92;
constexpr int after_shared_block = shared_block + kSharedBlockLines;
constexpr int sort_stopped = after_shared_block;               // "Sort stopped: file error"
constexpr int sort_copy_not_deleted = after_shared_block + 1;  // "Temporary file not deleted"
constexpr int untrusted_change = after_shared_block + 2;
constexpr int company_unreadable = after_shared_block + 3;
constexpr int chart_too_large = after_shared_block + 4;
// "Written, not yet safe on disk", without the other programs' colon: the
// program reads no line longer than 29 characters.
constexpr int written_not_on_disk = after_shared_block + 5;
}  // namespace tresk

namespace lumbra {
constexpr int archive_title = 14;
constexpr int archive_text = 52;
constexpr int vat_table_missing = 31;
constexpr int accounts_missing = 32;
constexpr int journal_missing = 33;
constexpr int journal_header = 35;
constexpr int printer_open_failed = 40;
constexpr int accounts_damaged = 80;
constexpr int journal_damaged = 81;
constexpr int read_failed = 82;
constexpr int incomplete = 83;
constexpr int printout_failed = 84;
constexpr int shared_block = 85;
constexpr int after_shared_block = shared_block + kSharedBlockLines;
constexpr int untrusted_change = after_shared_block;
constexpr int company_unreadable = after_shared_block + 1;
constexpr int chart_too_large = after_shared_block + 2;
}  // namespace lumbra

namespace darvik {
constexpr int accounts_missing = 27;
constexpr int accounts_damaged = 76;
constexpr int shared_block = 81;
constexpr int after_shared_block = shared_block + kSharedBlockLines;
constexpr int read_failed = after_shared_block;
constexpr int untrusted_change = after_shared_block + 1;
constexpr int company_unreadable = after_shared_block + 2;
constexpr int chart_too_large = after_shared_block + 3;
constexpr int written_not_on_disk = after_shared_block + 4;
}  // namespace darvik

namespace fespo {
constexpr int accounts_missing = 47;
constexpr int journal_missing = 48;
constexpr int journal_header = 49;
constexpr int accounts_damaged = 77;
constexpr int journal_damaged = 78;
constexpr int written_not_on_disk = 79;
constexpr int shared_block = 80;
constexpr int after_shared_block = shared_block + kSharedBlockLines;
constexpr int read_failed = after_shared_block;
constexpr int untrusted_change = after_shared_block + 1;
constexpr int company_unreadable = after_shared_block + 2;
constexpr int chart_too_large = after_shared_block + 3;
}  // namespace fespo

namespace plomet {
constexpr int accounts_missing = 56;
constexpr int journal_missing = 57;
constexpr int journal_header = 58;
constexpr int printer_open_failed = 61;
constexpr int accounts_damaged = 69;
constexpr int journal_damaged = 70;
constexpr int read_failed = 71;
constexpr int incomplete = 72;
constexpr int printout_failed = 73;
constexpr int shared_block = 74;
constexpr int after_shared_block = shared_block + kSharedBlockLines;
constexpr int untrusted_change = after_shared_block + 2;
constexpr int company_unreadable = after_shared_block + 3;
constexpr int chart_too_large = after_shared_block + 4;
}  // namespace plomet

namespace convert {
constexpr int accounts_missing = 51;
constexpr int journal_missing = 52;
constexpr int journal_header = 53;
constexpr int archive_title = 54;
constexpr int archive_text = 55;
constexpr int accounts_damaged = 69;
constexpr int journal_damaged = 70;
constexpr int read_failed = 72;
constexpr int incomplete = 73;
constexpr int shared_block = 76;
constexpr int after_shared_block = shared_block + kSharedBlockLines;
constexpr int untrusted_change = after_shared_block;
constexpr int company_unreadable = after_shared_block + 1;
constexpr int chart_too_large = after_shared_block + 2;
constexpr int written_not_on_disk = after_shared_block + 3;
}  // namespace convert

}  // namespace app::line
