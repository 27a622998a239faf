// The journal sorts (menu items 2, 3 and 6) run end to end: the orders in
// both directions, where entries with equal keys end, entries carried
// whole, the rebuild that follows, what stays untouched, and the ways out
// that leave the files as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rebuild/fespo_run.h"
#include "rebuild/generated_company.h"
#include "rebuild/reference_rebuild.h"
#include "records/packed_date.h"
#include "support/company_fixture.h"
#include "support/program_run.h"

namespace {

using rebuild_tests::entry_without_links;
using rebuild_tests::fespo_line;
using rebuild_tests::FespoRun;
using records::JournalRecord;
using records::pack_date;
using test_support::CompanyFixture;
using test_support::parse_snapshots;

// Entries a, b, c, ... dated on the given days of March 2024 with the
// given document numbers, over three accounts and the empty side, with
// stale links; the archive state says that a correction left the totals
// out of step, so a rebuild shows in it. A scratch record follows the
// last entry.
CompanyFixture journal_with(const std::vector<int>& days, const std::vector<int>& documents) {
  CompanyFixture company;
  company.add_account(1000, "Cash");
  company.add_account(2000, "Bank");
  company.add_account(3000, "Sales");
  const std::int32_t pairs[][2] = {{1000, 3000}, {2000, 1000}, {1000, 0}, {3000, 2000}, {0, 3000}};
  for (std::size_t i = 0; i < days.size(); ++i) {
    const auto& pair = pairs[i % 5];
    JournalRecord& e = company.add_entry(pack_date(days[i], 3, 2024), pair[0], pair[1], 10.0 * (i + 1),
                                         std::string(1, static_cast<char>('a' + i)));
    e.document_number = documents.empty() ? static_cast<std::int32_t>(i + 1) : documents[i];
    e.entry_mark = static_cast<std::uint8_t>(i % 3 == 0 ? 0x83 : 0);
    e.vat_code = static_cast<std::uint8_t>(i % 10);
    e.prev_debit = static_cast<std::int32_t>(i + 7);  // stale
  }
  company.last_index = static_cast<int>(days.size());
  company.add_entry(pack_date(1, 1, 2024), 1000, 2000, 1.0, "scratch");
  company.journal_header.archive_state = records::ArchiveState::accounts_corrected;
  company.journal_header.opening_date = pack_date(31, 12, 2023);
  company.journal_header.open_imbalance = 12.5;
  return company;
}

std::string labels(const CompanyFixture& company) {
  std::string text;
  for (int i = 0; i < company.last_index.value_or(company.journal_header.last_index); ++i)
    text += company.entries[static_cast<std::size_t>(i)].entry_text;
  return text;
}

// The entry of the company labelled `label`.
const JournalRecord& entry_labelled(const CompanyFixture& company, char label) {
  for (const JournalRecord& e : company.entries)
    if (e.entry_text[0] == label && e.entry_text[1] == '\0') return e;
  throw std::runtime_error(std::string("no entry ") + label);
}

const std::vector<int> kDays = {5, 3, 9, 3, 1, 7, 3};
const std::vector<int> kDocuments = {40, 12, 7, 12, 99, 3, 55};

TEST(JournalSorts, EachOrderMovesWholeEntriesAndTheRebuildFollows) {
  struct Case {
    const char* what;
    std::string keys;
    std::vector<int> days;
    const char* order;
  };
  const std::vector<Case> cases = {
      {"date, ascending", "\"2\" <Enter> \"0\"", kDays, "edgbafc"},
      {"date, descending", "\"2\" <Down> <Enter> \"0\"", kDays, "cfabdge"},
      {"date, descending by its hotkey", "\"2\" \"d\" \"0\"", kDays, "cfabdge"},
      {"date, already in order: equal dates stay", "\"2\" <Enter> \"0\"", {1, 3, 3, 3, 4, 4, 8}, "abcdefg"},
      {"date, equal dates moved by the long step", "\"2\" <Enter> \"0\"", {2, 1, 1, 1}, "dbca"},
      {"stable date sort", "\"3\" \"0\"", kDays, "ebdgafc"},
      {"stable date sort, equal dates keep their order", "\"3\" \"0\"", {2, 1, 1, 1}, "bcda"},
      {"document, the yes letter: descending", "\"6\" \"y\" \"0\"", kDays, "egabdcf"},
      {"document, another key: ascending", "\"6\" \"n\" \"0\"", kDays, "fcdbage"},
      {"document, Enter: ascending", "\"6\" <Enter> \"0\"", kDays, "fcdbage"},
  };
  for (const Case& c : cases) {
    const CompanyFixture before = journal_with(c.days, c.days == kDays ? kDocuments : std::vector<int>{});
    FespoRun run;
    rebuild_tests::run_fespo_on(run, before, c.keys);
    ASSERT_EQ(run.result.exit_status, 0) << c.what;
    const CompanyFixture& after = run.after;
    EXPECT_EQ(labels(after), c.order) << c.what;
    for (int i = 0; i < after.journal_header.last_index; ++i) {
      const JournalRecord& moved = after.entries[static_cast<std::size_t>(i)];
      EXPECT_EQ(entry_without_links(moved), entry_without_links(entry_labelled(before, moved.entry_text[0])))
          << c.what << ": entry " << moved.entry_text << " carried whole";
    }
    EXPECT_EQ(rebuild_tests::rebuilt_invariants(after), "") << c.what;
    EXPECT_EQ(after.journal_header.archive_state, records::ArchiveState::normal) << c.what << ": rebuilt";
    EXPECT_EQ(after.journal_header.opening_date, before.journal_header.opening_date) << c.what;
    EXPECT_EQ(after.journal_header.open_imbalance, 12.5) << c.what;
    ASSERT_EQ(after.entries.size(), before.entries.size()) << c.what;
    EXPECT_EQ(entry_without_links(after.entries.back()), entry_without_links(before.entries.back()))
        << c.what << ": the record after the last entry";
    EXPECT_EQ(after.entries.back().prev_debit, before.entries.back().prev_debit) << c.what;
  }
}

// A generated journal whose entries are dated at random through the year
// (many to a date): both date sorts put it in date order with every entry
// carried whole, and the rebuild after them holds.
TEST(JournalSorts, AJournalInRandomDateOrderIsPutInOrderWithEveryEntryKept) {
  company_generator::GeneratorOptions options;
  options.accounts = 40;
  options.entries = 3000;
  options.seed = 9;
  options.one_sided_percent = 5;
  options.random_dates = true;
  const CompanyFixture before = rebuild_tests::generated_fixture(options);
  std::multiset<std::string> entries_before;
  for (const JournalRecord& e : before.entries) entries_before.insert(entry_without_links(e));
  for (const char* keys : {"\"2\" <Enter> \"0\"", "\"3\" \"0\""}) {
    FespoRun run;
    rebuild_tests::run_fespo_on(run, before, keys);
    ASSERT_EQ(run.result.exit_status, 0) << keys;
    const CompanyFixture& after = run.after;
    ASSERT_EQ(after.entries.size(), before.entries.size()) << keys;
    std::multiset<std::string> entries_after;
    for (std::size_t i = 0; i < after.entries.size(); ++i) {
      entries_after.insert(entry_without_links(after.entries[i]));
      if (i > 0) {
        EXPECT_LE(after.entries[i - 1].entry_date, after.entries[i].entry_date) << keys << " at " << i + 1;
      }
    }
    EXPECT_EQ(entries_after, entries_before) << keys << ": every entry, none twice";
    EXPECT_EQ(rebuild_tests::rebuilt_invariants(after), "") << keys;
  }
}

TEST(JournalSorts, TheDatePickListOffersBothOrdersAndLeavingItChangesNothing) {
  for (const char* leave : {"<Esc>", "<Left>", "<Right>"}) {
    const CompanyFixture before = journal_with(kDays, kDocuments);
    FespoRun run;
    before.write(run.dir.path());
    const auto bytes_before = rebuild_tests::read_company_bytes(run.dir.path());
    rebuild_tests::run_fespo_on(run, before, std::string("\"2\" <Screen> ") + leave + " <Screen> \"0\"");
    ASSERT_EQ(run.result.exit_status, 0) << leave;
    EXPECT_TRUE(rebuild_tests::read_company_bytes(run.dir.path()) == bytes_before)
        << leave << ": no sort and no rebuild";

    const auto shots = parse_snapshots(run.result.screens);
    ASSERT_GE(shots.size(), 2u);
    const auto& list = shots[0];
    EXPECT_EQ(list.text(25, 1, static_cast<int>(fespo_line(59).size())), fespo_line(59));
    EXPECT_NE(list.text(10, 25, 70).find(fespo_line(59)), std::string::npos) << "the title";
    EXPECT_NE(list.text(11, 25, 70).find("Ascending"), std::string::npos);
    EXPECT_NE(list.text(12, 25, 70).find("Descending"), std::string::npos);
    EXPECT_EQ(shots[1].text(11, 25, 70).find("Ascending"), std::string::npos) << "the screen is put back";
  }
}

TEST(JournalSorts, OneEntryOrNoneIsLeftAsItIs) {
  for (const char* keys : {"\"2\" <Enter> \"0\"", "\"2\" <Down> <Enter> \"0\"", "\"3\" \"0\"", "\"6\" \"y\" \"0\""}) {
    for (const std::vector<int>& days : {std::vector<int>{4}, std::vector<int>{}}) {
      const CompanyFixture before = journal_with(days, {});
      FespoRun run;
      rebuild_tests::run_fespo_on(run, before, keys);
      ASSERT_EQ(run.result.exit_status, 0) << keys;
      EXPECT_EQ(labels(run.after), labels(before)) << keys;
      EXPECT_EQ(run.after.journal_header.last_index, static_cast<int>(days.size())) << keys;
      EXPECT_EQ(run.after.journal_header.archive_state, records::ArchiveState::normal) << keys << ": rebuilt";
      EXPECT_EQ(rebuild_tests::rebuilt_invariants(run.after), "") << keys;
    }
  }
}

// A journal ending before its last entry is a damaged file, reported at
// start: no sort runs on it.
TEST(JournalSorts, AJournalEndingBeforeItsLastEntryIsNotSorted) {
  for (const char* keys : {"\"2\" <Enter> <Screen> <Enter> \"0\"", "\"3\" <Screen> <Enter> \"0\"",
                           "\"6\" \"n\" <Screen> <Enter> \"0\""}) {
    CompanyFixture before = journal_with(kDays, kDocuments);
    before.entries.pop_back();  // the scratch record
    before.last_index = 9;      // two entries more than the file holds
    FespoRun run;
    before.write(run.dir.path());
    const auto bytes_before = rebuild_tests::read_company_bytes(run.dir.path());
    rebuild_tests::run_fespo_on(run, before, keys);
    ASSERT_EQ(run.result.exit_status, 255) << keys;
    EXPECT_TRUE(rebuild_tests::read_company_bytes(run.dir.path()) == bytes_before) << keys;
    bool shown = false;
    for (const auto& shot : parse_snapshots(run.result.screens))
      shown |= shot.text(25, 41, 40 + static_cast<int>(fespo_line(78).size())) == fespo_line(78);
    EXPECT_TRUE(shown) << keys;
  }
}

TEST(JournalSorts, AJournalThatCannotBeWrittenStaysAsItWasAndTheUserIsTold) {
  for (const char* keys : {"\"2\" <Enter> \"0\"", "\"3\" \"0\"", "\"6\" \"y\" \"0\""}) {
    // A journal larger than the files the program may write.
    std::vector<int> days;
    for (int i = 0; i < 1200; ++i) days.push_back(28 - i % 28);
    const CompanyFixture before = journal_with(days, {});
    FespoRun run;
    before.write(run.dir.path());
    rebuild_tests::install_fespo_texts(run.dir);
    const auto bytes_before = rebuild_tests::read_company_bytes(run.dir.path());

    test_support::ProgramRun limited;
    limited.program = "/bin/sh";
    limited.arguments = {"-c", "trap '' XFSZ; ulimit -f 100; exec \"$0\" C: 001 ENG",
                         test_support::built_program("fespo")};
    limited.directory = run.dir.path();
    limited.keys = keys;
    limited.snapshot_on_pause = true;
    const auto result = test_support::run_program(limited);
    EXPECT_EQ(result.exit_status, 0) << keys;
    EXPECT_TRUE(rebuild_tests::read_company_bytes(run.dir.path()) == bytes_before)
        << keys << ": journal and accounts unchanged, no rebuild";
    EXPECT_FALSE(std::filesystem::exists(run.dir.file("VOSKNA.001.new"))) << keys;
    const auto shots = parse_snapshots(result.screens);
    ASSERT_GE(shots.size(), 1u) << keys;
    const std::string message = fespo_line(75);
    EXPECT_NE(shots[0].text(25, 1, 96).find(message + " VOSKNA.001"), std::string::npos) << keys << ": " << shots[0].text(25, 1, 96);
    EXPECT_EQ(shots[0].bells, 1) << keys;
  }
}

// The sync call of the directory after the sorted journal took its name,
// counted among the sync calls of a run of the sort.
int directory_sync_after_the_sort(const CompanyFixture& company) {
  FespoRun traced;
  company.write(traced.dir.path());
  rebuild_tests::install_fespo_texts(traced.dir);
  test_support::ProgramRun sort =
      test_support::company_program_run("fespo", traced.dir.path(), "\"2\" <Enter> \"1\" \"0\"");
  sort.environment["TAVIRO_TRACE_IO"] = "1";
  std::istringstream events(test_support::run_program(sort).events);
  int syncs = 0;
  bool renamed = false;
  for (std::string line; std::getline(events, line);) {
    renamed = renamed || line.find(" io rename VOSKNA.001.new VOSKNA.001") != std::string::npos;
    if (line.find(" io sync ") == std::string::npos) continue;
    ++syncs;
    if (renamed && line.size() >= 2 && line.compare(line.size() - 2, 2, "./") == 0) return syncs;
  }
  return 0;
}

// The sorted journal took the journal's name, but the directory could not
// be synced after the rename: the user is told the journal is written but
// not yet safe on disk, and the program works on the journal that now
// holds the name, so that the rebuild after the sort puts its links right
// on the disk.
TEST(JournalSorts, AJournalWhoseNewNameMayNotOutlastAPowerCutIsTheOneTheProgramWorksOn) {
  const CompanyFixture before = journal_with(kDays, kDocuments);
  const int directory_sync = directory_sync_after_the_sort(before);
  ASSERT_GT(directory_sync, 0);
  FespoRun run;
  before.write(run.dir.path());
  rebuild_tests::install_fespo_texts(run.dir);
  test_support::ProgramRun sort = test_support::company_program_run("fespo", run.dir.path(), "\"2\" <Enter> \"1\" \"0\"");
  sort.environment["TAVIRO_FAIL_IO"] = "sync:" + std::to_string(directory_sync);
  const auto result = test_support::run_program(sort);
  ASSERT_EQ(result.exit_status, 0);
  const auto shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 1u);
  const std::string message = fespo_line(79) + " VOSKNA.001";
  EXPECT_EQ(shots[0].text(25, 41, 40 + static_cast<int>(message.size())), message);
  const CompanyFixture after = test_support::load_company(run.dir.path(), "001");
  EXPECT_EQ(labels(after), "edgbafc") << "sorted";
  EXPECT_EQ(rebuild_tests::rebuilt_invariants(after), "") << "the rebuild reached the journal on the disk";
  EXPECT_EQ(after.journal_header.archive_state, records::ArchiveState::normal);
}

}  // namespace
