// What an import or a widening that stops half-way leaves and says: with
// every large allocation failed in turn, the company as it was (and the
// message says memory) or wholly imported; with a call failed while it puts
// back what it changed, the file not put back named, apart from the
// failure that stopped it, and the change's file left for the next start,
// which puts the company back and says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "convert/convert_run.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/program_run.h"
#include "support/record_fields.h"

namespace {

using convert_tests::complete_line;
using convert_tests::convert_line;
using convert_tests::DataDir;
using convert_tests::import_keys;
using convert_tests::widening_keys;
using test_support::CompanyFixture;

constexpr int kWriteFailed = 60;
constexpr int kBadLine = 61;
constexpr int kMemoryShort = 74;
constexpr int kNotPutBack = 75;
// The next start's line for a change put back, and the names of the
// import and the widening.
constexpr int kPutBackAtStart = 78;
constexpr int kImportName = 82;
constexpr int kWideningName = 83;

// A company of its own, whose journal the import writes over in
// overwrite mode and grows in append mode.
CompanyFixture target_company() {
  CompanyFixture company;
  test_support::put_slot_text(company.company.operations_password, "secret");
  for (int number : {1, 12, 45, 1000, 3200, 4000}) company.add_account(number, "Old " + std::to_string(number));
  for (int i = 1; i <= 700; ++i)
    company.add_entry(records::pack_date(1 + i % 28, 1, 2022), i % 2 ? 1000 : 45, i % 3 ? 3200 : 12, i, "Old entry");
  company.link_chains();
  return company;
}

// An exchange file: new address lines, 40 accounts and more entries than
// one transfer of the import writes, ending with `last_line`.
std::string exchange_file(const std::string& last_line = {}) {
  std::string file = "D;0;T;New one;New two;New three;New four;L5\n";
  for (int i = 1; i <= 40; ++i) file += complete_line("M;" + std::to_string(i) + ";" + std::to_string(7000 + i)) + "\n";
  for (int i = 1; i <= 900; ++i)
    file += complete_line("G;" + std::to_string(i) + ";01032022;7001;7002;" + std::to_string(i) + ";0;0;0;0;" +
                          std::to_string(i) + ".25") +
            "\n";
  return file + last_line;
}

test_support::ProgramResult run(const std::string& directory, const std::string& keys,
                                const std::map<std::string, std::string>& environment) {
  test_support::ProgramRun r = test_support::company_program_run("convert", directory, keys + "\"0\"");
  r.environment = environment;
  r.environment["TAVIRO_TRACE_IO"] = "1";
  r.timeout_seconds = 120;
  return test_support::run_program(r);
}

// The messages shown at (41, 25), in turn.
std::vector<std::string> messages(const test_support::ProgramResult& result) {
  std::vector<std::string> shown;
  for (const auto& s : test_support::parse_snapshots(result.screens)) {
    if (s.reason != "pause") continue;
    const std::string text = s.text(25, 41, 96);
    shown.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
  }
  return shown;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += "[" + line + "]";
  return all;
}

bool has_event(const std::string& events, const std::string& event) {
  return events.find(" " + event + "\n") != std::string::npos;
}

// The file that failed call `n` of the kind was made on: the path traced
// last before its failure, without its directory, and without ".kept"
// (the copy of the records the file is put back from).
std::string file_of_failure(const std::string& events, const std::string& kind, int n) {
  const std::size_t failed = events.find(" io-fail " + kind + " " + std::to_string(n) + "\n");
  if (failed == std::string::npos) return "?";
  std::size_t traced = events.rfind(" io " + kind + " ", failed);
  if (traced == std::string::npos) return "?";
  traced += 5 + kind.size();
  std::string path = events.substr(traced, events.find('\n', traced) - traced);
  path = path.substr(path.find_last_of('/') + 1);
  if (path.ends_with(".kept")) path.resize(path.size() - 5);
  return path;
}

bool call_failed(const std::string& events, const std::string& kind, int n) {
  return has_event(events, "io-fail " + kind + " " + std::to_string(n));
}

// The calls of the kind that the program makes before its menu: a
// failure of one of those ends the start-up instead.
int calls_at_start(const std::string& kind) {
  const DataDir dir(target_company());
  const std::string events = run(dir.path(), "", {}).events;
  int calls = 0;
  for (std::size_t at = events.find(" io " + kind + " "); at != std::string::npos;
       at = events.find(" io " + kind + " ", at + 1))
    ++calls;
  return calls;
}

// The next start of the program on a company whose change could not be put
// back: everything back as before, the change's file gone, and one line
// naming the change.
void expect_next_start_puts_back(const DataDir& dir, const std::string& before, int change_name_line,
                                 const std::string& label) {
  EXPECT_TRUE(std::filesystem::exists(dir.file("CHANGE.001"))) << label << ": the change file is left";
  const auto next = run(dir.path(), "", {});
  EXPECT_EQ(convert_tests::company_bytes(dir.path()), before) << label << ": put back at the next start";
  EXPECT_FALSE(std::filesystem::exists(dir.file("CHANGE.001"))) << label;
  EXPECT_EQ(messages(next), std::vector<std::string>{convert_line(kPutBackAtStart) + " " + convert_line(change_name_line)})
      << label;
}


TEST(StoppedImport, EveryLargeAllocationFailedInTurnLeavesTheCompanyAsItWasOrWhollyImported) {
  for (const std::string mode : {"N", "Y"}) {
    std::string whole;
    {
      const DataDir dir(target_company());
      test_support::write_file(dir.file("in.txt"), exchange_file());
      const auto result = run(dir.path(), import_keys(mode, "in.txt"), {});
      ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
      ASSERT_EQ(messages(result), std::vector<std::string>{});
      whole = convert_tests::company_bytes(dir.path());
    }
    int failed = 0;
    for (int n = 1;; ++n) {
      const DataDir dir(target_company());
      test_support::write_file(dir.file("in.txt"), exchange_file());
      const std::string before = convert_tests::company_bytes(dir.path());
      const auto result = run(dir.path(), import_keys(mode, "in.txt"), {{"TAVIRO_FAIL_ALLOC", std::to_string(n)}});
      const std::string label = "mode " + mode + ", allocation " + std::to_string(n);
      ASSERT_EQ(result.exit_status, 0) << label << "\n" << result.stderr_text;
      EXPECT_EQ(result.stderr_text, "") << label;
      const std::string after = convert_tests::company_bytes(dir.path());
      if (!has_event(result.events, "alloc-fail " + std::to_string(n))) {
        EXPECT_EQ(after, whole) << label << ": a run with no allocation failed";
        break;
      }
      ++failed;
      if (after == whole) continue;
      EXPECT_EQ(after, before) << label << ": neither as before nor wholly imported";
      EXPECT_EQ(messages(result), std::vector<std::string>{convert_line(kMemoryShort)}) << label;
    }
    EXPECT_GT(failed, 0) << "mode " << mode << ": the import asks for no large allocation";
  }
}

// The import refused at its last line puts back everything it wrote; a
// read or write failed during that is said apart from the refusal, naming
// the file it could not put back and why, and the company stays marked for the
// rebuild. Any other failure stops the import earlier, which then puts the
// company back whole and says nothing of a put-back.
TEST(StoppedImport, APutBackThatFailsNamesTheFileAndTheNextStartPutsItBack) {
  const std::string refused = complete_line("G;901;31022022") + "\n";
  const std::string refusal = convert_line(kBadLine) + " 942:2";
  for (const std::string mode : {"N", "Y"}) {
    int not_put_back = 0;
    for (const std::string kind : {"write", "read"}) {
      for (int n = calls_at_start(kind) + 1;; ++n) {
        const DataDir dir(target_company());
        test_support::write_file(dir.file("in.txt"), exchange_file(refused));
        const std::string before = convert_tests::company_bytes(dir.path());
        const std::string call = kind + ":" + std::to_string(n);
        const auto result = run(dir.path(), import_keys(mode, "in.txt"), {{"TAVIRO_FAIL_IO", call}});
        const std::string label = "mode " + mode + ", " + call;
        ASSERT_EQ(result.exit_status, 0) << label << "\n" << result.stderr_text;
        if (!call_failed(result.events, kind, n)) break;
        const std::vector<std::string> shown = messages(result);
        // A put-back whose call failed says so even where the write it was
        // to undo had not changed the file.
        const bool told = std::any_of(shown.begin(), shown.end(), [](const std::string& message) {
          return message.starts_with(convert_line(kNotPutBack));
        });
        if (!told) {
          EXPECT_EQ(convert_tests::company_bytes(dir.path()), before) << label << ": " << joined(shown);
          continue;
        }
        ++not_put_back;
        // The injected failures: a full disk on a write, a read error on a read.
        const std::string reason = kind == "write" ? "disk full" : "read/write error";
        const std::vector<std::string> expected = {
            refusal, convert_line(kNotPutBack) + " " + file_of_failure(result.events, kind, n) + ": " + reason};
        EXPECT_EQ(shown, expected) << label;
        expect_next_start_puts_back(dir, before, kImportName, label);
      }
    }
    EXPECT_GT(not_put_back, 0) << "mode " << mode << ": no failure reached the put-back";
  }
}

// The widening stopped by a write that fails puts back the records it
// widened; a second write failed while it does is said apart, naming the
// file, and the next start puts the company back.
TEST(StoppedWidening, APutBackThatFailsNamesTheFileAndTheNextStartPutsItBack) {
  int not_put_back = 0;
  for (int first = 1; first <= 12; ++first) {
    for (int second = first + 1; second <= first + 3; ++second) {
      const DataDir dir(target_company());
      const std::string before = convert_tests::company_bytes(dir.path());
      const std::string calls = "write:" + std::to_string(first) + ",write:" + std::to_string(second);
      const auto result = run(dir.path(), widening_keys("secret"), {{"TAVIRO_FAIL_IO", calls}});
      ASSERT_EQ(result.exit_status, 0) << calls << "\n" << result.stderr_text;
      if (!call_failed(result.events, "write", first)) continue;
      const std::vector<std::string> shown = messages(result);
      // A put-back whose write failed says so even where the write it was
      // to undo had not changed the file.
      if (shown.size() < 2) {
        // The failed write is named with its file and the reason.
        ASSERT_EQ(shown.size(), 1u) << calls;
        EXPECT_EQ(shown[0].rfind(convert_line(kWriteFailed) + " ", 0), 0u) << calls << ": " << shown[0];
        EXPECT_EQ(convert_tests::company_bytes(dir.path()), before) << calls;
        continue;
      }
      ++not_put_back;
      // Each failed write named with its file and the reason (the test's
      // failures are a full disk).
      const std::vector<std::string> expected = {
          convert_line(kWriteFailed) + " " + file_of_failure(result.events, "write", first) + ": disk full",
          convert_line(kNotPutBack) + " " + file_of_failure(result.events, "write", second) + ": disk full"};
      EXPECT_EQ(shown, expected) << calls;
      expect_next_start_puts_back(dir, before, kWideningName, calls);
    }
  }
  EXPECT_GT(not_put_back, 0) << "no second failure reached the put-back";
}

}  // namespace
