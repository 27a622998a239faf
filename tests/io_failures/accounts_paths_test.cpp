// The chart-of-accounts program's write paths with failing file calls.
#include <gtest/gtest.h>

#include "io_failures/failure_runs.h"
#include "io_failures/write_paths.h"

namespace io_failures {
namespace {

// Item 1 with an account typed up to its VAT-code field, Down: the VAT
// rates; keys in the editor, then the form and the program left.
std::string in_vat_editor(const std::string& keys) {
  // Right moves past the name to the VAT-code field, where Down opens the rates editor that the
  // given keys act on.
  return "\"1\" \"4200\" <Enter> <Right> \"Sales abroad\" <Enter> <Right> <Right> <Down> " + keys +
         " <Esc> <Esc> \"0\"";
}

// The append and delete paths come ready-made from the write_paths helpers.
TEST(AccountsFailingDisk, Append) { check_write_path(chart_append_path()); }

TEST(AccountsFailingDisk, Edit) {
  // Item 3 chooses account 3200 and then types values into the fields after its name. Esc ends the
  // form before item 0 leaves.
  check_write_path(voridi_path("voridi edit",
                               "\"3\" \"3200\" <Enter> <Ins> \"Sales at home\" <Enter> \"11\" <Enter> \"12\" <Enter> "
                               "\"1\" <Enter> \"1000\" <Enter> <Esc> \"0\"",
                               {}));
}

TEST(AccountsFailingDisk, Delete) { check_write_path(chart_delete_path()); }

// The letter passed to chart_sort_path picks the sort: "n" by number, "t" by number as text, "m"
// by name.
TEST(AccountsFailingDisk, SortByNumber) { check_write_path(chart_sort_path("voridi sort by number", "n")); }

TEST(AccountsFailingDisk, SortByNumberAsText) {
  check_write_path(chart_sort_path("voridi sort by number as text", "t"));
}

TEST(AccountsFailingDisk, SortByName) { check_write_path(chart_sort_path("voridi sort by name", "m")); }

TEST(AccountsFailingDisk, Zeroing) { check_write_path(chart_zeroing_path()); }

TEST(AccountsFailingDisk, SetCount) {
  // Utility "s" takes 12 as the new count.
  check_write_path(voridi_path("voridi set count", chart_utility("s", "\"12\" <Enter>"), {}));
}

TEST(AccountsFailingDisk, VatRates) {
  // The third rate row gets 8.1, and after Ctrl-X it is named "Reduced".
  check_write_path(voridi_path("voridi VAT rates",
                               in_vat_editor("<Down> <Down> <Enter> \"8.1\" <Enter> <Ctrl-X> \"Reduced\" <Enter> <Esc>"),
                               {}));
}

TEST(AccountsFailingDisk, Currencies) {
  // One more Right than in_vat_editor reaches the field after the VAT code. There CHF is entered
  // with 1.05, and "2" is typed after the first Esc.
  check_write_path(voridi_path("voridi currencies",
                               "\"1\" \"4200\" <Enter> <Right> \"Sales abroad\" <Enter> <Right> <Right> <Right> <Down> "
                               "<Down> <Enter> \"CHF\" <Enter> <Ctrl-X> \"1.05\" <Enter> <Esc> \"2\" <Enter> <Esc> \"0\"",
                               {}));
}

}  // namespace
}  // namespace io_failures
