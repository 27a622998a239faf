// The chart-of-accounts program's write paths with failing file calls.
#include <gtest/gtest.h>

#include "io_failures/failure_runs.h"
#include "io_failures/standard_company.h"

namespace io_failures {
namespace {

WritePath voridi_path(const std::string& name, const std::string& keys, std::function<bool(const RunView&)> done) {
  WritePath path = company_path(name, "voridi", keys);
  path.reported_done = std::move(done);
  return path;
}

// The count of exchanges that ends a sort, on row 23 from column 40.
bool sort_finished(const RunView& run) {
  for (const auto& shot : run.shots)
    if (shot.text(23, 40, 96).find_first_not_of(' ') != std::string::npos) return true;
  return false;
}

// Item 11's entries by their hotkeys, behind the operations password.
std::string utility(const std::string& hotkey, const std::string& keys) {
  return "\"U\" \"" + hotkey + "\" \"Secret\" <Enter> " + keys + " \"0\"";
}

// Item 1 with an account typed up to its VAT-code field, Down: the VAT
// rates; keys in the editor, then the form and the program left.
std::string in_vat_editor(const std::string& keys) {
  return "\"1\" \"4200\" <Enter> <Right> \"Sales abroad\" <Enter> <Right> <Right> <Down> " + keys +
         " <Esc> <Esc> \"0\"";
}

TEST(AccountsFailingDisk, Append) {
  check_write_path(voridi_path("voridi append",
                               "\"1\" \"4300\" <Enter> \"5\" <Enter> \"Postage\" <Enter> \"7\" <Enter> \"8\" <Enter> "
                               "\"1\" <Enter> \"4000\" <Enter> \"0\" <Enter> <Esc> \"0\"",
                               {}));
}

TEST(AccountsFailingDisk, Edit) {
  check_write_path(voridi_path("voridi edit",
                               "\"3\" \"3200\" <Enter> <Ins> \"Sales at home\" <Enter> \"11\" <Enter> \"12\" <Enter> "
                               "\"1\" <Enter> \"1000\" <Enter> <Esc> \"0\"",
                               {}));
}

TEST(AccountsFailingDisk, Delete) {
  check_write_path(voridi_path("voridi delete", "\"3\" \"4100\" <Enter> <Del> <Esc> \"0\"", {}));
}

TEST(AccountsFailingDisk, SortByNumber) {
  check_write_path(voridi_path("voridi sort by number", "\"7\" \"n\" <Screen> \"0\"", sort_finished));
}

TEST(AccountsFailingDisk, SortByNumberAsText) {
  check_write_path(voridi_path("voridi sort by number as text", "\"7\" \"t\" <Screen> \"0\"", sort_finished));
}

TEST(AccountsFailingDisk, SortByName) {
  check_write_path(voridi_path("voridi sort by name", "\"7\" \"m\" <Screen> \"0\"", sort_finished));
}

TEST(AccountsFailingDisk, Zeroing) {
  check_write_path(voridi_path("voridi zeroing", utility("z", ""), {}));
}

TEST(AccountsFailingDisk, SetCount) {
  check_write_path(voridi_path("voridi set count", utility("s", "\"12\" <Enter>"), {}));
}

TEST(AccountsFailingDisk, VatRates) {
  check_write_path(voridi_path("voridi VAT rates",
                               in_vat_editor("<Down> <Down> <Enter> \"8.1\" <Enter> <Ctrl-X> \"Reduced\" <Enter> <Esc>"),
                               {}));
}

TEST(AccountsFailingDisk, Currencies) {
  check_write_path(voridi_path("voridi currencies",
                               "\"1\" \"4200\" <Enter> <Right> \"Sales abroad\" <Enter> <Right> <Right> <Right> <Down> "
                               "<Down> <Enter> \"CHF\" <Enter> <Ctrl-X> \"1.05\" <Enter> <Esc> \"2\" <Enter> <Esc> \"0\"",
                               {}));
}

}  // namespace
}  // namespace io_failures
