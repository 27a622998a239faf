// A posting whose accounts file fails to read between the first write of
// the posting and the write of its entry: every such read failed in turn.
// The account panels read the accounts again there; what they could not
// read must not change the entry, whose side currencies are those the form
// set when its account fields were accepted, and each failure is said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io_failures/failure_runs.h"
#include "io_failures/io_trace.h"
#include "io_failures/standard_company.h"
#include "records/company_record.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

// Home accounts and a bank account kept in CHF (currency 1 at 0.95).
void write_franc_company(const std::string& directory) {
  test_support::CompanyFixture c;
  test_support::put_currency(c.company, 1, "CHF", 0.95);
  c.add_account(1000, "Cash");
  c.add_account(1020, "Bank CHF").currency_index = 1;
  c.add_account(3200, "Sales");
  c.write(directory);
  install_text(directory, "VOSK.ENG");
  test_support::write_file(directory + "/fkey.def", function_key_texts());
}

// Two entries: 80.00 typed in CHF from the franc account to cash, then
// cash to the franc account; each side amount taken as offered.
const std::string kKeys =
    "\"1\" "
    "\"3\" <Enter> \"1\" <Enter> \"2024\" <Enter> \"1020\" <Enter> \"1000\" <Enter> \"7\" <Enter> "
    "\"Francs to cash\" <Enter> \"1\" <Enter> \"80\" <Enter> <Enter> <Enter> <Enter> <Enter> "
    "\"4\" <Enter> \"1\" <Enter> \"2024\" <Enter> \"1000\" <Enter> \"1020\" <Enter> \"8\" <Enter> "
    "\"Cash to francs\" <Enter> <Enter> \"50\" <Enter> <Enter> <Enter> <Enter> <Enter> "
    "<Esc> \"0\"";

bool is_accounts_file(const std::string& path) {
  return path.size() >= 10 && path.compare(path.size() - 10, 10, "MASDAT.001") == 0;
}
bool is_journal_file(const std::string& path) {
  return path.size() >= 10 && path.compare(path.size() - 10, 10, "VOSKNA.001") == 0;
}

// The numbers (counted over every read of the run, as TAVIRO_FAIL_IO
// counts them) of the reads of the accounts file that fall between a
// posting's first write of the accounts file and its write of the entry.
std::vector<long> reads_inside_postings(const std::vector<TracedEvent>& events) {
  std::vector<long> reads;
  long read_number = 0;
  bool posting = false;
  for (const TracedEvent& e : events) {
    if (e.what == "key") posting = false;
    if (e.what != "io") continue;
    if (is_call(e, "read")) {
      ++read_number;
      if (posting && is_accounts_file(e.path)) reads.push_back(read_number);
    } else if (is_call(e, "write")) {
      if (is_accounts_file(e.path)) posting = true;
      if (is_journal_file(e.path)) posting = false;
    }
  }
  return reads;
}

struct PostingRun {
  test_support::TempDir dir;
  RunView view;
  test_support::CompanyFixture after;
};

void run_postings(PostingRun& run, const std::string& fail_io, bool traced) {
  write_franc_company(run.dir.path());
  test_support::ProgramRun program =
      failure_run("vosk", {"C:", "001", "ENG"}, run.dir.path(), kKeys, {}, fail_io);
  if (traced) program.environment["TAVIRO_TRACE_IO"] = "1";
  run.view.result = test_support::run_program(program);
  run.view.shots = test_support::parse_snapshots(run.view.result.screens);
  run.after = test_support::load_company(run.dir.path(), "001");
}

// A message naming the accounts file on the bottom row after the failure.
bool accounts_file_named_after(const RunView& view, long n) {
  const std::string failure = "io-fail read " + std::to_string(n);
  const std::size_t at = view.result.events.find(failure);
  if (at == std::string::npos) return false;
  // The bells after the failure, each with its snapshot in order.
  std::size_t bells_before = 0;
  for (std::size_t p = view.result.events.find(" bell"); p != std::string::npos && p < at;
       p = view.result.events.find(" bell", p + 1))
    ++bells_before;
  std::size_t bell = 0;
  for (const auto& shot : view.shots) {
    if (shot.reason != "bell") continue;
    if (bell++ >= bells_before && shot.text(25, 41, 96).find("MASDAT.001") != std::string::npos) return true;
  }
  return false;
}

TEST(JournalSideCurrencies, PanelsThatCannotBeReadChangeNothingThePostingWrites) {
  PostingRun clean;
  run_postings(clean, "", true);
  ASSERT_EQ(clean.view.result.exit_status, 0) << clean.view.result.stderr_text;
  ASSERT_EQ(clean.after.entries.size(), 2u);
  EXPECT_EQ(clean.after.entries[0].debit_currency, 1);
  EXPECT_EQ(clean.after.entries[0].credit_currency, 0);
  EXPECT_EQ(clean.after.entries[1].debit_currency, 0);
  EXPECT_EQ(clean.after.entries[1].credit_currency, 1);

  const std::vector<long> reads = reads_inside_postings(traced_events(clean.view.result.events));
  // Per posting: the debit panel, the credit account's posting, the credit
  // panel.
  ASSERT_EQ(reads.size(), 6u) << clean.view.result.events;

  for (std::size_t k = 0; k < reads.size(); ++k) {
    const long n = reads[k];
    const bool panel = k % 3 != 1;
    const std::string label = std::string(panel ? "panel " : "posting ") + "read:" + std::to_string(n);
    PostingRun failed;
    run_postings(failed, "read:" + std::to_string(n), false);
    expect_sound_end(failed.view.result, label);
    const FailureSeen seen = failure_seen(failed.view, "read", n);
    ASSERT_TRUE(seen.reached) << label;
    EXPECT_TRUE(seen.message_after) << label << ": the failure is said";
    // Every entry on file is one of the failure-free run's, with its side
    // currencies and amounts. A posting that stopped at its credit
    // account's record wrote no entry, and its message said so.
    for (const auto& entry : failed.after.entries) {
      if (entry.entry_date == 0) continue;
      const std::string text = records::slot_string(entry.entry_text);
      bool matched = false;
      for (const auto& expected : clean.after.entries) {
        if (records::slot_string(expected.entry_text) != text) continue;
        matched = true;
        EXPECT_EQ(entry.debit_currency, expected.debit_currency) << label << " " << text;
        EXPECT_EQ(entry.credit_currency, expected.credit_currency) << label << " " << text;
        EXPECT_EQ(entry.debit_side_amount, expected.debit_side_amount) << label << " " << text;
        EXPECT_EQ(entry.credit_side_amount, expected.credit_side_amount) << label << " " << text;
      }
      EXPECT_TRUE(matched) << label << ": an entry the run without a failure did not post: " << text;
    }
    if (panel) {
      // A panel that cannot be read stops nothing: both entries are
      // posted, and the message names the file.
      EXPECT_EQ(failed.after.entries.size(), 2u) << label;
      EXPECT_TRUE(accounts_file_named_after(failed.view, n)) << label;
    }
  }
}

}  // namespace
}  // namespace io_failures
