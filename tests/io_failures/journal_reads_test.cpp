// The journal program's lists with each read failing: the printed journal
// list, and the lists that only show on the screen (the journal list, the
// browser).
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

ReadPath journal_report(const std::string& script) {
  ReadPath path;
  path.name = "vosk " + script;
  path.program = "vosk";
  path.prepare = write_generated_company;
  path.keys = report_script(script) + " \"0\"";
  return path;
}

TEST(ReportReadFailures, JournalList) { check_read_path(journal_report("journal_list")); }

TEST(ReportReadFailures, JournalListDetailed) { check_read_path(journal_report("journal_list_detailed")); }

// The journal program's printouts with their writes and close failing:
// the journal list, and the function-key texts (item 12, "P"rint).
TEST(PrintoutWriteFailures, JournalList) {
  check_output_write_failures(journal_report("journal_list"), test_support::shipped_text_line("VOSK.ENG", 217));
}

// The journal list stopped by a read failure, its incomplete line not
// written: that is said after the read failure.
TEST(PrintoutWriteFailures, JournalListStoppedByAReadFailure) {
  check_incomplete_line_failures(journal_report("journal_list"), test_support::shipped_text_line("VOSK.ENG", 214),
                                 test_support::shipped_text_line("VOSK.ENG", 217));
}

TEST(PrintoutWriteFailures, FunctionKeyTexts) {
  ReadPath path = journal_report("journal_list");
  path.name = "vosk function-key texts";
  path.keys = "\"U\" \"p\" \"y\" \"0\"";
  check_output_write_failures(path, test_support::shipped_text_line("VOSK.ENG", 217));
}

// The same printouts when the printer cannot be opened.
TEST(PrinterOpenFailures, JournalListAndFunctionKeyTexts) {
  const std::string message = test_support::shipped_text_line("VOSK.ENG", 70);
  check_printer_open_failure(journal_report("journal_list"), message);
  ReadPath keys = journal_report("journal_list");
  keys.name = "vosk function-key texts";
  keys.keys = "\"U\" \"p\" \"y\" \"0\"";
  check_printer_open_failure(keys, message);
}

// A list of the journal program on the screen, on the generated company
// unless another is laid out.
Screens check_screen_list(const std::string& name, const std::string& keys,
                          std::function<std::map<std::string, std::string>(const std::string&)> prepare =
                              write_generated_company) {
  ReadPath path;
  path.name = name;
  path.program = "vosk";
  path.prepare = std::move(prepare);
  path.keys = keys;
  return check_screen_read_path(path);
}

TEST(ScreenReadFailures, JournalListOnTheScreen) {
  // The entries debited to the busy account 1000 with document number
  // 142: the list reads the whole journal for the account's sum, which
  // the summary shows under the one entry it lists.
  const Screens clean = check_screen_list(
      "vosk journal list on the screen",
      "\"4\" \"N\" <Enter> <Enter> \"1000\" <Enter> <Enter> \"142\" <Enter> <Enter> <Enter> <Enter> "
      "<Enter> <Enter> <Enter> <Enter> <Enter> <Screen> \"0\"");
  ASSERT_EQ(clean.size(), 1u);
  EXPECT_NE(clean[0][4].find("Entry 142"), std::string::npos);
  EXPECT_NE(clean[0][20].find("7'861'433.76"), std::string::npos) << "the debit sum of account 1000";
}

TEST(ScreenReadFailures, Browser) {
  // The twelve entries up to 150, then a page back and a page forward.
  const Screens clean =
      check_screen_list("vosk browser", "\"2\" \"150\" <Enter> <Screen> <PgUp> <Screen> <PgDn> <Screen> <Esc> \"0\"");
  ASSERT_EQ(clean.size(), 3u);
  for (const auto& [screen, first] : {std::pair{0, 139}, std::pair{1, 127}, std::pair{2, 139}})
    for (int row = 0; row < 12; ++row)
      EXPECT_NE(clean[static_cast<std::size_t>(screen)][static_cast<std::size_t>(4 + row)].find(
                    "Entry " + std::to_string(first + row) + " "),
                std::string::npos)
          << screen << " " << row;
}

TEST(ScreenReadFailures, AccountSearch) {
  // The whole chart from the debit account's field: the first fourteen
  // accounts, then a page further.
  const Screens clean = check_screen_list(
      "vosk account search",
      "\"1\" \"3\" <Enter> \"2\" <Enter> \"2024\" <Enter> <Down> <Enter> <Enter> <Screen> <PgDn> <Screen> "
      "<Esc> <Esc> \"0\"");
  ASSERT_EQ(clean.size(), 2u);
  EXPECT_NE(clean[0][5].find("1000 "), std::string::npos) << "the first account";
}

TEST(ScreenReadFailures, OpenItems) {
  // Crediting the customer lists its open items; the cursor goes up one.
  const Screens clean = check_screen_list(
      "vosk open items",
      "\"1\" \"3\" <Enter> \"2\" <Enter> \"2024\" <Enter> \"1100\" <Enter> \"1300\" <Enter> <Screen> <Up> "
      "<Screen> <Esc> <Esc> \"0\"",
      company_path("vosk open items", "vosk", "").prepare);
  ASSERT_EQ(clean.size(), 2u);
  EXPECT_NE(clean[0][4].find("Invoice 17"), std::string::npos);
  EXPECT_NE(clean[0][5].find("Part payment 17"), std::string::npos);
}

}  // namespace
}  // namespace io_failures
