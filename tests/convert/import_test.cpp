// The import end to end: a company exported and imported back, appending
// and overwriting, the lines it skips, files it refuses whole (nothing
// changes then), a run stopped by a record it cannot write, and an import
// followed by the rebuild, after which the files hold together again.
#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "convert/convert_run.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/invariants.h"
#include "support/program_run.h"
#include "support/record_fields.h"

namespace {

using convert_tests::complete_line;
using convert_tests::convert_line;
using convert_tests::DataDir;
using convert_tests::export_keys;
using convert_tests::ExportKeys;
using convert_tests::import_keys;
using convert_tests::run_convert;
using records::AccountRecord;
using records::JournalRecord;
using test_support::CompanyFixture;
using test_support::parse_snapshots;

constexpr std::uint8_t kImported = 19;

// The record with every text slot's bytes after its NUL set to 0: the
// import carries those bytes from the buffer's earlier lines.
template <typename Record>
Record without_text_tails(Record record, std::initializer_list<std::size_t> text_offsets) {
  auto* bytes = reinterpret_cast<unsigned char*>(&record);
  for (std::size_t offset : text_offsets) {
    const std::size_t length = records::slot_text(reinterpret_cast<const char*>(bytes + offset), 32).size();
    if (length < 32) std::memset(bytes + offset + length, 0, 32 - length);
  }
  return record;
}

bool same_account(const AccountRecord& a, const AccountRecord& b) {
  const AccountRecord x = without_text_tails(a, {80}), y = without_text_tails(b, {80});
  return std::memcmp(&x, &y, sizeof x) == 0;
}

bool same_entry(const JournalRecord& a, const JournalRecord& b) {
  const JournalRecord x = without_text_tails(a, {72}), y = without_text_tails(b, {72});
  return std::memcmp(&x, &y, sizeof x) == 0;
}

// A company whose records use every field, amounts with two decimals.
CompanyFixture source_company() {
  CompanyFixture company;
  test_support::put_slot_text(company.company.title_line, "Source title");
  for (int i = 0; i < 5; ++i)
    test_support::put_slot_text(company.company.address_lines[i], "Source line " + std::to_string(i + 1));
  const std::pair<int, const char*> chart[] = {{1, "Assets"}, {1000, "Cash"}, {1100, "Bank"},
                                               {3200, "Sales revenue"}, {4000, "Costs"}};
  for (const auto& [number, name] : chart) {
    AccountRecord& a = company.add_account(number, name);
    a.linked_account = number + 1;
    a.currency_index = static_cast<std::int16_t>(number % 3);
    a.second_code = 12;
    a.category_code = 200;
    a.default_vat_code = 4;
    a.third_code = -7;
    a.previous_year_balance = -12.34;
    for (int m = 0; m < 12; ++m) a.monthly_reference[m] = static_cast<float>(m) * 10.25f;
    std::memcpy(a.spare_text, "SPARE\x01\xFF", 8);
    a.period_debit = 1.0 / 3.0;  // passes byte by byte
  }
  int day = 1;
  for (const auto& [debit, credit, amount] :
       std::vector<std::tuple<int, int, double>>{{1000, 3200, 100.0}, {1100, 3200, 250.5}, {4000, 1000, 40.25},
                                                 {1000, 0, 10.0}, {0, 1100, 9.75}, {1100, 1000, 60.0}}) {
    JournalRecord& e = company.add_entry(records::pack_date(day, 3, 2022), debit, credit, amount,
                                         "Entry " + std::to_string(day));
    e.document_number = 500 + day;
    e.vat_amount = 1.5;
    e.vat_rate = 22.0;
    e.entry_mark = day == 2 ? 0x81 : 0;
    e.analysis_code = 42;
    e.reserved_116[1] = -9;
    e.reserved_124[0] = 60000;
    ++day;
  }
  company.link_chains();
  convert_tests::post_totals(company);
  return company;
}

// Exports the whole source company into the file "exchange.txt" of dir.
void export_source(const std::string& target_dir) {
  const DataDir source(source_company());
  ExportKeys k;
  k.file = "exchange.txt";
  ASSERT_EQ(run_convert(source.path(), export_keys(k) + "\"0\"").exit_status, 0);
  std::filesystem::copy_file(source.file("exchange.txt"), target_dir + "/exchange.txt");
}

// The message shown at (41, 25) during the run, if any.
std::string shown_message(const test_support::ProgramResult& result) {
  for (const auto& s : parse_snapshots(result.screens))
    if (s.reason == "pause") return s.text(25, 41, 96).substr(0, s.text(25, 41, 96).find_last_not_of(' ') + 1);
  return "";
}

TEST(Import, ExportedCompanyComesBackInOverwriteMode) {
  CompanyFixture target;
  test_support::put_slot_text(target.company.title_line, "Target title");
  test_support::put_slot_text(target.company.address_lines[4], "Target line 5");
  for (int number : {1, 1000, 1100, 3200, 4000, 5000, 6000}) target.add_account(number, "Old " + std::to_string(number));
  for (int i = 0; i < 9; ++i) target.add_entry(records::pack_date(1, 1, 2022), 5000, 6000, 1.0, "old");
  target.journal_header.reserved_111 = 5;
  const DataDir dir(target);
  export_source(dir.path());

  const auto result = run_convert(dir.path(), import_keys("N", "exchange.txt") + "<Screen> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.events, "") << "no message: " << shown_message(result);
  const CompanyFixture source = source_company();
  const CompanyFixture imported = dir.load();
  EXPECT_EQ(imported.account_header.account_count, 5);
  EXPECT_EQ(imported.journal_header.last_index, 6);
  EXPECT_EQ(static_cast<int>(imported.journal_header.archive_state), kImported);
  EXPECT_EQ(imported.journal_header.reserved_111, 0) << "bytes 110 and 111 written as one 16-bit value";
  for (std::size_t i = 0; i < source.accounts.size(); ++i)
    EXPECT_TRUE(same_account(imported.accounts[i], source.accounts[i])) << "account record " << i + 1;
  for (std::size_t i = 0; i < source.entries.size(); ++i)
    EXPECT_TRUE(same_entry(imported.entries[i], source.entries[i])) << "journal record " << i + 1;
  // The files are written anew: nothing of the old ones beyond the new counts.
  EXPECT_EQ(imported.accounts.size(), 5u);
  EXPECT_EQ(imported.entries.size(), 6u);
  EXPECT_FALSE(std::filesystem::exists(dir.file("MASDAT.001.new")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("MASOLD.001")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("GIOOLD.001")));
  EXPECT_EQ(records::slot_string(imported.company.title_line), "Target title");
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(records::slot_string(imported.company.address_lines[i]), "Source line " + std::to_string(i + 1));
  EXPECT_EQ(records::slot_string(imported.company.address_lines[4]), "Target line 5");
  EXPECT_EQ(imported.company.colours, target.company.colours) << "the rest of the company record stays";

  // What the list window shows of the last line read.
  const auto s = parse_snapshots(result.screens).at(0);
  EXPECT_EQ(s.text(7, 2, 9), "type : G");
  EXPECT_EQ(s.text(7, 21, 30), "record : 6");
  EXPECT_EQ(s.attribute(2, 7), 0x0F);
}

TEST(Import, AppendsAfterTheExistingRecords) {
  CompanyFixture target;
  for (int i = 1; i <= 40; ++i) target.add_account(5000 + i, "Account");
  target.add_entry(records::pack_date(1, 1, 2022), 5001, 5002, 1.0, "old");
  const DataDir dir(target);
  std::string file;
  for (int i = 1; i <= 3; ++i)
    file += complete_line("M;" + std::to_string(i) + ";" + std::to_string(7000 + i) + ";0;00001800;00001800;0;0;0;0;" +
                          "1.00;2.00;0;0;0;0;New " + std::to_string(i)) + "\n";
  file += complete_line("G;1;01032022;7001;7002;1;0;0;0;0;5.00") + "\n";
  test_support::write_file(dir.file("new.txt"), file);

  ASSERT_EQ(run_convert(dir.path(), import_keys("Y", "new.txt") + "\"0\"").exit_status, 0);
  const CompanyFixture imported = dir.load();
  EXPECT_EQ(imported.account_header.account_count, 43);
  ASSERT_EQ(imported.accounts.size(), 43u);
  EXPECT_EQ(imported.accounts[39].account_number, 5040);
  EXPECT_EQ(imported.accounts[40].account_number, 7001);
  EXPECT_EQ(imported.accounts[42].account_number, 7003);
  EXPECT_EQ(records::slot_string(imported.accounts[42].account_name), "New 3");
  EXPECT_EQ(imported.accounts[42].credit_total, 2.0);
  EXPECT_EQ(imported.journal_header.last_index, 2);
  EXPECT_EQ(imported.entries[1].entry_date, records::pack_date(1, 3, 2022));
  EXPECT_EQ(imported.entries[1].amount, 5.0);
  EXPECT_EQ(static_cast<int>(imported.journal_header.archive_state), kImported);
}

TEST(Import, LinesOfNoKindAreSkippedAndTextsLoseWhatTheyCannotCarry) {
  CompanyFixture target;
  target.add_account(1000, "Cash");
  target.add_entry(records::pack_date(1, 1, 2022), 1000, 0, 1.0, "old");
  const DataDir dir(target);
  const std::string zeros = ";0;0;0;0;0;0;0;0;0;0;0;0;0";
  test_support::write_file(dir.file("in.txt"),
                           "m;1;999\n"
                           "g;1;01032022;1;2\n"
                           "d;0;x;lower\n"
                           "\n"
                           "X;1;2\n"
                           " G;1;01032022;1;2\n" +
                           complete_line("M;1;5000;0;00001800;00001800;0;0;0;0;0;0;0;0;0;0;;3;0") + "\r\n"
                           "G;17;1032022;5000;0;12;0;0;0;0;12.50;12.50;0;0;0;Caf\x82 cr\xC3\xA8me" + zeros + "\r\n");
  ASSERT_EQ(run_convert(dir.path(), import_keys("N", "in.txt") + "\"0\"").exit_status, 0);
  const CompanyFixture imported = dir.load();
  ASSERT_EQ(imported.account_header.account_count, 1);
  EXPECT_EQ(imported.accounts[0].account_number, 5000);
  EXPECT_EQ(records::slot_string(imported.accounts[0].account_name), " ") << "an empty name comes back as a blank";
  EXPECT_EQ(imported.accounts[0].currency_index, 3);
  ASSERT_EQ(imported.journal_header.last_index, 1);
  EXPECT_EQ(imported.entries[0].entry_date, records::pack_date(1, 3, 2022));
  EXPECT_EQ(imported.entries[0].document_number, 12);
  EXPECT_EQ(records::slot_string(imported.entries[0].entry_text), "Caf crme") << "accented letters are dropped";
  EXPECT_EQ(records::slot_string(imported.company.address_lines[0]), "Accounts department");
}

TEST(Import, AFileWithoutLinesOnlyRewritesTheHeaders) {
  for (const std::string& mode : {std::string("Y"), std::string("N")}) {
    CompanyFixture target;
    target.add_account(1000, "Cash");
    target.add_account(3200, "Sales");
    target.add_entry(records::pack_date(1, 1, 2022), 1000, 3200, 1.0, "old");
    const DataDir dir(target);
    test_support::write_file(dir.file("junk.txt"), "nothing here\nx;1;2\n");
    const std::string accounts_before = test_support::read_file(dir.file("MASDAT.001")).substr(256);
    ASSERT_EQ(run_convert(dir.path(), import_keys(mode, "junk.txt") + "\"0\"").exit_status, 0);
    const CompanyFixture imported = dir.load();
    EXPECT_EQ(imported.account_header.account_count, mode == "Y" ? 2 : 0) << mode;
    EXPECT_EQ(imported.journal_header.last_index, mode == "Y" ? 1 : 0) << mode;
    EXPECT_EQ(static_cast<int>(imported.journal_header.archive_state), kImported) << mode;
    // Appending keeps the records; overwriting writes the header alone.
    EXPECT_EQ(test_support::read_file(dir.file("MASDAT.001")).substr(256), mode == "Y" ? accounts_before : "")
        << mode;
  }
}

TEST(Import, AFileWithABadLineChangesNothing) {
  const std::string good_m = "M;1;5000;0;00001800;00001800;0;0;0;0;1.00;0;0;0;0;0;Good";
  struct Case {
    const char* what;
    std::string bad_line;
    std::string detail;  // after the message text
  };
  const std::vector<Case> cases = {
      {"an amount with a comma", "G;1;01032022;5000;0;1;0;0;0;0;12,50", " 3:10"},
      {"a day that does not exist", "G;1;31042022;5000;0;1", " 3:2"},
      {"an account number beyond 32 bits", "M;2;99999999999", " 3:2"},
      // Account numbers the account and entry forms could not take.
      {"an account of eight digits", "M;2;12345678", " 3:2"},
      {"the largest 32-bit account", "M;2;2147483647", " 3:2"},
      {"a negative account", "M;2;-1234567", " 3:2"},
      {"an account numbered 0", "M;2;0", " 3:2"},
      {"a linked account of eight digits", "M;2;5100;10000000", " 3:3"},
      {"a debit side of -1", "G;1;01032022;-1;5000", " 3:3"},
      {"a credit side of eight digits", "G;1;01032022;5000;12345678", " 3:4"},
      {"a byte beyond 255", good_m + ";0;0;256", " 3:19"},
      {"a text with ';' shifting the fields", "G;1;01032022;5000;0;1;0;0;0;0;1;1;1;0;0;a;b;0;0", " 3:16"},
      {"a month figure beyond a float", good_m + ";0;0;0;0;0;0;0;0;0;0;0;0;0;0;" + std::string(40, '9'), " 3:31"},
  };
  for (const Case& c : cases) {
    CompanyFixture target;
    target.add_account(1000, "Cash");
    target.add_entry(records::pack_date(1, 1, 2022), 1000, 0, 1.0, "old");
    const DataDir dir(target);
    test_support::write_file(dir.file("in.txt"), "D;0;T;A1;A2;A3;A4;A5\n" + complete_line(good_m) + "\n" + c.bad_line + "\n");
    const std::string before = convert_tests::company_bytes(dir.path());
    const auto result = run_convert(dir.path(), import_keys("N", "in.txt") + "\"0\"");
    ASSERT_EQ(result.exit_status, 0) << c.what;
    EXPECT_EQ(shown_message(result), convert_line(61) + c.detail) << c.what;
    EXPECT_EQ(convert_tests::company_bytes(dir.path()), before) << c.what;
  }
}

// An amount that a record cannot book as it stands (more than two decimals,
// beyond what a record keeps to the cent) is refused like any bad field,
// whether the line is read as the export writes it (the plain reader) or
// the general way (a line with a byte the import leaves out in its head),
// in every amount field of an entry and an account's totals.
TEST(Import, AnAmountThatCannotBeBookedRefusesTheFileWhole) {
  const std::string forty_ones(40, '1');
  const std::vector<std::string> amounts = {"99999999999999.99", forty_ones, "12.345", "0.004",
                                            "0." + std::string(20, '1'), "-70368744177664.00"};
  // The line's first fields up to the amount, and the amount's field.
  struct Field {
    std::string before;
    int field;
  };
  const Field fields[] = {{"G;1;01032022;5000;0;1;0;0;0;0;", 10},
                          {"G;1;01032022;5000;0;1;0;0;0;0;1.00;", 11},
                          {"G;1;01032022;5000;0;1;0;0;0;0;1.00;1.00;", 12},
                          {"G;1;01032022;5000;0;1;0;0;0;0;1.00;1.00;1.00;", 13},
                          {"M;2;5100;0;00001800;00001800;0;0;0;0;", 10},
                          {"M;2;5100;0;00001800;00001800;0;0;0;0;0;0;0;0;0;", 15}};
  const std::string good_m = complete_line("M;1;5000;0;00001800;00001800;0;0;0;0;1.00;0;0;0;0;0;Good");
  int n = 0;
  for (const std::string& amount : amounts) {
    for (const bool plain : {true, false}) {
      const Field& f = fields[n++ % std::size(fields)];
      std::string line = complete_line(f.before + amount);
      if (!plain) line.insert(line.find(';') + 2, "\xE9");
      CompanyFixture target;
      target.add_account(1000, "Cash");
      target.add_entry(records::pack_date(1, 1, 2022), 1000, 0, 1.0, "old");
      const DataDir dir(target);
      test_support::write_file(dir.file("in.txt"), "D;0;T;A1;A2;A3;A4;A5\n" + good_m + "\n" + line + "\n");
      const std::string before = convert_tests::company_bytes(dir.path());
      for (const char* mode : {"N", "Y"}) {
        const auto result = run_convert(dir.path(), import_keys(mode, "in.txt") + "\"0\"");
        ASSERT_EQ(result.exit_status, 0) << line;
        EXPECT_EQ(shown_message(result), convert_line(61) + " 3:" + std::to_string(f.field)) << line << " " << mode;
        EXPECT_EQ(convert_tests::company_bytes(dir.path()), before) << line << " " << mode;
      }
    }
  }
}

// The largest amounts a record keeps to the cent pass both readers as they
// stand.
TEST(Import, AmountsUpToTheLimitAreBookedAsWritten) {
  for (const bool plain : {true, false}) {
    std::string line = complete_line("G;1;01032022;5000;0;1;0;0;0;0;70368744177663.99;-70368744177663.99;0.01;-0.5");
    if (!plain) line.insert(2, "\xE9");
    CompanyFixture target;
    target.add_account(5000, "Cash");
    const DataDir dir(target);
    test_support::write_file(dir.file("in.txt"), line + "\n");
    ASSERT_EQ(run_convert(dir.path(), import_keys("N", "in.txt") + "\"0\"").exit_status, 0);
    const CompanyFixture after = dir.load();
    ASSERT_EQ(after.entries.size(), 1u) << plain;
    EXPECT_EQ(after.entries[0].amount, 70'368'744'177'663.99);
    EXPECT_EQ(after.entries[0].debit_side_amount, -70'368'744'177'663.99);
    EXPECT_EQ(after.entries[0].credit_side_amount, 0.01);
    EXPECT_EQ(after.entries[0].vat_amount, -0.5);
  }
}

// An export stopped by a record it could not read ends its file with the
// line that says it is incomplete: such a file holds part of the company,
// and importing it would go without a word. The import refuses it whole,
// naming that line.
TEST(Import, AnExportMarkedIncompleteIsRefusedAndChangesNothing) {
  struct Case {
    const char* what;
    int lines_kept;  // of the 12 lines of the export, before the export stopped
    const char* file_read;
  };
  const std::vector<Case> cases = {
      {"stopped after the company line", 1, "MASDAT.001"},
      {"stopped among the entries", 9, "VOSKNA.001"},
      {"stopped after the last entry was written", 12, "VOSKNA.001"},
  };
  for (const Case& c : cases) {
    for (const std::string& mode : {std::string("N"), std::string("Y")}) {
      CompanyFixture target;
      target.add_account(1000, "Cash");
      target.add_entry(records::pack_date(1, 1, 2022), 1000, 0, 1.0, "old");
      const DataDir dir(target);
      export_source(dir.path());
      const std::vector<std::string> lines = convert_tests::file_lines(dir.file("exchange.txt"));
      ASSERT_EQ(lines.size(), 12u);
      std::string file;
      for (int i = 0; i < c.lines_kept; ++i) file += lines[static_cast<std::size_t>(i)] + "\n";
      // As the export ends it: an empty line, then the incomplete line.
      file += "\n" + convert_line(73) + " " + c.file_read + "\n";
      test_support::write_file(dir.file("exchange.txt"), file);

      const std::string before = convert_tests::company_bytes(dir.path());
      const auto result = run_convert(dir.path(), import_keys(mode, "exchange.txt") + "\"0\"");
      ASSERT_EQ(result.exit_status, 0) << c.what;
      EXPECT_EQ(shown_message(result), convert_line(61) + " " + std::to_string(c.lines_kept + 2) + ":0")
          << c.what << ", mode " << mode;
      EXPECT_EQ(convert_tests::company_bytes(dir.path()), before) << c.what << ", mode " << mode;
    }
  }
}

// A line must have exactly its kind's number of fields: a short line
// would otherwise take its missing fields from the line before it.
TEST(Import, ALineWithTooFewOrTooManyFieldsChangesNothing) {
  struct Case {
    const char* what;
    int line;                               // 1-based line of the export changed
    std::function<std::string(std::string)> change;  // the line without its newline
    bool last_line = false;                 // the file ends after the changed line, without newline
  };
  const auto first_fields = [](const std::string& line, int n) {
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = line.find(';', at) + 1;
    return line.substr(0, at - 1);
  };
  const std::vector<Case> cases = {
      {"a G line cut to 20 fields", 8, [&](const std::string& l) { return first_fields(l, 20); }},
      {"an M line with a field more", 3, [](const std::string& l) { return l + ";0"; }},
      {"a D line without its fifth address line", 1, [&](const std::string& l) { return first_fields(l, 7); }},
      {"the file cut in the middle of its last line", 12,
       [](const std::string& l) { return l.substr(0, l.find("Entry 6") + 3); }, true},
  };
  for (const Case& c : cases) {
    CompanyFixture target;
    target.add_account(1000, "Cash");
    target.add_entry(records::pack_date(1, 1, 2022), 1000, 0, 1.0, "old");
    const DataDir dir(target);
    export_source(dir.path());
    std::vector<std::string> lines = convert_tests::file_lines(dir.file("exchange.txt"));
    ASSERT_EQ(lines.size(), 12u);
    std::string& changed = lines[static_cast<std::size_t>(c.line - 1)];
    changed = c.change(changed);
    int fields = 1;
    for (char ch : changed)
      if (ch == ';') ++fields;
    const int wanted = changed[0] == 'D' ? 8 : changed[0] == 'M' ? 79 : 29;
    std::string file;
    for (int i = 0; i < c.line; ++i) file += lines[static_cast<std::size_t>(i)] + (i + 1 < c.line || !c.last_line ? "\n" : "");
    for (std::size_t i = static_cast<std::size_t>(c.line); i < lines.size(); ++i) file += lines[i] + "\n";
    test_support::write_file(dir.file("exchange.txt"), file);

    const std::string before = convert_tests::company_bytes(dir.path());
    const auto result = run_convert(dir.path(), import_keys("N", "exchange.txt") + "\"0\"");
    ASSERT_EQ(result.exit_status, 0) << c.what;
    EXPECT_EQ(shown_message(result),
              convert_line(61) + " " + std::to_string(c.line) + ":" + std::to_string(std::min(fields, wanted)))
        << c.what;
    EXPECT_EQ(convert_tests::company_bytes(dir.path()), before) << c.what;
  }
}

TEST(Import, ALineTooLongToReadChangesNothing) {
  CompanyFixture target;
  target.add_account(1000, "Cash");
  const DataDir dir(target);
  test_support::write_file(dir.file("in.txt"),
                           complete_line("M;1;5000") + "\nG;1;" + std::string(1100000, '1') + "\n");
  const std::string before = convert_tests::company_bytes(dir.path());
  const auto result = run_convert(dir.path(), import_keys("Y", "in.txt") + "\"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(shown_message(result), convert_line(62) + " 2");
  EXPECT_EQ(convert_tests::company_bytes(dir.path()), before);
}

// A chart of more accounts than the programs index (4999) is refused whole,
// with the number of accounts the file would have given it: the programs
// would not see the accounts past the index, nor the entries naming them.
TEST(Import, AChartBeyondTheIndexIsRefusedWholeWithItsCount) {
  const auto accounts = [](int first, int count) {
    std::string file;
    for (int i = 0; i < count; ++i)
      file += complete_line("M;" + std::to_string(i + 1) + ";" + std::to_string(first + i)) + "\n";
    return file;
  };
  struct Case {
    const char* what;
    int accounts_before;
    std::string mode;
    std::string file;
    std::string count;
  };
  const std::vector<Case> cases = {
      {"6499 accounts over a chart", 3, "N",
       accounts(10000, 6499) + complete_line("G;1;01032022;10000;16498") + "\n", "6499"},
      {"20 accounts appended to 4990", 4990, "Y", accounts(90000, 20), "5010"},
  };
  for (const Case& c : cases) {
    CompanyFixture target;
    for (int i = 0; i < c.accounts_before; ++i) target.add_account(1000 + i, "Account");
    const DataDir dir(target);
    test_support::write_file(dir.file("in.txt"), c.file);
    const std::string before = convert_tests::company_bytes(dir.path());
    const auto result = run_convert(dir.path(), import_keys(c.mode, "in.txt") + "\"0\"");
    ASSERT_EQ(result.exit_status, 0) << c.what;
    EXPECT_EQ(shown_message(result), convert_line(107) + " " + c.count) << c.what;
    EXPECT_EQ(convert_tests::company_bytes(dir.path()), before) << c.what;
  }

  // 4999 accounts are taken.
  const DataDir dir(CompanyFixture{});
  test_support::write_file(dir.file("in.txt"), accounts(10000, 4999));
  ASSERT_EQ(run_convert(dir.path(), import_keys("N", "in.txt") + "\"0\"").exit_status, 0);
  EXPECT_EQ(dir.load().account_header.account_count, 4999);
}

TEST(Import, NoFileOrEscChangesNothingAndKeepsTheCounts) {
  const DataDir dir(source_company());
  test_support::write_file(dir.file("exists.txt"), "M;1;9999\n");
  const std::string before = convert_tests::company_bytes(dir.path());
  // A missing file in overwrite mode, then Esc after typing a name that
  // exists; an export afterwards still sees every record.
  ExportKeys k;
  const auto result = run_convert(dir.path(), import_keys("N", "missing.txt") + "\"1\" \"N\" \"exists.txt\" <Esc> " +
                                                  export_keys(k) + "\"0\"");
  ASSERT_EQ(result.exit_status, 0);
  EXPECT_EQ(shown_message(result), convert_line(44) + " missing.txt: file missing");
  EXPECT_EQ(convert_tests::company_bytes(dir.path()), before);

  // One of the company's own files is not read as an exchange file.
  const auto own = run_convert(dir.path(), import_keys("Y", "voskna.001") + "\"0\"");
  EXPECT_EQ(shown_message(own), convert_line(67));
  EXPECT_EQ(convert_tests::company_bytes(dir.path()), before);
  EXPECT_EQ(convert_tests::file_lines(dir.file("out.txt")).size(), 1u + 5u + 6u);
}

TEST(Import, ThenTheRebuildMakesTheFilesHoldTogether) {
  // Appended to a company of its own: the links and totals taken from the
  // file no longer fit until the rebuild has run.
  CompanyFixture target;
  target.add_account(5000, "Stock");
  target.add_account(6000, "Purchases");
  target.add_entry(records::pack_date(2, 1, 2022), 6000, 5000, 75.0, "Purchase");
  target.add_entry(records::pack_date(3, 1, 2022), 5000, 0, 5.0, "One-sided");
  target.link_chains();
  const DataDir dir(target);
  export_source(dir.path());
  ASSERT_EQ(run_convert(dir.path(), import_keys("Y", "exchange.txt") + "\"0\"").exit_status, 0);
  const CompanyFixture imported = dir.load();
  ASSERT_EQ(imported.journal_header.last_index, 8);
  EXPECT_NE(test_support::invariant_report(imported), "") << "the imported links point into the source's journal";

  test_support::ProgramRun rebuild;
  rebuild.program = "fespo";
  rebuild.arguments = {"C:", "001", "ENG"};
  rebuild.directory = dir.path();
  rebuild.keys = "\"1\" \"0\"";
  std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/data/FESPO.ENG", dir.file("FESPO.ENG"));
  ASSERT_EQ(test_support::run_program(rebuild).exit_status, 0);

  CompanyFixture rebuilt = dir.load();
  EXPECT_EQ(static_cast<int>(rebuilt.journal_header.archive_state), 0);
  test_support::InvariantOptions linked;
  linked.suspense_chain = test_support::SuspenseChain::linked;
  EXPECT_EQ(test_support::invariant_report(rebuilt, {}, linked), "");
  EXPECT_EQ(rebuilt.account(1000)->debit_total, 110.0);
  EXPECT_EQ(rebuilt.account(1000)->credit_total, 100.25);
  EXPECT_EQ(rebuilt.account(5000)->debit_total, 5.0);
}

// A file that cannot grow stops the import halfway: every record written
// is taken back and the company stays as it was.
TEST(Import, ARecordThatCannotBeWrittenStopsTheRunAndPutsTheCompanyBack) {
  const DataDir dir(CompanyFixture{});
  std::string file;
  for (int i = 1; i <= 400; ++i)
    file += complete_line("M;" + std::to_string(i) + ";" + std::to_string(10000 + i)) + "\n";
  file += complete_line("G;1;01032022;10001;10002") + "\n";
  test_support::write_file(dir.file("big.txt"), file);
  const std::string before = convert_tests::company_bytes(dir.path());

  // The files may grow to 80 blocks (40 or 80 KB): the accounts file of
  // 400 imported records (100 KB) cannot.
  test_support::ProgramRun run;
  run.program = "/bin/sh";
  run.arguments = {"-c", "ulimit -f 80 && trap '' XFSZ && exec \"$0\" C: 001 ENG",
                   test_support::built_program("convert")};
  run.directory = dir.path();
  run.keys = import_keys("N", "big.txt") + "\"0\"";
  run.snapshot_on_pause = true;
  const auto result = test_support::run_program(run);
  ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
  // The new chart is written under its working name.
  EXPECT_EQ(shown_message(result), convert_line(60) + " MASDAT.001.new: other failure");
  EXPECT_EQ(convert_tests::company_bytes(dir.path()), before);
}

// Two writes that fail: the first stops the import, the second hits what
// it puts back. A company not put back whole keeps its change file, so
// that the next start puts it back: then it is the one it was.
TEST(Import, ACompanyThatCannotBePutBackWholeIsPutBackByTheNextStart) {
  const std::string file = "D;0;T;New one;New two;New three;New four;L5\n" +
                           complete_line("M;1;7000") + "\n" + complete_line("M;2;7100") + "\n" +
                           complete_line("G;1;01032022;7000;7100") + "\n" +
                           complete_line("G;2;02032022;7100;7000") + "\n";
  const auto import_run = [&](const std::string& directory, const std::string& fail_io) {
    test_support::ProgramRun run =
        test_support::company_program_run("convert", directory, import_keys("N", "in.txt") + "\"0\"");
    run.environment["TAVIRO_TRACE_IO"] = "1";
    if (!fail_io.empty()) run.environment["TAVIRO_FAIL_IO"] = fail_io;
    return test_support::run_program(run);
  };
  const auto write_calls = [](const std::string& events) {
    int calls = 0;
    for (std::size_t at = events.find("io write "); at != std::string::npos; at = events.find("io write ", at + 1))
      ++calls;
    return calls;
  };
  int writes = 0;
  {
    const DataDir dir(source_company());
    test_support::write_file(dir.file("in.txt"), file);
    const auto result = import_run(dir.path(), "");
    ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
    ASSERT_EQ(static_cast<int>(dir.load().journal_header.archive_state), kImported);
    writes = write_calls(result.events);
  }
  int not_put_back = 0;
  for (int first = 1; first <= writes; ++first) {
    for (int second = first + 1; second <= first + 8; ++second) {
      const DataDir dir(source_company());
      test_support::write_file(dir.file("in.txt"), file);
      const std::string before = convert_tests::company_bytes(dir.path());
      const std::string fail_io = "write:" + std::to_string(first) + ",write:" + std::to_string(second);
      const auto result = import_run(dir.path(), fail_io);
      ASSERT_EQ(result.exit_status, 0) << fail_io << result.stderr_text;
      if (convert_tests::company_bytes(dir.path()) == before) continue;
      EXPECT_TRUE(std::filesystem::exists(dir.file("CHANGE.001"))) << fail_io;
      EXPECT_EQ(test_support::run_program(test_support::company_program_run("convert", dir.path(), "\"0\"")).exit_status,
                0)
          << fail_io;
      EXPECT_EQ(convert_tests::company_bytes(dir.path()), before) << fail_io;
      ++not_put_back;
    }
  }
  EXPECT_GT(not_put_back, 0) << "some second failure leaves a record not put back";
}

}  // namespace
