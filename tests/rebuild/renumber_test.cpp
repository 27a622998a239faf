// The renumbering of document numbers (menu item 7): after the operations
// password every entry's document number is its entry number, whatever the
// order; nothing else changes and no rebuild follows. A wrong password or
// Esc changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rebuild/fespo_run.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/record_fields.h"

namespace {

using rebuild_tests::FespoRun;
using records::JournalRecord;
using records::pack_date;
using test_support::CompanyFixture;
using test_support::parse_snapshots;

// A password longer than the ten places the field once had.
constexpr const char* kPassword = "long-secret-42";

// Entries out of date order with assorted document numbers, and a scratch
// record after the last entry.
CompanyFixture company_with_documents() {
  CompanyFixture company;
  test_support::put_slot_text(company.company.operations_password, kPassword);
  company.add_account(1000, "Cash");
  company.add_account(3000, "Sales");
  const int days[] = {9, 2, 30, 2, 14};
  const int documents[] = {777, 5, 5, -3, 123456};
  for (int i = 0; i < 5; ++i) {
    JournalRecord& e = company.add_entry(pack_date(days[i], 3, 2024), i % 2 ? 3000 : 1000, i % 2 ? 1000 : 3000,
                                         10.0 + i, "entry " + std::to_string(i + 1));
    e.document_number = documents[i];
  }
  company.last_index = 5;
  company.add_entry(pack_date(1, 1, 2024), 1000, 3000, 1.0, "scratch").document_number = 99;
  return company;
}

TEST(Renumber, EveryEntryGetsItsEntryNumberAndNothingElseChanges) {
  FespoRun run;
  ASSERT_TRUE(rebuild_tests::write_rebuilt_company(run.dir, company_with_documents()));
  const CompanyFixture before = test_support::load_company(run.dir.path(), "001");
  const auto bytes_before = rebuild_tests::read_company_bytes(run.dir.path());
  run.result = rebuild_tests::run_fespo(run.dir, std::string("\"7\" \"") + kPassword + "\" <Enter> <Screen> \"0\"");
  ASSERT_EQ(run.result.exit_status, 0);
  const CompanyFixture after = test_support::load_company(run.dir.path(), "001");

  ASSERT_EQ(after.entries.size(), before.entries.size());
  for (int j = 1; j <= 5; ++j) {
    JournalRecord expected = before.entries[static_cast<std::size_t>(j - 1)];
    expected.document_number = j;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&after.entries[static_cast<std::size_t>(j - 1)]), 128),
              std::string(reinterpret_cast<const char*>(&expected), 128))
        << "entry " << j;
  }
  EXPECT_EQ(after.entries[5].document_number, 99) << "the record after the last entry";
  EXPECT_TRUE(rebuild_tests::read_company_bytes(run.dir.path()).accounts == bytes_before.accounts);
  EXPECT_EQ(rebuild_tests::rebuilt_invariants(after), "");

  // Each entry as a line of the work area, in this program's layout.
  const auto shots = parse_snapshots(run.result.screens);
  ASSERT_GE(shots.size(), 1u);
  EXPECT_EQ(shots[0].text(6, 2, 36), "090324 1000   3000   1      entry 1");
  EXPECT_EQ(shots[0].text(6, 71, 95), "EUR           10.00     1");
  EXPECT_EQ(shots[0].text(10, 2, 23), "140324 1000   3000   5");
  EXPECT_EQ(shots[0].text(11, 2, 95), std::string(94, ' ')) << "one row per entry";
  EXPECT_EQ(shots[0].text(23).find(kPassword), std::string::npos);
}

TEST(Renumber, AWrongPasswordOrEscChangesNothingAndSaysNothing) {
  for (const std::string keys : {"\"7\" \"long-secret-4\" <Enter> <Screen> \"0\"",
                                 "\"7\" \"long-secret-42x\" <Enter> <Screen> \"0\"",
                                 "\"7\" \"long-secret-42\" <Esc> <Screen> \"0\"", "\"7\" <Enter> <Screen> \"0\""}) {
    FespoRun run;
    ASSERT_TRUE(rebuild_tests::write_rebuilt_company(run.dir, company_with_documents()));
    const auto bytes_before = rebuild_tests::read_company_bytes(run.dir.path());
    run.result = rebuild_tests::run_fespo(run.dir, keys);
    ASSERT_EQ(run.result.exit_status, 0) << keys;
    EXPECT_TRUE(rebuild_tests::read_company_bytes(run.dir.path()) == bytes_before) << keys;
    EXPECT_EQ(run.result.events, "") << keys << ": no message, no bell";
    const auto shots = parse_snapshots(run.result.screens);
    ASSERT_GE(shots.size(), 1u) << keys;
    EXPECT_EQ(shots[0].text(23, 2, 95), std::string(94, ' ')) << keys << ": the work area is cleared";
  }
}

}  // namespace
