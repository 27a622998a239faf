// The export end to end: the file it writes for a company with the parts
// and filters chosen, the count on screen, Esc in its fields, names it
// refuses, and that it changes none of the company's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "convert/convert_run.h"
#include "records/packed_date.h"
#include "support/company_fixture.h"
#include "support/program_run.h"

namespace {

using convert_tests::convert_line;
using convert_tests::DataDir;
using convert_tests::export_keys;
using convert_tests::ExportKeys;
using convert_tests::file_lines;
using convert_tests::run_convert;
using test_support::CompanyFixture;
using test_support::parse_snapshots;

// Accounts 4, 40, 41, 4000, 14, 1000; eight entries, the last of 31
// December 2021 and entries 3 and 8 of 150.50.
CompanyFixture export_company() {
  CompanyFixture company;
  // Accounts are added out of numeric order, so the M lines showing 4, 40, 41, 4000, 14, 1000
  // prove that the export keeps file order and does not sort.
  for (int number : {4, 40, 41, 4000, 14, 1000}) company.add_account(number, "Account " + std::to_string(number));
  const double amounts[] = {10, 20, 150.5, 40, 50, 60, 70, 150.5};
  for (int i = 0; i < 8; ++i) {
    // Even i puts 1000 first and 4000 second, and odd i the reverse, dated 1 to 8 December. Entry
    // 4 (i = 3) therefore has 4000 first and document 103, which the case "account 4000 on either
    // side, document 103" relies on.
    auto& entry = company.add_entry(records::pack_date(i + 1, 12, 2021), i % 2 ? 4000 : 1000, i % 2 ? 1000 : 4000,
                                    amounts[i], "Entry " + std::to_string(i + 1));
    entry.document_number = 100 + i;
  }
  // Entry 8 is moved to 31 December before link_chains runs, so the day filter finds that entry
  // alone.
  company.entries[7].entry_date = records::pack_date(31, 12, 2021);
  company.link_chains();
  return company;
}

// Splits at every ';' and keeps empty fields, so "a;;b;" gives a, empty, b, empty. A line that
// ends in ';' therefore has an empty last field.
std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(';', start);
    fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

// Field n of every line of the kind, in order.
std::vector<std::string> column(const std::vector<std::string>& lines, char kind, std::size_t n) {
  std::vector<std::string> values;
  for (const std::string& line : lines)
    if (!line.empty() && line[0] == kind) values.push_back(fields_of(line).at(n));
  return values;
}

TEST(Export, WholeCompanyInOrderWithTheCountOnScreen) {
  const DataDir dir(export_company());
  const std::string before = convert_tests::company_bytes(dir.path());
  const auto result = run_convert(dir.path(), export_keys({}) + "<Screen> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  const auto lines = file_lines(dir.file("out.txt"));
  // One D line, then the six accounts, then the eight entries.
  ASSERT_EQ(lines.size(), 1u + 6u + 8u);
  EXPECT_EQ(lines[0], "D;0;Bookkeeping;Accounts department;Test Company Ltd;1 Main Street;Springfield;");
  EXPECT_EQ(column(lines, 'M', 1), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(column(lines, 'M', 2), (std::vector<std::string>{"4", "40", "41", "4000", "14", "1000"}));
  // Only the first 29 characters are compared: the position 1, the account number 4 and the fields
  // after them.
  EXPECT_EQ(lines[1].substr(0, 29), "M;1;4;0;00001800;00001800;0;0");
  EXPECT_EQ(lines[7], "G;1;01122021;1000;4000;100;0;0;2;2;10.00;10.00;10.00;0.00;0.00;Entry 1;0;0;0;0;0;0;0;0;0;0;0;0;0");
  EXPECT_EQ(column(lines, 'G', 1), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
  // company_bytes is taken before and after the run, so any byte the export wrote into a company
  // file shows here.
  EXPECT_EQ(convert_tests::company_bytes(dir.path()), before) << "the export changes no data file";

  const auto s = parse_snapshots(result.screens).back();
  // text takes the row and then columns, while attribute takes the column and then the row. Row 23
  // holds message 34 from column 2, and the count right-aligned in columns 91 to 95.
  EXPECT_EQ(s.text(23, 2, 1 + static_cast<int>(convert_line(34).size())), convert_line(34));
  EXPECT_EQ(s.text(23, 91, 95), "    8");
  // Only the low nibble is compared: 15 for the count against 14 for the message beside it.
  EXPECT_EQ(s.attribute(91, 23) & 0x0F, 15);
  EXPECT_EQ(s.attribute(2, 23) & 0x0F, 14);
}

TEST(Export, PartsAndFiltersChooseTheLines) {
  struct Case {
    const char* what;
    ExportKeys keys;
    std::vector<std::string> accounts;  // field 2 of the M lines
    std::vector<std::string> entries;   // field 1 of the G lines
    bool company_line;
  };
  auto keys = [](auto set) {
    ExportKeys k;
    set(k);
    return k;
  };
  const std::vector<std::string> all_entries = {"1", "2", "3", "4", "5", "6", "7", "8"};
  // Entries 3 and 8 share 150.50. A last entry of 99 past the eighth just stops at the end.
  // accounts "N" drops the M lines, but the D line stays unless company_lines is "n".
  const std::vector<Case> cases = {
      {"no company lines, no accounts", keys([](ExportKeys& k) { k.company_lines = "n"; k.accounts = "N"; }), {},
       all_entries, false},
      {"account prefix 4", keys([](ExportKeys& k) { k.prefix = "4"; }), {"4", "40", "41", "4000"}, all_entries, true},
      {"account prefix 41", keys([](ExportKeys& k) { k.prefix = "41"; }), {"41"}, all_entries, true},
      {"the day 31 December 2021", keys([](ExportKeys& k) { k.accounts = "N"; k.date = "31122021"; }), {}, {"8"}, true},
      {"amount 150.50", keys([](ExportKeys& k) { k.accounts = "N"; k.amount = "150.50"; }), {}, {"3", "8"}, true},
      {"entries 5 to 7", keys([](ExportKeys& k) { k.accounts = "N"; k.first = "5"; k.last = "7"; }), {},
       {"5", "6", "7"}, true},
      {"to beyond the end", keys([](ExportKeys& k) { k.accounts = "N"; k.first = "6"; k.last = "99"; }), {},
       {"6", "7", "8"}, true},
      {"account 4000 on either side, document 103",
       keys([](ExportKeys& k) { k.accounts = "N"; k.account = "4000"; k.document = "103"; }), {}, {"4"}, true},
      {"the whole text", keys([](ExportKeys& k) { k.accounts = "N"; k.text = "Entry 2"; }), {}, {"2"}, true},
      {"currency 1: none", keys([](ExportKeys& k) { k.accounts = "N"; k.currency = "1"; }), {}, {}, true},
      {"no journal", keys([](ExportKeys& k) { k.journal = "N"; }), {"4", "40", "41", "4000", "14", "1000"}, {},
       true},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh directory, so no out.txt from an earlier case can be read here.
    const DataDir dir(export_company());
    const auto result = run_convert(dir.path(), export_keys(c.keys) + "<Screen> \"0\"");
    ASSERT_EQ(result.exit_status, 0) << c.what;
    const auto lines = file_lines(dir.file("out.txt"));
    EXPECT_EQ(column(lines, 'M', 2), c.accounts) << c.what;
    EXPECT_EQ(column(lines, 'G', 1), c.entries) << c.what;
    EXPECT_EQ(!lines.empty() && lines[0][0] == 'D', c.company_line) << c.what;
    const auto s = parse_snapshots(result.screens).back();
    // The count is right-aligned in five columns: three entries give four spaces and then "3", and
    // none gives "    0".
    EXPECT_EQ(s.text(23, 91, 95), std::string(5 - std::to_string(c.entries.size()).size(), ' ') +
                                      std::to_string(c.entries.size()))
        << c.what;
  }
}

TEST(Export, EscInTheFieldsEndsIt) {
  // All three runs share this directory and its out.txt.
  const DataDir dir(export_company());
  // Esc in the file name: no file at all.
  ASSERT_EQ(run_convert(dir.path(), "\"2\" \"out.txt\" <Esc> \"0\"").exit_status, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.file("out.txt")));
  // Esc in the third filter: the file is made and stays empty.
  ASSERT_EQ(run_convert(dir.path(), "\"2\" \"out.txt\" <Enter> \"Y\" \"Y\" \"Y\" <Enter> <Enter> <Esc> \"0\"")
                .exit_status,
            0);
  ASSERT_TRUE(std::filesystem::exists(dir.file("out.txt")));
  EXPECT_EQ(test_support::read_file(dir.file("out.txt")), "");
  // Esc in the account prefix: the company line written so far stays.
  ExportKeys k;
  const std::string before_prefix = export_keys(k);
  // Cuts the default keys before their final <Enter>, so Esc lands in the last field, the account
  // prefix, instead of confirming it.
  const std::string keys = before_prefix.substr(0, before_prefix.rfind("<Enter>")) + "<Esc> \"0\"";
  ASSERT_EQ(run_convert(dir.path(), keys).exit_status, 0);
  const auto lines = file_lines(dir.file("out.txt"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 4), "D;0;");
}

TEST(Export, NamesItCannotOrMustNotWrite) {
  const DataDir dir(export_company());
  const std::string before = convert_tests::company_bytes(dir.path());
  struct Case {
    const char* name;
    int message_line;
  };
  // Names of the company's own files are refused in either case with message 67. Drive B: and a
  // directory that does not exist get message 44.
  for (const Case& c : {Case{"masdat.001", 67}, Case{"VOSKNA.001", 67}, Case{"DITTA.001", 67},
                        Case{"B:OUT.TXT", 44}, Case{"nodir/x.txt", 44}}) {
    const auto result = run_convert(dir.path(), "\"2\" \"" + std::string(c.name) + "\" <Enter> \"0\"");
    EXPECT_EQ(result.exit_status, 0) << c.name;
    const auto shots = parse_snapshots(result.screens);
    const std::string message = convert_line(c.message_line);
    ASSERT_GE(shots.size(), 1u);
    // The refusal is read on the first snapshot, on row 25 from column 41.
    EXPECT_EQ(shots[0].text(25, 41, 40 + static_cast<int>(message.size())), message) << c.name;
  }
  // Checked once after all five names: no refused name touched a company file.
  EXPECT_EQ(convert_tests::company_bytes(dir.path()), before);
}

TEST(Export, AFileThatCannotBeWrittenWholeIsReported) {
  // /dev/full opens for writing but fails every write for lack of space, so the export cannot
  // finish its file.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  const DataDir dir(export_company());
  ExportKeys k;
  k.file = "/dev/full";
  const auto result = run_convert(dir.path(), export_keys(k) + "\"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const std::string message = convert_line(64);
  bool shown = false;
  for (const auto& s : parse_snapshots(result.screens))
    shown |= s.reason == "pause" && s.text(25, 41, 40 + static_cast<int>(message.size())) == message;
  EXPECT_TRUE(shown);
}

TEST(Export, ToAnotherDrive) {
  const DataDir dir(export_company());
  test_support::TempDir floppy;
  test_support::ProgramRun run;
  run.program = "convert";
  run.arguments = {"C:", "001", "ENG"};
  run.directory = dir.path();
  ExportKeys k;
  k.file = "A:OUT.TXT";
  k.accounts = "N";
  run.keys = export_keys(k) + "\"0\"";
  // The variable points drive A at the temporary directory, so OUT.TXT must land there. It holds
  // nine lines: the D line and the eight G lines, since accounts are off.
  run.environment["TAVIRO_DRIVE_A"] = floppy.path();
  ASSERT_EQ(test_support::run_program(run).exit_status, 0);
  EXPECT_EQ(file_lines(floppy.file("OUT.TXT")).size(), 9u);
  // The drive letter is not kept as part of a plain file name in the data directory.
  EXPECT_FALSE(std::filesystem::exists(dir.file("A:OUT.TXT")));
}

// A header that promises records the file lacks marks a damaged file: it
// is reported at start-up, before an export could use the count, and no
// exchange file is written.
TEST(Export, RecordsTheHeadersPromiseButTheFilesLackAreReported) {
  struct Case {
    const char* what;
    std::optional<int> account_count, last_index;
    int line;
  };
  // Nine accounts against the six held, and a last index of 10 against the eight entries.
  // std::nullopt leaves that header field to the fixture.
  const std::vector<Case> cases = {
      {"three accounts more than the file holds", 9, std::nullopt, 69},
      {"two entries more than the file holds", std::nullopt, 10, 70},
  };
  for (const Case& c : cases) {
    CompanyFixture company = export_company();
    company.account_count = c.account_count;
    company.last_index = c.last_index;
    const DataDir dir(company);
    const auto result = run_convert(dir.path(), export_keys({}) + "\"0\"");
    // The run ends with status 255, and out.txt must not exist.
    EXPECT_EQ(result.exit_status, 255) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.txt"))) << c.what;
    const auto shots = parse_snapshots(result.screens);
    const std::string message = convert_line(c.line);
    bool shown = false;
    for (const auto& s : shots) shown |= s.text(25, 41, 40 + static_cast<int>(message.size())) == message;
    EXPECT_TRUE(shown) << c.what << ": " << message;
  }
}

}  // namespace

namespace {

// The export leaves its filters on row 20 and its count on row 23; the
// dialogs that come next ask on those rows (the exchange file's name on
// row 20, the widening's password on row 23): nothing of the export stays
// beside their fields, nor elsewhere in the band where they ask.
TEST(Export, NoFilterOrCountStaysBesideTheNextDialogsPrompts) {
  const DataDir dir(export_company());
  ExportKeys k;
  k.account = "1000";
  k.text = "Rent";
  // The export is run and shown, then menu choice 7 opens the widening's password, 1 with "N" the
  // import's file name, and 2 the export's file name. Each is shown and then left with Esc.
  const auto result = run_convert(dir.path(), export_keys(k) + "<Screen> \"7\" <Screen> <Esc> \"1\" \"N\" <Screen> <Esc> "
                                              "\"2\" <Screen> <Esc> \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = test_support::screen_snapshots(result);
  ASSERT_EQ(shots.size(), 4u);
  // Confirms that the export did leave text on rows 20 and 23; without it, the blank checks below
  // would prove nothing.
  ASSERT_NE(shots[0].text(20, 2, 95), std::string(94, ' ')) << "the export's filters stand on row 20";
  ASSERT_NE(shots[0].text(23, 2, 95), std::string(94, ' ')) << "its count on row 23";
  struct Prompt {
    const char* what;
    int row, field_end;  // the field from column 2
  };
  const Prompt prompts[] = {{"the widening's password", 23, 32},
                            {"the import's file name", 20, 13},
                            {"the export's file name", 20, 13}};
  // Snapshot i + 1 goes with prompt i. Rows 20 to 23 must be blank up to column 95. On the
  // prompt's own row the field is skipped: field_end 13 gives a check from column 14, 82 columns
  // (96 - 14).
  for (int i = 0; i < 3; ++i) {
    const auto& shot = shots[static_cast<std::size_t>(i) + 1];
    for (int y = 20; y <= 23; ++y) {
      const int from = y == prompts[i].row ? prompts[i].field_end + 1 : 2;
      EXPECT_EQ(shot.text(y, from, 95), std::string(static_cast<std::size_t>(96 - from), ' '))
          << prompts[i].what << ", row " << y;
    }
  }
}

}  // namespace
