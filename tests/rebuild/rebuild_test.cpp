// The rebuild of totals and chains (menu item 1), run end to end through
// the built program on small companies: compaction, chains and the
// suspense chain, the stop boxes that leave the files alone, the currency
// warning, month figures and movement counts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rebuild/fespo_run.h"
#include "rebuild/reference_rebuild.h"
#include "records/packed_date.h"
#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/record_fields.h"
#include "tools/company_generator/company_generator.h"

namespace {

using records::JournalRecord;
using records::pack_date;
using rebuild_tests::fespo_line;
using test_support::CompanyFixture;
using test_support::load_company;
using test_support::parse_snapshots;
using test_support::TempDir;

// The links of an entry: prev_debit, prev_credit, next_debit, next_credit.
struct Links {
  // Each field holds a 1-based journal index, or 0 for none.
  std::int32_t prev_debit, prev_credit, next_debit, next_credit;
  bool operator==(const Links&) const = default;
};
Links links(const JournalRecord& e) { return {e.prev_debit, e.prev_credit, e.next_debit, e.next_credit}; }

// Raw bytes of a record, for comparing whole records field by field at once.
std::string record_bytes(const void* record, std::size_t size) {
  return std::string(static_cast<const char*>(record), size);
}

CompanyFixture three_accounts() {
  CompanyFixture company;
  company.add_account(1000, "Cash");
  company.add_account(2000, "Bank");
  company.add_account(3000, "Sales");
  return company;
}

// Rebuilds the company in a fresh directory with item 1 and ends with 0.
struct Rebuilt {
  TempDir dir;
  test_support::ProgramResult result;
  CompanyFixture after;
};

// Writes the company, installs the program's texts, runs the given keys and loads company "001"
// back. The default keys rebuild and then exit.
void rebuild(Rebuilt& run, const CompanyFixture& before, const std::string& keys = "\"1\" \"0\"") {
  before.write(run.dir.path());
  rebuild_tests::install_fespo_texts(run.dir);
  run.result = rebuild_tests::run_fespo(run.dir, keys);
  run.after = load_company(run.dir.path(), "001");
}

TEST(Rebuild, DropsEntriesWithoutAmountsAndLeavesTheRecordsAfterTheNewEndAlone) {
  CompanyFixture before = three_accounts();
  before.journal_header.archive_state = records::ArchiveState::accounts_corrected;
  before.add_entry(pack_date(3, 1, 2024), 1000, 3000, 10.0, "first");
  before.add_entry(pack_date(4, 1, 2024), 2000, 3000, 0.0, "empty two");
  // Amount 30 with no credit-side amount is still kept, because kept() needs only one nonzero
  // amount.
  JournalRecord& third = before.add_entry(pack_date(5, 1, 2024), 1000, 2000, 30.0, "third");
  third.entry_currency = 1;  // typed in another currency: no credit-side amount
  third.credit_side_amount = 0;
  before.add_entry(pack_date(6, 1, 2024), 3000, 1000, 0.0, "empty four");
  before.add_entry(pack_date(7, 1, 2024), 2000, 3000, 50.0, "fifth");
  before.link_chains();
  // Record 4 lies past the new end of 3 after compaction.
  before.entries[3].prev_debit = 77;  // stale links stay in records left behind
  Rebuilt run;
  rebuild(run, before);
  ASSERT_EQ(run.result.exit_status, 0);

  const CompanyFixture& after = run.after;
  // The entries "empty two" and "empty four" are dropped, so 5 records compact to 3.
  EXPECT_EQ(after.journal_header.last_index, 3);
  EXPECT_EQ(after.journal_header.archive_state, records::ArchiveState::normal);
  // Compaction writes each kept record over the next free place and stops there. Records 4 and 5
  // are never written.
  ASSERT_EQ(after.entries.size(), 5u) << "the file is not shortened";
  EXPECT_STREQ(after.entries[0].entry_text, "first");
  EXPECT_STREQ(after.entries[1].entry_text, "third");
  EXPECT_STREQ(after.entries[2].entry_text, "fifth");
  for (int r : {3, 4})
    EXPECT_EQ(record_bytes(&after.entries[r], 128), record_bytes(&before.entries[r], 128)) << "record " << r + 1;
  // The chains of the three kept entries: 1000 in 1, 2; 2000 in 2, 3; 3000 in 1, 3.
  EXPECT_EQ(links(after.entries[0]), (Links{0, 0, 2, 3}));
  // "third" (1000/2000): the cash chain comes from 1. It is the first on 2000, so prev_credit is
  // 0. Its next on 2000 is entry 3, which uses 2000 on its debit side and is stored in
  // next_credit.
  EXPECT_EQ(links(after.entries[1]), (Links{1, 0, 0, 3}));
  EXPECT_EQ(links(after.entries[2]), (Links{2, 1, 0, 0}));
  const auto& cash = *run.after.account(1000);
  EXPECT_EQ(cash.first_entry, 1);
  EXPECT_EQ(cash.last_entry, 2);
  // The debit total is 10 from "first" plus 30 from "third".
  EXPECT_DOUBLE_EQ(cash.debit_total, 40.0);
  EXPECT_EQ(cash.movement_count, 2);
  // Bank is counted once for "third" (credit) and once for "fifth" (debit).
  EXPECT_EQ(run.after.account(2000)->movement_count, 2) << "an entry with a zero side amount counts too";
  EXPECT_DOUBLE_EQ(run.after.account(2000)->credit_total_cur, 0.0);
}

TEST(Rebuild, ChainsOneSidedEntriesThroughTheHeaderAndLinksNeighboursOnTheirSides) {
  CompanyFixture before = three_accounts();
  before.add_entry(pack_date(1, 1, 2024), 1000, 0, 100.0, "one");    // credit side empty
  before.add_entry(pack_date(1, 2, 2024), 1000, 2000, 20.0, "two");
  before.add_entry(pack_date(1, 3, 2024), 1000, 2000, 30.0, "three");  // the same pair
  before.add_entry(pack_date(1, 4, 2024), 2000, 1000, 40.0, "four");   // the pair swapped
  before.add_entry(pack_date(1, 5, 2024), 0, 2000, 100.0, "five");   // debit side empty
  before.add_entry(pack_date(1, 6, 2024), 3000, 0, 30.0, "six");
  before.link_chains();
  // Header fields the rebuild must not touch. They are checked as kept below.
  before.account_header.account_count = 3;
  before.account_header.state_word = records::AccountFileState::sorted_by_number_text;
  Rebuilt run;
  rebuild(run, before);
  ASSERT_EQ(run.result.exit_status, 0);

  const auto& e = run.after.entries;
  // Entry 1 has an empty credit side, so it goes into the header's chain. Entry 5 is the next
  // there, and it is stored in next_credit because entry 1's debit account is not 0.
  EXPECT_EQ(links(e[0]), (Links{0, 0, 2, 5}));
  EXPECT_EQ(links(e[1]), (Links{1, 0, 3, 3}));
  EXPECT_EQ(links(e[2]), (Links{2, 2, 4, 4}));
  EXPECT_EQ(links(e[3]), (Links{3, 3, 5, 0}));
  // Entry 5's empty debit side takes entry 1, the header's last entry before it.
  EXPECT_EQ(links(e[4]), (Links{1, 4, 6, 0})) << "the previous one-sided entry is linked on its empty side";
  // Entry 6's empty credit side follows entry 5 in the header's chain.
  EXPECT_EQ(links(e[5]), (Links{0, 5, 0, 0}));

  const records::AccountFileHeader& header = run.after.account_header;
  EXPECT_EQ(header.first_entry, 1);
  EXPECT_EQ(header.last_entry, 6);
  EXPECT_EQ(header.last_debit_date, pack_date(1, 5, 2024));
  EXPECT_EQ(header.last_credit_date, pack_date(1, 6, 2024));
  // Entry 1 put 100 on the header's credit side and entry 5 put 100 on its debit side. The totals
  // became equal, so all four were cleared.
  EXPECT_EQ(header.suspense_totals.debit_total, 0.0) << "zeroed when debit met credit at entry 5";
  EXPECT_EQ(header.suspense_totals.credit_total, 30.0);
  // Header month figures: entry 1 takes -100 in month 1, entry 5 takes +100 in month 5 and entry 6
  // takes -30 in month 6.
  EXPECT_EQ(header.monthly_movement[0], -100.0f);
  EXPECT_EQ(header.monthly_movement[4], 100.0f);
  EXPECT_EQ(header.monthly_movement[5], -30.0f);
  EXPECT_EQ(header.account_count, 3) << "kept";
  EXPECT_EQ(header.state_word, records::AccountFileState::sorted_by_number_text) << "kept";

  const auto& bank = *run.after.account(2000);
  EXPECT_EQ(bank.first_entry, 2);
  EXPECT_EQ(bank.last_entry, 5);
  EXPECT_EQ(bank.last_debit_date, pack_date(1, 4, 2024));
  EXPECT_EQ(bank.last_credit_date, pack_date(1, 5, 2024));
  // Bank appears in entries 2 to 5. Its credit total is 20 + 30 + 100 = 150 and its debit total is
  // 40 from entry 4.
  EXPECT_EQ(bank.movement_count, 4);
  EXPECT_DOUBLE_EQ(bank.credit_total, 150.0);
  EXPECT_DOUBLE_EQ(bank.debit_total, 40.0);
}

TEST(Rebuild, AnEntryThatCannotBePostedStopsItBeforeAnyChange) {
  struct Case {
    const char* what;
    int entry;  // 1-based, among 20
    std::int32_t debit, credit;
    int title_line, first_line;
    const char* middle;
    int middle_x;
    double amount = 0;  // the entry's amounts, when not 0
  };
  // Each case gives the entry to spoil and the values it sets. It also gives the text lines and
  // column where the box shows them, and, for the last case, an amount too large to keep.
  const std::vector<Case> cases = {
      {"both sides empty", 7, 0, 0, 67, 68, "0 = 0", 30},
      {"equal accounts", 3, 2000, 2000, 67, 68, "2000 = 2000", 30},
      {"debit account missing", 12, 4711, 1000, 63, 64, "4711", 35},
      {"credit account missing", 20, 1000, 9999, 63, 65, "9999", 35},
      // 160.00 before it on the cash account: its total would pass what a
      // record keeps to the cent.
      {"a total beyond the limit", 9, 1000, 3000, 14, 15, "1000", 35, 70'368'744'177'663.99},
  };
  for (const Case& c : cases) {
    CompanyFixture before = three_accounts();
    // A rebuild would reset the archive state and reserved_111. Leaving them set shows that
    // nothing ran past the checks.
    before.journal_header.archive_state = records::ArchiveState::imported;
    before.journal_header.reserved_111 = 5;
    for (int i = 1; i <= 20; ++i)
      before.add_entry(pack_date(i, 3, 2024), i % 2 ? 1000 : 2000, 3000, 10.0 * i, "entry");
    before.add_entry(pack_date(1, 4, 2024), 1000, 0, 0.0, "dropped");  // an entry the compaction drops
    // Puts the entry without amounts fifth and moves the original fifth entry to the end. Every
    // entry after position 5 therefore has a different index once compacted.
    std::swap(before.entries[4], before.entries[20]);
    before.entries[static_cast<std::size_t>(c.entry - 1)].debit_account = c.debit;
    before.entries[static_cast<std::size_t>(c.entry - 1)].credit_account = c.credit;
    if (c.amount != 0) {
      JournalRecord& e = before.entries[static_cast<std::size_t>(c.entry - 1)];
      e.amount = e.debit_side_amount = e.credit_side_amount = c.amount;
    }
    before.account(1000)->debit_total = 1234.5;  // stale totals stay stale
    Rebuilt run;
    before.write(run.dir.path());
    const auto bytes_before = rebuild_tests::read_company_bytes(run.dir.path());
    // The keys snapshot the box, close it with Enter, snapshot the menu and exit.
    rebuild(run, before, "\"1\" <Screen> <Enter> <Screen> \"0\"");
    EXPECT_EQ(run.result.exit_status, 0) << c.what;
    // Byte-for-byte equality with the files before the run: no record is written once a check
    // fails.
    EXPECT_TRUE(rebuild_tests::read_company_bytes(run.dir.path()) == bytes_before) << c.what << ": files changed";

    const auto shots = parse_snapshots(run.result.screens);
    ASSERT_GE(shots.size(), 2u) << c.what;
    const auto& box = shots[0];
    const std::string title = fespo_line(c.title_line);
    // Row 25 carries the title line, and row 10 repeats it in the box.
    EXPECT_EQ(box.text(25, 1, static_cast<int>(title.size())), title) << c.what;
    EXPECT_NE(box.text(10, 20, 60).find(title), std::string::npos) << c.what;
    EXPECT_EQ(box.text(11, 22, 21 + static_cast<int>(fespo_line(c.first_line).size())), fespo_line(c.first_line));
    EXPECT_EQ(box.text(12, c.middle_x, c.middle_x + static_cast<int>(std::strlen(c.middle)) - 1), c.middle)
        << c.what;
    // Entry 7 shows as 7 here, though it would be 6th after the entry without amounts is dropped.
    const std::string entry_line = fespo_line(29) + " : " + std::to_string(c.entry);
    EXPECT_EQ(box.text(13, 22, 21 + static_cast<int>(entry_line.size())), entry_line)
        << c.what << ": the entry as numbered in the unchanged journal";
    // The key closes the box, and the next snapshot no longer shows the entry's accounts.
    EXPECT_EQ(shots[1].text(12, 30, 40).find(c.middle), std::string::npos) << "the box is gone after the key";
  }
}

// A journal ending before its last index is a damaged file: the program
// reports it at start, before the rebuild could use the count, and
// changes nothing.
TEST(Rebuild, AJournalEndingBeforeItsLastIndexIsReportedAtStart) {
  CompanyFixture before = three_accounts();
  for (int i = 1; i <= 4; ++i) before.add_entry(pack_date(i, 3, 2024), 1000, 3000, 10.0 * i);
  // The header counts 6 entries while the file holds 4.
  before.last_index = 6;
  before.journal_header.archive_state = records::ArchiveState::broken_chain;
  Rebuilt run;
  before.write(run.dir.path());
  const auto bytes_before = rebuild_tests::read_company_bytes(run.dir.path());
  rebuild(run, before, "\"1\" <Screen> <Enter> \"0\"");
  // Exit status 255: the program ends at start rather than returning to the menu.
  EXPECT_EQ(run.result.exit_status, 255);
  EXPECT_TRUE(rebuild_tests::read_company_bytes(run.dir.path()) == bytes_before);
  bool shown = false;
  for (const auto& shot : parse_snapshots(run.result.screens))
    shown |= shot.text(25, 41, 40 + static_cast<int>(fespo_line(78).size())) == fespo_line(78);
  EXPECT_TRUE(shown) << fespo_line(78);
}

TEST(Rebuild, ASuspectCurrencyEntryIsShownAndPostedUnchanged) {
  CompanyFixture before = three_accounts();
  before.add_entry(pack_date(1, 3, 2024), 1000, 3000, 10.0);
  before.add_entry(pack_date(2, 3, 2024), 1000, 3000, 0.0, "dropped");
  JournalRecord& suspect = before.add_entry(pack_date(3, 3, 2024), 2000, 3000, 100.0, "side amount off");
  // Entry typed at home on home-currency accounts, with a debit side amount that differs from the
  // amount.
  suspect.debit_side_amount = 90.0;  // home currency on both: must be 100
  before.add_entry(pack_date(4, 3, 2024), 3000, 1000, 5.0, "after");
  Rebuilt run;
  rebuild(run, before, "\"1\" <Screen> <Enter> <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);

  const auto shots = parse_snapshots(run.result.screens);
  ASSERT_GE(shots.size(), 2u);
  const auto& box = shots[0];
  EXPECT_EQ(box.text(25, 1, static_cast<int>(fespo_line(63).size())), fespo_line(63));
  EXPECT_NE(box.text(9, 10, 70).find(fespo_line(63)), std::string::npos);
  EXPECT_EQ(box.text(10, 12, 11 + static_cast<int>(fespo_line(64).size())), fespo_line(64));
  // Rows 11 to 13 show the amount, the debit side amount, then the credit side amount with the
  // entry's index.
  EXPECT_EQ(box.text(11, 12, 31), "EUR          100.00 ");
  EXPECT_EQ(box.text(12, 12, 31), "EUR           90.00 ");
  // Index 2, because "dropped" before it is removed; the stop boxes above show indexes from the
  // unchanged journal instead.
  EXPECT_EQ(box.text(13, 12, 35), "EUR          100.00    2") << "numbered as after the compaction";
  EXPECT_EQ(box.text(14, 12, 11 + static_cast<int>(fespo_line(66).size())), fespo_line(66));

  EXPECT_EQ(run.after.journal_header.last_index, 3);
  const JournalRecord& posted = run.after.entries[1];
  EXPECT_STREQ(posted.entry_text, "side amount off");
  // Posted as found: the side amount stays 90.
  EXPECT_EQ(posted.debit_side_amount, 90.0);
  EXPECT_EQ(run.after.account(2000)->debit_total, 100.0);
  // The amount feeds the home total (100) and the side amount feeds the currency total (90).
  EXPECT_EQ(run.after.account(2000)->debit_total_cur, 90.0);
}

// The warning box stands one row above the progress bar's box: the bar is
// taken away while the warning is up, so that no piece of its frame or its
// shadow shows around the warning (a stray corner below it, say).
TEST(Rebuild, TheCurrencyWarningStandsAloneWhereTheProgressBarWas) {
  CompanyFixture before = three_accounts();
  before.add_entry(pack_date(3, 3, 2024), 2000, 3000, 100.0, "side amount off").debit_side_amount = 90.0;
  TempDir dir;
  before.write(dir.path());
  rebuild_tests::install_fespo_texts(dir);
  // Takes the screens of a run that shows the box and then returns to the menu.
  const auto result = rebuild_tests::run_fespo(dir, "\"1\" <Screen> <Enter> <Screen> \"0\"", true);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = test_support::screen_snapshots(result);
  // Exactly two snapshots are expected: one with the warning up and one back at the menu.
  ASSERT_EQ(shots.size(), 2u);
  const auto& box = shots[0];
  const auto& after = shots[1];  // the rebuild has put back what lay under its bar
  EXPECT_EQ(box.text(9, 10, 10), "┌");
  EXPECT_EQ(box.text(15, 10, 10), "└");
  // The box covers columns 10 to 70 on rows 9 to 15. Its shadow covers columns 71 and 72 on rows
  // 10 to 15 and row 16 from column 12 to column 72.
  const auto in_box_or_shadow = [](int x, int y) {
    return (x >= 10 && x <= 70 && y >= 9 && y <= 15) || (x >= 71 && x <= 72 && y >= 10 && y <= 15) ||
           (x >= 12 && x <= 72 && y == 16);
  };
  // Every cell around the box, one cell deep on each side, must match the menu in both character
  // and attribute.
  for (int y = 8; y <= 17; ++y)
    for (int x = 9; x <= 72; ++x) {
      if (in_box_or_shadow(x, y)) continue;
      EXPECT_EQ(box.text(y, x, x), after.text(y, x, x)) << x << "," << y;
      EXPECT_EQ(box.attribute(x, y), after.attribute(x, y)) << x << "," << y;
    }
}

// The amount of an entry is in the home currency and a side amount in its
// account's currency: they must agree only where both are the home
// currency. Entries typed in a foreign currency on accounts kept in it
// (1,200.00 at home is 960.00 CHF) are sound and pass without a box.
TEST(Rebuild, OnlyHomeCurrencyEntriesAreCheckedForDisagreeingSideAmounts) {
  // An entry of 1,200.00 at home typed in currency `typed`, each side in its
  // currency with its side amount.
  const auto entry = [](std::int32_t debit, std::int32_t credit, int typed, int debit_currency, double debit_side,
                        int credit_currency, double credit_side) {
    JournalRecord e = test_support::make_entry(pack_date(10, 2, 2024), debit, credit, 1200.0, "entry");
    e.entry_currency = static_cast<std::int16_t>(typed);
    e.debit_currency = static_cast<std::int16_t>(debit_currency);
    e.debit_side_amount = debit_side;
    e.credit_currency = static_cast<std::int16_t>(credit_currency);
    e.credit_side_amount = credit_side;
    return e;
  };
  struct Case {
    const char* what;
    std::vector<JournalRecord> entries;
    int boxes;
  };
  // 1100 a customer and 2100 a bank account kept in CHF (currency 1).
  const std::vector<Case> cases = {
      {"CHF books: invoices, payments and a transfer typed in CHF",
       {entry(1100, 3000, 1, 1, 960.0, 0, 1200.0), entry(1100, 3000, 1, 1, 960.0, 0, 1200.0),
        entry(2100, 1100, 1, 1, 960.0, 1, 960.0), entry(1000, 2100, 1, 0, 1200.0, 1, 960.0)},
       0},
      {"typed at home on a CHF account: the side amount converted", {entry(1100, 3000, 0, 1, 960.0, 0, 1200.0)}, 0},
      {"typed in CHF, a side amount at home that disagrees", {entry(1100, 3000, 1, 1, 960.0, 0, 1100.0)}, 0},
      {"typed at home, debit side amount off", {entry(1000, 3000, 0, 0, 1100.0, 0, 1200.0)}, 1},
      {"typed at home, credit side amount off", {entry(1000, 3000, 0, 0, 1200.0, 0, 1100.0)}, 1},
      {"typed at home, an empty debit side", {entry(0, 3000, 0, 0, 1100.0, 0, 1200.0)}, 0},
      {"typed at home among CHF entries",
       {entry(1100, 3000, 1, 1, 960.0, 0, 1200.0), entry(1000, 3000, 0, 0, 1200.0, 0, 12.0),
        entry(2100, 1100, 1, 1, 960.0, 1, 960.0)},
       1},
  };
  for (const Case& c : cases) {
    CompanyFixture before = three_accounts();
    // Currency 1 is CHF at 0.8, so 1,200.00 at home is 1200 × 0.8 = 960.00 CHF.
    test_support::put_currency(before.company, 1, "CHF", 0.8);
    before.add_account(1100, "Customer Zurich").currency_index = 1;
    before.add_account(2100, "Bank CHF").currency_index = 1;
    before.entries = c.entries;
    std::string keys = "\"1\" ";
    // One snapshot and Enter per expected box. With one box too many or too few, the final "0"
    // would not reach the menu and the exit status would differ.
    for (int b = 0; b < c.boxes; ++b) keys += "<Screen> <Enter> ";
    Rebuilt run;
    rebuild(run, before, keys + "<Screen> \"0\"");
    ASSERT_EQ(run.result.exit_status, 0) << c.what << ": a box took the key that ends the program";

    const auto shots = parse_snapshots(run.result.screens);
    // One snapshot per box, plus the final one at the menu.
    ASSERT_EQ(shots.size(), static_cast<std::size_t>(c.boxes) + 1) << c.what;
    const auto title = [](const test_support::Snapshot& shot) {
      return shot.text(25, 1, static_cast<int>(fespo_line(63).size()));
    };
    for (int b = 0; b < c.boxes; ++b) EXPECT_EQ(title(shots[static_cast<std::size_t>(b)]), fespo_line(63)) << c.what;
    EXPECT_NE(title(shots.back()), fespo_line(63)) << c.what << ": back at the menu";

    // No entry in these cases is dropped; each one is posted.
    EXPECT_EQ(run.after.journal_header.last_index, static_cast<int>(c.entries.size())) << c.what;
  }
}

TEST(Rebuild, EntriesWithoutAValidMonthPostTheirTotalsButNoMonthFigure) {
  CompanyFixture before = three_accounts();
  // Date 0 has month 0.
  before.add_entry(0, 1000, 3000, 10.0, "no date");
  // The month bits hold 13 and 15 in these two dates, both beyond December.
  before.add_entry(records::PackedDate{(224u << 10) | (13u << 6) | 1u}, 1000, 3000, 20.0, "month 13");
  before.add_entry(records::PackedDate{(224u << 10) | (15u << 6) | 1u}, 3000, 1000, 5.0, "month 15");
  before.add_entry(pack_date(9, 12, 2024), 1000, 3000, 40.0, "December");
  Rebuilt run;
  rebuild(run, before);
  ASSERT_EQ(run.result.exit_status, 0);
  const auto& cash = *run.after.account(1000);
  // Every entry still posts its totals: debits are 10 + 20 + 40 and the credit is 5.
  EXPECT_DOUBLE_EQ(cash.debit_total, 70.0);
  EXPECT_DOUBLE_EQ(cash.credit_total, 5.0);
  // Only December takes a figure: the entries with months 0, 13 and 15 add nothing.
  for (int m = 0; m < 11; ++m) EXPECT_EQ(cash.monthly_movement[m], 0.0f) << "month " << m + 1;
  EXPECT_EQ(cash.monthly_movement[11], 40.0f);
  // The field after the twelve month figures. An invalid month must not write past them.
  EXPECT_EQ(cash.monthly_reference[0], 0.0f) << "the figure after month 12 is not touched";
  EXPECT_EQ(cash.last_debit_date, pack_date(9, 12, 2024));
}

TEST(Rebuild, MovementCountsStopAtTheLargestSixteenBitValue) {
  company_generator::GeneratorOptions options;
  options.accounts = 2;
  // 33000 entries on two accounts push each count past 32767.
  options.entries = 33000;
  const auto generated = company_generator::generate_company(options);
  TempDir dir;
  ASSERT_TRUE(company_generator::write_company_files(generated, dir.path(), "001"));
  rebuild_tests::install_fespo_texts(dir);
  const auto result = rebuild_tests::run_fespo(dir, "\"1\" \"0\"");
  ASSERT_EQ(result.exit_status, 0);
  const auto after = load_company(dir.path(), "001");
  // Each account's count stops at 32767, the largest signed 16-bit value.
  for (const auto& account : after.accounts) EXPECT_EQ(account.movement_count, 32767);
  EXPECT_EQ(after.accounts[0].first_entry, 1);
  // Chain ends are 32-bit and go on past the cap.
  EXPECT_EQ(after.accounts[0].last_entry, 33000);
}

TEST(Rebuild, AnEmptyJournalLeavesZeroTotalsAndKeepsTheLastDates) {
  CompanyFixture before = three_accounts();
  before.account(1000)->debit_total = 99.0;
  before.account(1000)->movement_count = 3;
  before.account(1000)->last_debit_date = pack_date(1, 1, 2023);
  // A field outside the rebuild's reach, so it must stay.
  before.account(1000)->previous_year_balance = 12.5;
  // The header's spare number, which the clearing resets like every account record's.
  before.account_header.spare_numbers[1] = 8;
  Rebuilt run;
  rebuild(run, before);
  ASSERT_EQ(run.result.exit_status, 0);
  const auto& cash = *run.after.account(1000);
  EXPECT_EQ(cash.debit_total, 0.0);
  EXPECT_EQ(cash.movement_count, 0);
  // The last dates are not cleared, so with nothing posted the old date stays.
  EXPECT_EQ(cash.last_debit_date, pack_date(1, 1, 2023));
  EXPECT_EQ(cash.previous_year_balance, 12.5);
  EXPECT_EQ(run.after.account_header.spare_numbers[1], 0);
  EXPECT_EQ(run.after.journal_header.last_index, 0);
}

}  // namespace
