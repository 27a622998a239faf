// Ins in the correction browser: an empty entry put in front of the chosen
// one. The entries after it move up, and every chain (and every account's
// chain ends) must be valid right after the insert.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "journal/browser.h"
#include "journal/engine_harness.h"
#include "journal/record_diff.h"
#include "journal/vosk_run.h"
#include "journal/vosk_state.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/invariants.h"
#include "support/record_fields.h"
#include "ui/globals.h"

namespace {

using journal::BrowserUse;
using journal::vosk;
using records::pack_date;
using test_support::CompanyFixture;
using vosk_test::EngineHarness;
using vosk_test::record_differences;

// Seven posted entries: account chains that start, end and pass at every
// entry, two one-sided entries (3 and 6) and an entry (2) whose
// predecessor in both its chains is the entry just before it.
CompanyFixture journal_company() {
  CompanyFixture c = vosk_test::basic_company();
  c.add_entry(pack_date(1, 3, 2024), 1000, 3200, 100, "Sale");
  c.add_entry(pack_date(2, 3, 2024), 3200, 1000, 40, "Refund");
  c.add_entry(pack_date(3, 3, 2024), 1000, 0, 25, "Cash in, open");
  c.add_entry(pack_date(4, 3, 2024), 2000, 1100, 60, "Payment");
  auto& marked = c.add_entry(pack_date(5, 3, 2024), 1000, 3200, 80, "Sale 2");
  marked.entry_mark = 0x83;
  marked.highlight_flag = 0x80;
  marked.document_number = 4711;
  marked.vat_code = 2;
  marked.vat_rate = 8;
  marked.vat_amount = 6.4;
  c.add_entry(pack_date(6, 3, 2024), 0, 1000, 25, "Cash out, closed");
  c.add_entry(pack_date(7, 3, 2024), 3200, 2000, 10, "Last");
  vosk_test::post_fixture_entries(c);
  return c;
}

// The same company with the one-sided entries chained through their empty
// sides, as the rebuild leaves them.
CompanyFixture journal_company_with_suspense_chain() {
  CompanyFixture c = journal_company();
  c.entries[2].next_credit = 6;
  c.entries[5].prev_debit = 3;
  c.account_header.first_entry = 3;
  c.account_header.last_entry = 6;
  return c;
}

// Inserts in front of entry c with Ins in the correction browser.
CompanyFixture insert_at(const CompanyFixture& company, int c) {
  EngineHarness engine(company, "\"" + std::to_string(c) + "\" <Enter> <Ins> <Esc>");
  EXPECT_EQ(journal::browse_journal(BrowserUse::correction), -1);
  EXPECT_EQ(vosk.next_entry_number, static_cast<int>(company.entries.size()) + 2);
  return engine.load();
}

// An entry without its links, for comparing what must not change.
records::JournalRecord unlinked(records::JournalRecord e) {
  e.prev_debit = e.prev_credit = e.next_debit = e.next_credit = 0;
  return e;
}

// The empty entry made from entry `selected`.
records::JournalRecord empty_entry_from(records::JournalRecord e) {
  test_support::put_slot_text(e.entry_text, vosk_test::text_line(189));
  e.amount = e.debit_side_amount = e.credit_side_amount = e.vat_amount = e.vat_rate = 0;
  e.vat_code = 0;
  return unlinked(e);
}

void expect_inserted(const CompanyFixture& before, const CompanyFixture& after, int c,
                     const test_support::InvariantOptions& options, const std::string& name) {
  const int last = static_cast<int>(before.entries.size());
  ASSERT_EQ(after.journal_header.last_index, last + 1) << name;
  ASSERT_GE(after.entries.size(), static_cast<std::size_t>(last + 1)) << name;
  for (int j = 1; j < c; ++j)
    EXPECT_EQ(record_differences(unlinked(after.entries[j - 1]), unlinked(before.entries[j - 1])), "")
        << name << ": entry " << j << " stays";
  for (int j = c; j <= last; ++j)
    EXPECT_EQ(record_differences(unlinked(after.entries[j]), unlinked(before.entries[j - 1])), "")
        << name << ": entry " << j << " moves to " << j + 1;
  EXPECT_EQ(record_differences(unlinked(after.entries[c - 1]), empty_entry_from(before.entries[c - 1])), "")
      << name << ": the new entry " << c;
  EXPECT_EQ(test_support::invariant_report(after, test_support::baseline_of(before), options), "") << name;
  for (std::size_t i = 0; i < before.accounts.size(); ++i) {
    records::AccountRecord expected = before.accounts[i];
    expected.first_entry = after.accounts[i].first_entry;
    expected.last_entry = after.accounts[i].last_entry;
    EXPECT_EQ(record_differences(after.accounts[i], expected), "")
        << name << ": only the chain ends of account " << expected.account_number << " may change";
  }
  EXPECT_EQ(after.journal_header.archive_state, before.journal_header.archive_state) << name;
}

TEST(EntryInsert, EveryPositionKeepsEveryChainValid) {
  const CompanyFixture company = journal_company();
  for (int c = 1; c <= 7; ++c)
    expect_inserted(company, insert_at(company, c), c, {}, "insert at " + std::to_string(c));
}

TEST(EntryInsert, TheRebuildsSuspenseChainStaysValidToo) {
  const CompanyFixture company = journal_company_with_suspense_chain();
  test_support::InvariantOptions linked;
  linked.suspense_chain = test_support::SuspenseChain::linked;
  ASSERT_EQ(test_support::invariant_report(company, {}, linked), "");
  for (int c : {1, 3, 4, 6, 7})
    expect_inserted(company, insert_at(company, c), c, linked, "insert at " + std::to_string(c));
}

TEST(EntryInsert, AtEntryOneTheNewEntryLeadsBothChains) {
  const CompanyFixture before = journal_company();
  const CompanyFixture after = insert_at(before, 1);
  const auto& fresh = after.entries[0];
  EXPECT_EQ(fresh.prev_debit, 0);
  EXPECT_EQ(fresh.prev_credit, 0);
  EXPECT_EQ(fresh.next_debit, 2);
  EXPECT_EQ(fresh.next_credit, 2);
  const auto& moved = after.entries[1];
  EXPECT_EQ(moved.prev_debit, 1);
  EXPECT_EQ(moved.prev_credit, 1);
  EXPECT_EQ(moved.next_debit, 3);  // Cash: old entry 2, now 3
  EXPECT_EQ(moved.next_credit, 3);  // Sales: old entry 2, now 3
  const auto* cash = after.accounts.data();
  EXPECT_EQ(cash->first_entry, 1);
  EXPECT_EQ(cash->last_entry, 7);
  EXPECT_EQ(records::slot_string(fresh.entry_text), vosk_test::text_line(189));
  EXPECT_EQ(fresh.entry_date, before.entries[0].entry_date);
}

TEST(EntryInsert, AtTheLastEntryThatEntryMovesBehindTheNewOne) {
  const CompanyFixture before = journal_company();
  const CompanyFixture after = insert_at(before, 7);
  EXPECT_EQ(record_differences(unlinked(after.entries[7]), unlinked(before.entries[6])), "");
  // The last entry ended both its chains; the new entry now stands before it.
  EXPECT_EQ(after.entries[6].next_debit, 8);
  EXPECT_EQ(after.entries[6].next_credit, 8);
  EXPECT_EQ(after.entries[7].prev_debit, 7);
  EXPECT_EQ(after.entries[7].prev_credit, 7);
  for (const auto& account : after.accounts)
    if (account.account_number == 3200 || account.account_number == 2000) {
      EXPECT_EQ(account.last_entry, 8);
    }
}

TEST(EntryInsert, TheNewEntryKeepsTheMarksAndTakesTheLastTextLine) {
  const CompanyFixture before = journal_company();
  const CompanyFixture after = insert_at(before, 5);
  const auto& fresh = after.entries[4];
  EXPECT_EQ(fresh.entry_mark, 0x83);
  EXPECT_EQ(fresh.highlight_flag, 0x80);
  EXPECT_EQ(fresh.document_number, 4711);
  EXPECT_EQ(fresh.vat_code, 0);
  EXPECT_EQ(fresh.vat_amount, 0);
  EXPECT_EQ(fresh.amount, 0);
}

TEST(EntryInsert, TheScreenShowsTheNewEntryAndTheNewCount) {
  EngineHarness engine(journal_company(), "\"4\" <Enter> <Ins> <Down> <Esc>");
  EXPECT_EQ(journal::browse_journal(BrowserUse::correction), -1);
  // After Down the moved entry 5 (the old 4) is selected, the new entry 4
  // above it.
  EXPECT_EQ(EngineHarness::row_text(15, 36, 36 + 10), vosk_test::padded(vosk_test::text_line(189), 11));
  EXPECT_EQ(EngineHarness::row_text(15, 92, 96), "    4");
  EXPECT_EQ(EngineHarness::row_text(16, 36, 42), "Payment");
  EXPECT_EQ(EngineHarness::row_text(16, 92, 96), "    5");
  EXPECT_EQ(EngineHarness::row_text(17, 91, 96), "     8") << "the entry count";
}

// A file that refuses the insert's writes: the journal file at once (its
// new length), the accounts file only after every entry has moved (the
// chain ends). Either way every record written is put back, and the
// journal and the accounts are as they were. Only the accounts file, which
// refuses the put-back of its record as well, leaves the journal marked
// for the rebuild.
// The insert is all or nothing: whichever file cannot be written, every
// record goes back and nothing needs the rebuild.
TEST(EntryInsert, AFileThatCannotBeWrittenLosesNoEntry) {
  const CompanyFixture company = journal_company();
  for (const char* read_only : {"VOSKNA.001", "MASDAT.001"}) {
    EngineHarness engine(company, "\"2\" <Enter> <Ins> <Esc>");
    const CompanyFixture before = engine.load();
    auto& file = std::string(read_only) == "MASDAT.001" ? vosk.files.accounts : vosk.files.journal;
    ASSERT_TRUE(file.open(engine.path() + "/" + read_only, "rb"));
    EXPECT_EQ(journal::browse_journal(BrowserUse::correction), -1) << read_only << ": the browser ends at the failure";
    EXPECT_EQ(engine.messages(),
              std::vector<std::string>{std::string(vosk_test::text_line(210)) + " " + read_only + ": other failure"})
        << read_only;
    EXPECT_EQ(vosk.archive_state_at_start, 0) << read_only;
    EXPECT_EQ(vosk.next_entry_number, 8) << read_only;
    const CompanyFixture after = engine.load();
    EXPECT_EQ(record_differences(after.journal_header, before.journal_header), "") << read_only;
    ASSERT_EQ(after.entries.size(), before.entries.size()) << read_only << ": the journal keeps its length";
    for (std::size_t j = 0; j < before.entries.size(); ++j)
      EXPECT_EQ(record_differences(after.entries[j], before.entries[j]), "") << read_only << ": entry " << j + 1;
    ASSERT_EQ(after.accounts.size(), before.accounts.size());
    for (std::size_t a = 0; a < before.accounts.size(); ++a)
      EXPECT_EQ(std::memcmp(&after.accounts[a], &before.accounts[a], sizeof after.accounts[a]), 0)
          << read_only << ": account record " << a + 1;
  }
}

}  // namespace
