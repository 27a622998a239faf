// The boxes of the rebuild: the stop box for an entry that keeps the
// rebuild from running, and the warning box for an entry whose currency
// amounts look wrong.
#pragma once
#include <string>

#include "records/journal_record.h"
#include "ui/saved_area.h"

namespace fespo {

// One stop box: the status row and the title show message line title_line;
// inside, message line first_line, the middle text at (middle_x, 12), the
// entry number after message line 29, and message line last_line. Waits
// for a key, then puts the screen back.
void show_stop_box(int title_line, int first_line, const std::string& middle, int middle_x, int entry_number,
                   int last_line);

// The warning box for a suspect entry: its amount and both side amounts
// with their currency codes and the entry's number. Waits for a key, then
// puts the screen back. The box stands one row above the rebuild's
// progress bar: what lay under the bar (`under_progress`) is put back
// before the box is drawn, so that no piece of the bar's frame or shadow
// shows around it; the bar returns with the screen afterwards.
void show_currency_warning(const records::JournalRecord& entry, int entry_number, const ui::SavedArea& under_progress);

}  // namespace fespo
