// The lists of the journal program on books as wide as the files let them
// be: record numbers of six and seven digits, seven-digit accounts,
// entries typed in CHF and amounts of 13 and 14 integer digits. Each
// entry's row stands whole on one screen row (nothing runs past column 96
// and wraps), and every entry listed is on the screen at a pause.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "journal/journal_list_keys.h"
#include "journal/vosk_run.h"
#include "records/journal_record.h"
#include "support/temp_dir.h"
#include "support/wide_books.h"

namespace {

using test_support::Snapshot;
using vosk_test::DataDir;
using vosk_test::run_vosk;

// The books from record 999,990 on, so that the lists cross from six- to
// seven-digit record numbers.
constexpr int kFirstRecord = 999990;
constexpr int kEntries = 24;
constexpr int kLastRecord = kFirstRecord + kEntries - 1;

// What the four patterns of the wide books show of an entry.
struct PatternShown {
  const char* debit;
  const char* credit;
  const char* amount;        // the amount field of the journal row: whole, or filled
  const char* debit_side;    // the side amounts of the detail rows
  const char* credit_side;
};
const PatternShown kPatterns[] = {
    {"1020", "3000", "\\*{16}", "\\*{16}", "\\*{16}"},
    {"1100", "9999999", "1234567890123\\.45", "1234567890123\\.45", "1234567890123\\.45"},
    {"1234567", "3000", "100'025\\.00", "100'025\\.00", "100'025\\.00"},
    {"1000", "1020", "80\\.00", "80\\.00", "76\\.00"},
};

std::string date_of(int i) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d0124", 1 + i % 28);
  return text;
}

// The journal row of entry i (record kFirstRecord + i): date, accounts,
// document, text, currency, the amount whole or filled, the VAT mark of an
// entry with VAT, and the record number ending in column 96, with at least
// one blank between each.
std::regex journal_row(int i) {
  const PatternShown& p = kPatterns[i % 4];
  return std::regex("^" + date_of(i) + " " + p.debit + " +" + p.credit + " +" + std::to_string(100000 + i) +
                    " +(1 +)?Entry " + std::to_string(i) + " +[A-Z]{3} +" + p.amount + (i % 4 == 1 ? "% +" : " +") +
                    std::to_string(kFirstRecord + i) + "$");
}

// The two detail rows under it: chain links (of up to seven digits) and
// the side amounts, whole or filled; the VAT of entries with a VAT code.
std::regex first_detail_row(int i) {
  return std::regex(std::string("^ {7}[0-9]+ +[0-9]+ +[A-Z]{3} +") + kPatterns[i % 4].debit_side + " {7}$");
}
std::regex second_detail_row(int i) {
  return std::regex(std::string("^ {7}[0-9]+ +[0-9]+ +([0-9.]+ +[0-9'.]+ +)?[A-Z]{3} +") +
                    kPatterns[i % 4].credit_side + " {7}$");
}

// A screen of the run and the entries it shows whole (indexes i); a row
// that holds an entry's text but not the whole entry is a finding.
using RowCheck = std::function<bool(const Snapshot&, int row, int entry)>;

bool journal_row_whole(const Snapshot& s, int row, int i) {
  return std::regex_match(s.text(row), journal_row(i));
}

bool detailed_entry_whole(const Snapshot& s, int row, int i) {
  return journal_row_whole(s, row, i) && row + 2 <= 25 && std::regex_match(s.text(row + 1), first_detail_row(i)) &&
         std::regex_match(s.text(row + 2), second_detail_row(i));
}

// The rows of the screen where entry i's text stands ("Entry i" and a
// blank): in the journal's lists, or the account search's names.
std::vector<int> rows_naming(const Snapshot& s, const std::string& name) {
  std::vector<int> rows;
  for (int row = 1; row <= 25; ++row)
    if (s.text(row).find(name) != std::string::npos) rows.push_back(row);
  return rows;
}

struct Case {
  const char* name;
  std::string keys;
  RowCheck whole;
  std::vector<int> entries;                        // entries (indexes) every run must show
  std::vector<std::pair<int, std::string>> ends;  // rows that must end with a text at column 96
};

