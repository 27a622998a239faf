// The lists of accounts with each read failing in turn: the chart of
// accounts' list printed and on the screen, and the closing's list of
// result accounts with the year's result it works out. A list must never
// show or print part of the chart in silence: the output is the one of the
// run without a failure, or a message came after the failure (and a
// printout ends with the incomplete line).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "io_failures/failure_runs.h"
#include "io_failures/read_runs.h"
#include "io_failures/standard_company.h"
#include "support/shipped_texts.h"

namespace io_failures {
namespace {

std::map<std::string, std::string> standard_company_for(const std::string& directory, const char* text_file) {
  write_standard_company(directory);
  install_text(directory, text_file);
  return {};
}

ReadPath path_of(const std::string& name, const std::string& program, const std::string& keys,
                 std::function<std::map<std::string, std::string>(const std::string&)> prepare) {
  ReadPath path;
  path.name = name;
  path.program = program;
  path.prepare = std::move(prepare);
  path.keys = keys;
  return path;
}

// Items 4 and 5 of the chart of accounts with every row and the totals.
const std::string kListKeys = "\"Y\" \"Y\" \"Y\" <Enter> <Enter> ";

TEST(ListReadFailures, ChartOfAccountsPrinted) {
  check_read_path(path_of("voridi account list printed", "voridi", "\"5\" " + kListKeys + "\"0\"",
                          write_generated_company));
}

TEST(PrintoutWriteFailures, ChartOfAccounts) {
  check_output_write_failures(path_of("voridi account list printed", "voridi", "\"5\" " + kListKeys + "\"0\"",
                                      write_generated_company),
                              test_support::shipped_text_line("VORIDI.ENG", 149));
}

TEST(PrinterOpenFailures, ChartOfAccounts) {
  check_printer_open_failure(path_of("voridi account list printed", "voridi", "\"5\" " + kListKeys + "\"0\"",
                                     write_generated_company),
                             test_support::shipped_text_line("VORIDI.ENG", 59));
}

TEST(ListReadFailures, ChartOfAccountsOnTheScreen) {
  check_screen_read_path(path_of("voridi account list on the screen", "voridi",
                             "\"4\" " + kListKeys + "<Screen> \"0\"", [](const std::string& directory) {
                               return standard_company_for(directory, "VORIDI.ENG");
                             }));
}

// The closing dialog up to its list of result accounts, walked through,
// and left in the account field: the result is worked out from the
// balance-sheet accounts and the list shows their rows.
TEST(ListReadFailures, ClosingResultAndResultAccountList) {
  const std::string dialog = "\"1\" \"C\" <Enter> \"002\" <Enter> \"31\" <Enter> \"12\" <Enter> \"2024\" <Enter> ";
  check_screen_read_path(path_of("darvik result account list", "darvik",
                             dialog + "<Screen> <Down> <PgDn> <Screen> <End> <Up> <Home> <Screen> <Esc> <Esc> \"0\"",
                             write_generated_company));
}

}  // namespace
}  // namespace io_failures
