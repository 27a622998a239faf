// The class names and the debit, credit and previous-year sums per account
// class and per report section, gathered from the accounts file at start
// and again after a class detail pass that was left before its end.
#pragma once

#include "app/account_sorts.h"
#include "console/io_result.h"
#include "records/account_record.h"
#include "trialbalance/tresk_lines.h"

namespace tresk {

// Adds one account record: a class header names its class; a posting
// account adds its totals to its class and to the class's section; group
// headers add nothing.
void add_to_class_sums(const records::AccountRecord& account);

// Sets every class and section sum to 0 and sums records 1 to
// account_slot_count - 1 again; stops at the first that cannot be read and
// returns its failure (the sums are then not whole).
console::IoResult sum_classes_from_file();

// Sorts the accounts file in number-text order unless its header says it
// is sorted that way already. False when the file is not in that order
// (the header could not be read, or the sort refused or stopped; each is
// said).
[[nodiscard]] bool sort_accounts_when_unsorted();

// How the program shows that sort (app/account_sorts.h): the body area
// cleared and a box with a blinking text instead of the progress bar, the
// exchanges in the program's own place.
inline constexpr app::NumberSortVariant kNumberSort{.progress_bar = false,
                                                    .title_line = line::sort_title,
                                                    .caption_line = line::please_wait,
                                                    .create_failure_line = line::sort_copy_not_created,
                                                    .delete_failure_line = line::sort_copy_not_deleted,
                                                    .copy_found_line = line::sort_copy_found,
                                                    .write_failure_line = line::sort_put_back,
                                                    .stopped_line = line::sort_stopped,
                                                    .put_back_failure_line = line::sort_not_put_back,
                                                    .exchanges_line = line::number_prefix_prompt,
                                                    .exchanges_line_by_order = false,
                                                    .exchanges_format = "%30s %4d",
                                                    .exchanges_x = 45};

}  // namespace tresk