std::vector<int> all_entries() {
  std::vector<int> all;
  for (int i = 0; i < kEntries; ++i) all.push_back(i);
  return all;
}

std::vector<int> entries_from(int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

TEST(WideScreens, EveryEntryWholeOnOneRowAndOnTheScreenBeforeItsPause) {
  const DataDir data(test_support::wide_books(kFirstRecord, kEntries));
  const std::string first = std::to_string(kFirstRecord);
  const std::string last = std::to_string(kLastRecord);
  const Case cases[] = {
      {"journal list",
       "\"4\" " + vosk_test::list_keys({.layout = "N", .first = first}) +
           " <Screen> <Enter> <Screen> <Enter> <Screen> \"0\"",
       journal_row_whole, all_entries(), {}},
      {"journal list, detailed",
       "\"4\" " + vosk_test::list_keys({.layout = "Y", .first = first}) +
           " <Screen> <Enter> <Screen> <Enter> <Screen> <Enter> <Screen> <Enter> <Screen> <Enter> <Screen> <Enter> "
           "<Screen> \"0\"",
       detailed_entry_whole, all_entries(), {}},
      {"journal browser",
       "\"2\" \"" + last + "\" <Enter> <Screen> <PgUp> <Screen> <PgDn> <Screen> <Esc> \"0\"", journal_row_whole,
       all_entries(), {}},
      {"journal window of the posting loop", "\"1\" <Screen> <Esc> \"0\"", journal_row_whole,
       entries_from(kEntries - 11, kEntries - 1), {{17, last}}},
  };
  for (const Case& c : cases) {
    const auto run = run_vosk(data.path(), c.keys);
    EXPECT_EQ(run.result.exit_status, 0) << c.name << run.result.stderr_text;
    std::set<int> seen;
    for (const Snapshot& s : run.shots) {
      if (s.reason != "screen") continue;
      for (int i = 0; i < kEntries; ++i) {
        for (int row : rows_naming(s, "Entry " + std::to_string(i) + " ")) {
          if (c.whole(s, row, i)) {
            seen.insert(i);
          } else {
            ADD_FAILURE() << c.name << ": entry " << i << " not whole on row " << row << ":\n"
                          << s.text(row - 1) << "\n" << s.text(row) << "\n" << s.text(row + 1);
          }
        }
      }
      for (const auto& [row, text] : c.ends)
        EXPECT_EQ(s.text(row, 97 - static_cast<int>(text.size()), 96), text) << c.name << " row " << row;
    }
    for (int i : c.entries) EXPECT_TRUE(seen.count(i)) << c.name << ": entry " << i << " never shown whole";
  }
}

// The account search lists the whole chart in its box: each account on one
// row inside the box, its totals whole or filled across their fields.
TEST(WideScreens, AccountSearchRowsStayInTheirBoxWithEveryTotalWholeOrFilled) {
  const DataDir data(test_support::wide_books(kFirstRecord, kEntries));
  const auto run = run_vosk(data.path(), "\"1\" " + vosk_test::date_keys(3, 1, 2024) +
                                             " <Down> <Enter> <Enter> <Screen> <Esc> <Esc> <Esc> \"0\"");
  EXPECT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const Snapshot& s = run.screen(0);
  // The list's columns 4 to 74: number, name, currency, debit and credit
  // totals (14 columns each).
  const std::vector<std::string> expected = {
      "1       Assets" + std::string(57, ' '),
      "3       Revenue" + std::string(56, ' '),
      "1000    Cash                          EUR         480.00           0.00",
      "1020    Bank CHF                      CHF **************         480.00",
      "1100    Debtors                       EUR **************           0.00",
      "3000    Sales                         EUR           0.00 **************",
      "1234567 Seven-digit debtor            EUR     600'150.00           0.00",
      "9999999 Seven-digit sales             EUR           0.00 **************",
  };
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_EQ(s.text(6 + static_cast<int>(k), 4, 74), expected[k]) << "row " << 6 + k;
  for (int row = 6; row <= 19; ++row) {
    EXPECT_EQ(s.text(row, 3, 3), "│") << "row " << row;
    EXPECT_EQ(s.text(row, 75, 75), "│") << "row " << row;
  }
}

// Figures too wide for their screen fields fill them with '*'; a printout
// prints them whole.

// Record n of the journal file (0: the header), read alone: the books of a
// million records are not loaded whole.
template <typename Record>
Record record_of(const DataDir& data, long n) {
  Record record{};
  std::ifstream in(data.file("VOSKNA.001"), std::ios::binary);
  in.seekg(n * static_cast<long>(sizeof record));
  in.read(reinterpret_cast<char*>(&record), sizeof record);
  return record;
}
records::JournalRecord journal_record(const DataDir& data, long n) {
  return record_of<records::JournalRecord>(data, n);
}
records::JournalFileHeader journal_header(const DataDir& data) {
  return record_of<records::JournalFileHeader>(data, 0);
}

// The account totals of a list filtered by account, with the sums of a
// dozen entries of 12,345,678,901,334.75: filled at the page pause and
// below the list, whole on the printout.
TEST(WideFigures, JournalListAccountTotalsFillOnTheScreenAndPrintWhole) {
  const DataDir data(test_support::wide_books(1, 48));
  const std::string keys = vosk_test::list_keys({.layout = "N", .debit = "1020"});
  const auto screen = run_vosk(data.path(), "\"4\" " + keys + " <Screen> <Enter> <Screen> \"0\"");
  ASSERT_EQ(screen.result.exit_status, 0) << screen.result.stderr_text;
  const std::string filled(15, '*');
  for (int shot : {0, 1}) {
    const Snapshot& s = screen.screen(shot);
    EXPECT_EQ(s.text(21, 59, 73), filled) << "debit-side sum, screen " << shot;
    EXPECT_EQ(s.text(18, 43, 73), "           0.00 " + filled) << "total VAT and amount, screen " << shot;
  }
  EXPECT_EQ(screen.screen(1).text(23, 75, 79), "   12");

  const auto print = run_vosk(data.path(), "\"5\" " + keys + " \"0\"");
  ASSERT_EQ(print.result.exit_status, 0) << print.result.stderr_text;
  const std::string printed = test_support::read_file(data.file("lpt1"));
  const std::size_t totals = printed.find(vosk_test::text_line(158));
  ASSERT_NE(totals, std::string::npos) << printed;
  const std::string line = printed.substr(totals, printed.find('\n', totals) - totals);
  EXPECT_NE(line.find(" 148148146816017.00 "), std::string::npos) << line;
  EXPECT_NE(printed.find(" 12345678901334.75 "), std::string::npos) << "each entry's amount whole";
}

// The amount the entry form shows once it is accepted, in its sixteen
// columns: a 13-digit amount whole, a 14-digit one filled, and the file
// holding each whole. Record numbers of six and seven digits take their
// columns from the description: the posted rows, shown as the journal's
// rows, keep the amount, the VAT mark's two columns and the number apart.
TEST(WideFigures, EntryFormAmountFillsItsFieldAndIsPostedWhole) {
  const DataDir data(test_support::wide_books(999990, 9));
  auto entry = [](const std::string& amount) {
    return vosk_test::date_keys(5, 1, 2024) + " " + vosk_test::typed("1000") + " " + vosk_test::typed("3000") +
           " " + vosk_test::typed("12") + " " + vosk_test::typed("Wide amount") + " <Enter> " +
           vosk_test::typed(amount);
  };
  const auto run = run_vosk(data.path(), "\"1\" " + entry("12345678901334.75") + " " + entry("1234567890123.45") +
                                             " <Screen> <Esc> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0) << run.result.stderr_text;
  const Snapshot& s = run.screen(0);
  // The two posted rows, scrolled up into the journal window.
  EXPECT_EQ(s.text(14, 72, 96), " ****************  999999");
  EXPECT_EQ(s.text(15, 71, 96), " 1234567890123.45  1000000");
  EXPECT_EQ(journal_header(data).last_index, 1000000);
  EXPECT_EQ(journal_record(data, 999999).amount, 12345678901334.75);
  EXPECT_EQ(journal_record(data, 1000000).amount, 1234567890123.45);
}

}  // namespace
