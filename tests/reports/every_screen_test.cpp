// The screens of the statements, the trial balance, the VAT journal, the
// journal entry, the company settings and the menu program over books as
// wide as the forms and files let them be (widest_books): seven-digit
// accounts up to 9,999,999, texts and names of 31 characters, amounts of
// 13 and 14 integer digits, CHF at a rate of 150 with twelve-digit CHF
// sides, record numbers of six and seven digits. Each case runs the built
// program under the script backend and names what its snapshots must
// show: rows within their window or frame, every figure whole or filled
// with '*', nothing left over from another screen, and every listed entry
// or account on a screen before its pause. A second table gives every
// field that asks for an account or record number a seven-digit one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "journal/journal_list_keys.h"
#include "records/company_record.h"
#include "records/journal_record.h"
#include "support/program_run.h"
#include "support/shipped_texts.h"
#include "support/temp_dir.h"
#include "support/widest_books.h"

namespace {

using test_support::CompanyFixture;
using test_support::ProgramResult;
using test_support::Snapshot;

// A data directory with the books as company 001, every program's text
// file, the function-key texts, and the template and default VAT table of
// the menu program (the company's own record and table).
struct WideDir {
  test_support::TempDir dir;
  explicit WideDir(const CompanyFixture& books) {
    const auto files = books.write(dir.path());
    const std::string data = std::string(SUITE_SOURCE_DIR) + "/data/";
    for (const auto& entry : std::filesystem::directory_iterator(data))
      if (entry.path().extension() == ".ENG" || entry.path().filename() == "fkey.def")
        test_support::install_shipped_text(dir, entry.path().filename().string());
    std::filesystem::copy_file(files.company, dir.file("DITTA.DEF"));
    std::filesystem::copy_file(files.vat_table, dir.file("tasse.def"));
  }
};

// Runs a program of company 001 in the directory; the menu program starts
// without arguments.
ProgramResult run(const WideDir& d, const std::string& program, const std::string& keys) {
  test_support::ProgramRun r = test_support::company_program_run(program, d.dir.path(), keys);
  if (program == "taviro") r.arguments.clear();
  r.timeout_seconds = 120;
  return test_support::run_program(r);
}

// A text that snapshot `screen` (counting the <Screen> snapshots from 0)
// shows on `row` from column `x`.
struct Shown {
  int screen;
  int row;
  int x;
  std::string text;
};

int characters(const std::string& utf8) {
  int n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void expect_shown(const std::vector<Snapshot>& shots, const Shown& s, const std::string& label) {
  ASSERT_LT(static_cast<std::size_t>(s.screen), shots.size()) << label << ": no snapshot " << s.screen;
  const Snapshot& shot = shots[static_cast<std::size_t>(s.screen)];
  EXPECT_EQ(shot.text(s.row, s.x, s.x + characters(s.text) - 1), s.text)
      << label << ", snapshot " << s.screen << " row " << s.row << ":\n" << shot.text(s.row);
}

// The rows of a snapshot that hold a text.
bool shows(const Snapshot& shot, const std::string& text) {
  for (int y = 1; y <= 25; ++y)
    if (shot.text(y).find(text) != std::string::npos) return true;
  return false;
}

struct ScreenCase {
  std::string name;
  std::string program;
  std::string keys;
  std::vector<Shown> shown;
  // Changes to the widest books for this case.
  std::function<void(CompanyFixture&)> books = nullptr;
  // Texts that some snapshot must show (a listed account before its pause).
  std::vector<std::string> seen = {};
  // More files for the case in the data directory.
  std::function<void(const WideDir&)> prepare = nullptr;
};

// Company 002: the same books again, the year before.
// The year before: the widest books, each balance beyond what a record
// keeps to the cent brought to 70,000,000,000,000.00 on its side (still
// too wide for its sixteen columns), as the previous-year balances refuse
// a larger one.
void write_year_before(const WideDir& d) {
  CompanyFixture year_before = test_support::widest_books();
  year_before.company_number = "002";
  for (records::AccountRecord& a : year_before.accounts)
    for (auto [debit, credit] : {std::pair{&a.debit_total, &a.credit_total}, std::pair{&a.debit_total_cur, &a.credit_total_cur}})
      if (std::fabs(*debit - *credit) > 70'000'000'000'000.0) {
        const double side = *debit > *credit ? 1 : -1;
        *debit = side > 0 ? 70'000'000'000'000.0 : 0.0;
        *credit = side > 0 ? 0.0 : 70'000'000'000'000.0;
      }
  year_before.write(d.dir.path());
}

std::string typed(const std::string& text) { return "\"" + text + "\" <Enter>"; }
std::string date_keys(int day, int month, int year) {
  return typed(std::to_string(day)) + " " + typed(std::to_string(month)) + " " + typed(std::to_string(year));
}
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string stars(int n) { return std::string(static_cast<std::size_t>(n), '*'); }

// The home currency's sums brought forward and the CHF ones of account 1020
// before 5 January 2024: entry 0 (CHF 999'999'999'999.00 on the debit
// side) and entry 3 (CHF 12'000.00 on the credit side).
const std::string kCardsOfBankChf = std::string("\"y\" \"y\" ") + date_keys(5, 1, 2024) + " " +
                                    date_keys(20, 1, 2024) + " " + typed("1020");

// n pauses, each after a snapshot; those left over ring the menu bar's bell.
std::string pauses(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += " <Screen> \" \"";
  return keys;
}

// The menu text file with every item's title 31 characters long.
void write_long_menu_titles(const WideDir& d) {
  std::vector<std::string> lines;
  for (int n = 0; n < 260; ++n) lines.push_back(test_support::shipped_text_line("TAVIRO.ENG", n));
  for (int item = 1; item <= 32; ++item)
    lines[static_cast<std::size_t>(12 + item)] = test_support::full_text("Item " + std::to_string(item));
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  test_support::write_file(d.dir.file("TAVIRO.ENG"), text);
}

std::vector<ScreenCase> screen_cases() {
  std::vector<ScreenCase> cases;
  // --- The balance-sheet program -------------------------------------------
  cases.push_back({"quorvent: statement of a seven-digit account",
                   "quorvent",
                   "\"2\" \"s\" \"n\" \"y\" <Enter> <Enter> " + typed("9999999") + " <Enter> <Screen> <Esc> \"0\"",
                   {
                       // The name ends a blank before the totals.
                       {0, 23, 1, "9999999 Seven-digit sales            0.00 "},
                       // The VAT code a blank before the description, the
                       // balance a blank after the credit amount filling
                       // its field: both blanks from the description.
                       {0, 5, 1, "020124 1100    9999999 1 Entry 1 .........." + blanks(15) + stars(14) + " " + stars(15) +
                                     " 1000001"},
                   }});
  cases.push_back({"quorvent: statement in layout N", "quorvent",
                   "\"2\" \"s\" \"n\" \"N\" <Enter> <Enter> " + typed("9999999") + " <Enter> <Screen> <Esc> \"0\"",
                   // The VAT code a blank before the description.
                   {{0, 5, 1, "020124 1100    9999999 9000 1 Entry 1 ..................." + blanks(15) + stars(15) +
                                  " 1000001 "}}});
  // A balance of twelve integer digits fills its fifteen columns after a
  // credit amount of 80.00: a blank parts them.
  cases.push_back({"quorvent: statement with a balance filling its field after a credit", "quorvent",
                   "\"2\" \"s\" \"n\" \"y\" <Enter> <Enter> " + typed("1020") + " <Enter> <Screen> <Esc> \"0\"",
                   {{0, 6, 1, "040124 1000    1020     Entry 3 .......... C" + blanks(23) + "80.00 999999999919.00 1000003"}},
                   [](CompanyFixture& books) { books.entries[0].amount = 999999999999.00; }});
  // The previous year's figure of eleven columns filled with '*': a blank
  // before it from the percentage's field, or from the label's.
  cases.push_back({"quorvent: the balance sheet's summary", "quorvent", "\"3\" \"y\" \"y\" <Screen> <Esc> \"0\"",
                   {
                       {0, 5, 1, "1 Assets .......................Z  " + stars(14) + "         480.00 " + stars(14) +
                                     " 560% " + stars(11)},
                       {0, 8, 1, "Profit" + blanks(29) + stars(14) + "         480.00 " + stars(14) + " 560% " + stars(11)},
                       {0, 10, 1, "3 Revenue ......................Z            0.00 " + stars(14) + " " + stars(14) +
                                      " -40% " + stars(11)},
                   }});
  cases.push_back({"quorvent: ledger card in the currency view with a from-date",
                   "quorvent",
                   "\"2\" \"l\" " + kCardsOfBankChf + " <Enter> <Enter> <Enter> <Screen> \" \" <Screen> \" \" \"0\"",
                   {
                       // Brought forward in EUR, and in CHF on a second row
                       // from which the CHF running balance goes on.
                       {0, 5, 44, "EUR - ************        80.00 6666666586.66     2"},
                       {0, 6, 1, blanks(43) + "CHF - ************    12'000.00 *************" + blanks(8)},
                       {0, 8, 39, "CHF     999999999999.00D                ************"},
                       {1, 21, 1, "After the period             EUR           6666666666.66"},
                   }});
  cases.push_back({"quorvent: the balance report after a card",
                   "quorvent",
                   "\"2\" \"l\" " + kCardsOfBankChf + " <Enter> <Enter> <Enter> \" \" \" \" \"3\" \"y\" <Screen> <Esc> \"0\"",
                   {{0, 22, 1, blanks(96)}, {0, 23, 1, blanks(96)}}});
  cases.push_back({"quorvent: the printer profile box",
                   "quorvent",
                   "\"I\" \"p\" <Screen> \" \" \"0\"",
                   {{0, 10, 18, "│Device      : lpt1 .........................Z│"}}});

  // --- The account-statement program ---------------------------------------
  cases.push_back({"conti: statement of a seven-digit account", "conti",
                   "\"1\" \"n\" \"y\" <Enter> <Enter> " + typed("9999999") + " <Enter> <Screen> \"0\"",
                   {{0, 23, 1, "9999999 Seven-digit sales ............Z             0.00 " + stars(15) + " " + stars(15) +
                                   "     6"},
                    {0, 5, 1, "020124 1100   9999999 Entry 1 ......................Z    " + stars(14) + "C  " + stars(14) +
                                  " 1000001"}}});
  cases.push_back({"conti: ledger card in the currency view with a from-date", "conti",
                   "\"3\" " + kCardsOfBankChf + " <Enter> <Screen> \" \" <Screen> \" \" \"0\"",
                   {
                       {0, 5, 1, "Brought forward                        EUR   6666666666.66           80.00   6666666586.66     2"},
                       {0, 6, 1, blanks(39) + "CHF 999999999999.00       12'000.00 999999987999.00      "},
                       {0, 7, 1, "050124 1020   3000   Entry 4 ..................... CHF" + stars(12) + "D" + stars(12) +
                                     " 1000004"},
                       {1, 21, 1, "After the period             EUR   6666666666.66           80.00   6666666586.66     2   1000023"},
                       // The card's head: the name a blank after the number
                       // and before the totals.
                       {0, 23, 1, "1020   Bank CHF ................  39999999999.96"},
                   }});
  cases.push_back({"conti: account search by a seven-digit number", "conti",
                   "\"6\" \"1234567\" <Enter> <Enter> <Screen> \"0\"",
                   {{0, 5, 1, "1234567 Seven-digit debtor ...........Z               EUR 7407407340740.70             0.00    9"}}});

  // --- The trial-balance program -------------------------------------------
  cases.push_back({"tresk: query of a seven-digit account", "tresk", "\"1\" \"y\" " + typed("9999999") + " <Screen> \"0\"",
                   {{0, 4, 1, "9999999 Seven-digit sales ............Z      EUR            0.00 " + stars(15) + " " + stars(15)},
                    {0, 5, 1, "       1000001 1000021 6     99                             0.00 " + stars(15) + " " + stars(15)},
                    {0, 23, 1, "9999999 Seven-digit sales .........              0.00 " + stars(14) + " " + stars(14)}}});
  // A balance of fourteen integer digits fills its sixteen columns.
  cases.push_back({"tresk: previous-year balances of another company", "tresk", "\"Y\" " + typed("002") + " <Screen> \"0\"",
                   {{0, 22, 1, "00000011 --> 00000011 : " + stars(16) + blanks(56)}}, nullptr, {}, write_year_before});
  // The number prefix typed on the total's row goes with the list.
  cases.push_back({"tresk: the list after a number prefix", "tresk", "\"5\" \"n\" " + typed("1234567") + " <Screen> \"0\"",
                   {{0, 23, 1, "Total" + blanks(30) + stars(15)}}});
  cases.push_back({"tresk: net trial balance with a class whose account nets to zero", "tresk",
                   "\"3\" \"n\" \"n\" <Enter> \"y\"" + pauses(8) + " \"0\"",
                   {{1, 4, 1, "2000    Nets to zero .................Z      EUR                            0.00            0.00"}},
                   [](CompanyFixture& books) {
                     books.add_account(2, test_support::full_text("Liabilities"));
                     auto& a = books.add_account(2000, test_support::full_text("Nets to zero"));
                     a.debit_total = a.credit_total = 5000;
                   },
                   {"2000    Nets to zero"}});

  // --- The VAT journal -----------------------------------------------------
  cases.push_back({"lumbra: the VAT journal's first page and its sums", "lumbra",
                   "<Screen> \"1\" \"n\" " + typed("0") + " \"y\" <Screen> <Esc> \"0\"",
                   {{0, 21, 90, "1000023"},
                    {1, 5, 1, "010124 1020    3000    900000 Entry 0 ......................Z          CHF 6666666666.66 1000000"},
                    {1, 6, 1, "030124 1234567 3000    900002 Entry 2 ......................Z          EUR " + stars(13) + " 1000002"},
                    // The period typed on the sums row goes with the question.
                    {1, 22, 1, "Subtotal register A" + blanks(28)},
                    {1, 22, 76, stars(15) + blanks(6)}}});

  // --- The journal entry ---------------------------------------------------
  // The VAT mark stays before a record number of seven digits.
  cases.push_back({"vosk: the journal window over seven-digit records", "vosk", "\"1\" <Screen> <Esc> \"0\"",
                   {{0, 5, 1, "140124 1100    9999999 900013    1 Entry 13 ..................... EUR  " + stars(16) +
                                  "% 1000013"},
                    {0, 6, 1, "150124 1234567 3000    900014      Entry 14 ..................... EUR  1234567890123.45  1000014"},
                    {0, 17, 90, "1000023"}}});
  cases.push_back({"vosk: an entry with VAT posted at record 1,000,024", "vosk",
                   "\"1\" <Enter> " + typed("1100") + " " + typed("9999999") + " <Enter> " + typed("1") +
                       " <Enter> <Enter> <Enter> " + typed("12345678901334.75") + " <Screen> <Enter> <Screen> <Esc> \"0\"",
                   {
                       // The VAT of thirteen integer digits whole in its field.
                       {0, 12, 30, "│   999999991008.11                   │"},
                       // The posted row as the journal shows it, with its mark.
                       {1, 15, 1, "240124 1100    9999999 900023    1 Entry 23 ..................... EUR  " + stars(16) +
                                      "% 1000024"},
                   },
                   // Room in both accounts' totals: beyond what a record keeps
                   // to the cent the entry would not be posted.
                   [](CompanyFixture& books) {
                     for (std::int32_t number : {1100, 9999999}) {
                       records::AccountRecord& a = *books.account(number);
                       a.debit_total = a.credit_total = a.debit_total_cur = a.credit_total_cur = 0;
                     }
                   }});
  cases.push_back({"vosk: CHF side amounts of fourteen digits", "vosk",
                   "\"1\" <Enter> " + typed("1020") + " " + typed("1234567") +
                       " <Enter> <Enter> <Enter> <Enter> <Enter> " + typed("99999999999.99") +
                       " <Screen> <Enter> <Screen> <Esc> <Esc> \"0\"",
                   {
                       // The rate a blank before the currency code; the CHF
                       // side field of seventeen columns, nothing on row 24
                       // but the frame's line.
                       {0, 18, 1, "210124 Bank CHF .....................Z                   150.000000 EUR   39999999519.96 1000000"},
                       {0, 19, 59, "/////////////////"},
                       {0, 24, 1, blanks(40) + "012  08-11-2022" + blanks(39) + "11"},
                       {1, 19, 59, "14999999999998.50"},
                   }});
  cases.push_back({"vosk: the open-item sum after the posting", "vosk",
                   "\"1\" <Enter> " + typed("1100") + " <Ins> <End> " + typed("9999999") +
                       " <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Screen> <Esc> \"0\"",
                   {{0, 15, 1, "240124 1100    9999999 900021      Entry 21 ..................... EUR  " + stars(16) + "  1000024"},
                    {0, 25, 41, blanks(56)}},
                   [](CompanyFixture& books) {
                     books.company.open_item_classes.pairs[0][0] = 1;
                     books.company.open_item_classes.pairs[0][1] = 3;
                     // Room in both accounts' totals for the entry; the
                     // debtor's still open.
                     for (std::int32_t number : {1100, 9999999}) {
                       records::AccountRecord& a = *books.account(number);
                       a.debit_total = a.credit_total = a.debit_total_cur = a.credit_total_cur = 0;
                     }
                     books.account(1100)->debit_total = books.account(1100)->debit_total_cur = 10'000'000'000'000.0;
                   }});

  // --- The company settings ------------------------------------------------
  cases.push_back({"dazezid: printer devices of 31 characters", "dazezid", "\"2\" <Enter> <Screen> <Esc> <Esc> \"0\"",
                   {{0, 14, 1, "││ lpt1 .........................Z │" + blanks(59) + "│"}}});
  cases.push_back({"dazezid: the currencies at the widest rates", "dazezid", "\"7\" <Screen> <Esc> \"0\"",
                   {{0, 9, 1, "│      │  2:  USD 999999.999999  │" + blanks(61) + "│"},
                    {0, 18, 1, "│      │ 11:  CAD 999999.999999  │" + blanks(61) + "│"}}});
  cases.push_back({"dazezid: the access data", "dazezid", "\"6\" <Screen> <Esc> \"0\"",
                   {{0, 14, 20, "│    " + std::string(31, '/') + "    │"}}});

  // --- The menu program ----------------------------------------------------
  cases.push_back({"taviro: the menu of 31-character titles and the note line", "taviro",
                   "<Enter> " + typed("001") + " " + typed("user name of thirty characters") +
                       " <Enter> <Screen> <F2> <Enter> <Enter> <Screen> \"0\" <Enter>",
                   {
                       {0, 5, 1, "│ 1  - Item 1 .......................Z 17 - Item 17 ......................Z" + blanks(20) + "│"},
                       {0, 21, 1, "│                      Note line ....................Z" + blanks(41) + "│"},
                       // The note field takes the note's 31 characters; no
                       // note is left on the frame's bottom line.
                       {1, 21, 23, " Note line ....................Z "},
                       {1, 24, 1, "└───────────────────── Taviro 007 of 28-7-2022 32 bit ─────────────────────────────────────────┘"},
                   },
                   nullptr, {}, write_long_menu_titles});
  return cases;
}

TEST(EveryScreen, RowsStayInTheirFrameWithEveryFigureWholeOrFilled) {
  for (const ScreenCase& c : screen_cases()) {
    CompanyFixture books = test_support::widest_books();
    if (c.books) c.books(books);
    const WideDir dir(books);
    if (c.prepare) c.prepare(dir);
    const ProgramResult result = run(dir, c.program, c.keys);
    EXPECT_EQ(result.exit_status, 0) << c.name << result.stderr_text;
    const auto shots = test_support::screen_snapshots(result);
    if (std::getenv("EVERY_SCREEN_DUMP")) {
      for (const auto& s : shots) {
        std::fprintf(stderr, "---- %s\n", c.name.c_str());
        for (int y = 1; y <= 25; ++y) std::fprintf(stderr, "%2d|%s|\n", y, s.text(y).c_str());
      }
    }
    for (const Shown& s : c.shown) expect_shown(shots, s, c.name);
    for (const std::string& text : c.seen) {
      bool seen = false;
      for (const auto& s : shots) seen = seen || shows(s, text);
      EXPECT_TRUE(seen) << c.name << ": never on a screen: " << text;
    }
  }
}

// The journal's header alone: the journal holds a million records.
records::JournalFileHeader journal_header(const WideDir& d) {
  records::JournalFileHeader header{};
  std::ifstream journal(d.dir.file("VOSKNA.001"), std::ios::binary);
  journal.read(reinterpret_cast<char*>(&header), sizeof header);
  return header;
}

// Every field that asks for an account number takes 9,999,999 (or the
// seven digits of 1,234,567), and every field that asks for a record
// number a record number of seven digits: the account or the entry is
// found and used.
TEST(NumberFields, SevenDigitAccountsAndRecordsAreFoundAndUsed) {
  struct Case {
    std::string name;
    std::string program;
    std::string keys;  // one <Screen> where the number is used
    Shown shown;       // screen -1: nothing to see
    std::function<void(const WideDir&)> check = nullptr;
  };
  const std::string operations = typed(test_support::full_text("Operations"));
  const std::vector<Case> cases = {
      {"quorvent: the statement's account", "quorvent",
       "\"2\" \"s\" \"n\" \"y\" <Enter> <Enter> " + typed("9999999") + " <Enter> <Screen> <Esc> \"0\"",
       {0, 23, 1, "9999999 Seven-digit sales"}},
      {"quorvent: the cards' account prefix", "quorvent",
       "\"2\" \"l\" \"n\" \"y\" <Enter> <Enter> " + typed("9999999") + " <Enter> <Enter> <Enter> <Screen> <Esc> \"0\"",
       {0, 23, 2, "9999999 99 Seven-digit sales"}},
      {"conti: the statement's account", "conti",
       "\"1\" \"n\" \"y\" <Enter> <Enter> " + typed("9999999") + " <Enter> <Screen> \"0\"",
       {0, 23, 1, "9999999 Seven-digit sales"}},
      {"conti: the cards' account prefix", "conti",
       "\"3\" \"n\" \"y\" <Enter> <Enter> " + typed("9999999") + " <Enter> <Screen> <Esc> \"0\"",
       {0, 23, 1, "9999999 Seven-digit sales"}},
      {"conti: the account search's number prefix", "conti", "\"6\" \"9999999\" <Enter> <Enter> <Screen> \"0\"",
       {0, 5, 1, "9999999 Seven-digit sales"}},
      {"tresk: the account query", "tresk", "\"1\" \"n\" " + typed("9999999") + " <Screen> \"0\"",
       {0, 23, 1, "9999999 Seven-digit sales"}},
      {"tresk: the list's number prefix", "tresk", "\"5\" \"n\" " + typed("1234567") + " <Screen> \"0\"",
       {0, 4, 1, "1234567 Seven-digit debtor"}},
      {"vosk: the entry's debit account", "vosk", "\"1\" <Enter> " + typed("9999999") + " <Screen> <Esc> <Esc> \"0\"",
       {0, 18, 8, "Seven-digit sales"}},
      {"vosk: the browser's entry number", "vosk", "\"2\" " + typed("1000020") + " <Screen> <Esc> \"0\"",
       {0, 16, 1, "210124 1020    3000    900020      Entry 20"}},
      {"vosk: the journal list's first and last entry", "vosk",
       "\"4\" " + vosk_test::list_keys({.layout = "N", .first = "1000022", .last = "1000023"}) + " <Screen> \"0\"",
       {0, 6, 1, "240124 1000    1020    900023      Entry 23"}},
      // 1,000,022 entries: the last one dropped.
      {"vosk: the journal size", "vosk", "\"U\" <Enter> " + operations + " " + typed("1000022") + " \"0\"",
       {-1, 0, 0, ""}, [](const WideDir& d) { EXPECT_EQ(journal_header(d).last_index, 1000022); }},
  };
  for (const Case& c : cases) {
    const WideDir dir(test_support::widest_books());
    const ProgramResult result = run(dir, c.program, c.keys);
    EXPECT_EQ(result.exit_status, 0) << c.name << result.stderr_text;
    if (c.shown.screen >= 0) expect_shown(test_support::screen_snapshots(result), c.shown, c.name);
    if (c.check) c.check(dir);
  }
}

}  // namespace
