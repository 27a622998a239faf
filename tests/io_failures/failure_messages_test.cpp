// What a user reads when a file call fails: one failure each at the places
// a bookkeeper meets most (a full disk while posting, rebuilding, adding an
// account, printing or keeping the reminders' text blocks; a read error in the browser, a correction, the
// rebuild, a report and at a program's start; a missing VAT table, journal
// or printer folder). The message on the bottom row names the file and
// says why, in the program's own words: a full disk is told from a missing
// file.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "console/io_result.h"
#include "io_failures/failure_runs.h"
#include "io_failures/io_trace.h"
#include "io_failures/read_runs.h"
#include "io_failures/standard_company.h"
#include "io_failures/write_paths.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/shipped_texts.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

// The reasons as the shipped text files word them.
const std::string kDiskFull = "disk full";
const std::string kFileMissing = "file missing";
const std::string kReadError = "read/write error";

struct FailureCase {
  std::string name;
  std::string program;
  std::function<std::map<std::string, std::string>(const std::string&)> prepare;
  std::string keys;
  // The call to fail: the first of its kind on `file` after the run's
  // `after_keys`-th key read (found in a traced run without a failure);
  // none for a file the preparation took away.
  std::string call;
  int after_keys = 0;
  std::string file;
  std::string reason;
};

FailureCase from_path(const std::string& name, const WritePath& path, const std::string& call, int after_keys,
                      const std::string& file, const std::string& reason) {
  return {name, path.program, path.prepare, path.keys, call, after_keys, file, reason};
}

// "call:N" for the case's call in a traced run without a failure; "" when
// the run makes no such call.
std::string fault_of(const FailureCase& c) {
  test_support::TempDir dir;
  auto environment = c.prepare(dir.path());
  environment["TAVIRO_TRACE_IO"] = "1";
  const auto result =
      test_support::run_program(failure_run(c.program, {"C:", "001", "ENG"}, dir.path(), c.keys, environment, ""));
  int keys = 0;
  long calls = 0;
  for (const TracedEvent& event : traced_events(result.events)) {
    if (event.what == "key") ++keys;
    if (event.what != "io" || event.call != c.call) continue;
    ++calls;
    if (keys >= c.after_keys && console::file_name_of(event.path) == c.file) return c.call + ":" + std::to_string(calls);
  }
  return "";
}

// The message row that names the file and the reason, or "".
std::string naming_row(const std::vector<std::string>& rows, const FailureCase& c) {
  for (const std::string& row : rows)
    if (row.find(c.file) != std::string::npos && row.find(c.reason) != std::string::npos) return row;
  return "";
}

void check_case(const FailureCase& c) {
  SCOPED_TRACE(c.name);
  std::string fault;
  if (!c.call.empty()) {
    fault = fault_of(c);
    ASSERT_FALSE(fault.empty()) << "the run makes no " << c.call << " of " << c.file;
  }
  test_support::TempDir dir;
  const auto environment = c.prepare(dir.path());
  const auto result = test_support::run_program(
      failure_run(c.program, {"C:", "001", "ENG"}, dir.path(), c.keys, environment, fault));
  expect_sound_end(result, c.name);
  const auto rows = message_rows(result);
  std::string shown;
  for (const std::string& row : rows) shown += "\n" + row;
  EXPECT_NE(naming_row(rows, c), "") << "no message names " << c.file << " and " << c.reason << " (" << fault
                                     << "):" << shown;
}

// The company of the write paths, one of its files taken away.
std::function<std::map<std::string, std::string>(const std::string&)> without(const std::string& program,
                                                                               const std::string& file) {
  const auto prepare = company_path("", program, "").prepare;
  return [prepare, file](const std::string& directory) {
    auto environment = prepare(directory);
    std::remove((directory + "/" + file).c_str());
    return environment;
  };
}

// The generated company of the report paths, its printer in a folder that
// is not there.
std::map<std::string, std::string> printer_in_missing_folder(const std::string& directory) {
  auto environment = write_generated_company(directory);
  test_support::CompanyFixture company = test_support::load_company(directory, "001");
  static_cast<void>(records::set_slot_text(company.company.printer_device_1, "nofolder/lpt1"));
  company.write(directory);
  return environment;
}

const std::string kJournalList = report_script("journal_list") + " \"0\"";

TEST(FailureMessages, NameTheFileAndTheReason) {
  const std::vector<FailureCase> cases = {
      from_path("full disk on a posting", posting_path(), "write", 0, "MASDAT.001", kDiskFull),
      from_path("full disk in the rebuild", rebuild_path(), "write", 0, "MASDAT.001", kDiskFull),
      from_path("full disk on an account appended", chart_append_path(), "write", 0, "MASDAT.001", kDiskFull),
      {"full disk on a printout", "vosk", write_generated_company, kJournalList, "write", 0, "lpt1", kDiskFull},
      from_path("read error in the browser", vosk_path("", "\"2\" \"1\" <Enter> <End> <Esc> \"0\""), "read", 4, "VOSKNA.001",
                kReadError),
      from_path("read error in a correction", correction_path(), "read", 12, "VOSKNA.001", kReadError),
      from_path("read error in the rebuild", rebuild_path(), "read", 1, "VOSKNA.001", kReadError),
      {"read error in a report", "vosk", write_generated_company, kJournalList, "read", 4, "VOSKNA.001",
       kReadError},
      from_path("read error at the start of the rebuild program", rebuild_path(), "read", 0, "MASDAT.001",
                kReadError),
      from_path("read error as the trial balance starts", trial_balance_sort_path(), "read", 1, "MASDAT.001",
                kReadError),
      {"VAT table missing", "vosk", without("vosk", "TASSE.001"), "\"0\"", "", 0, "TASSE.001", kFileMissing},
      {"journal missing", "vosk", without("vosk", "VOSKNA.001"), "\"0\"", "", 0, "VOSKNA.001", kFileMissing},
      {"printer folder missing", "vosk", printer_in_missing_folder, kJournalList, "", 0, "lpt1", kFileMissing},
      from_path("full disk as the reminders' text blocks are made", text_block_file_path(), "write", 0,
                "PLOMET.DEF", kDiskFull),
      from_path("full disk on a text block edited", text_block_editor_path(), "write", 0, "PLOMET.DEF", kDiskFull),
  };
  for (const FailureCase& c : cases) check_case(c);
}

// The numbers (among all calls of their kind) of a path's calls of `call`
// on `file` (on a directory for an empty name), from a traced run without
// a failure.
std::vector<long> calls_on(const WritePath& path, const std::string& call, const std::string& file) {
  std::vector<long> numbers;
  long n = 0;
  for (const TracedEvent& event : traced_write_run(path)) {
    if (event.what != "io" || event.call != call) continue;
    ++n;
    const bool directory = !event.path.empty() && event.path.back() == '/';
    if (file.empty() ? directory : console::file_name_of(event.path) == file) numbers.push_back(n);
  }
  return numbers;
}

// Every message of the number sort after a failed call names the file and
// the reason through the one routine: in the chart of accounts (item 7)
// and in the trial balance's sort before its list. A record that cannot
// be moved stops the sort and the records go back; when they cannot go
// back either, the stop, the failed put-back and the copy that holds the
// chart are said in turn; a copy that cannot be deleted after a whole
// sort is said with its name.
TEST(FailureMessages, TheNumberSortNamesTheFileAndTheReasonOfEveryFailure) {
  struct Program {
    WritePath path;
    std::string texts;
    int put_back, stopped, not_back, not_put_back, not_deleted;
  };
  const Program programs[] = {
      {chart_sort_path("voridi sort by number", "n"), "VORIDI.ENG", 145, 146, 151, 158, 63},
      {trial_balance_sort_path(), "TRESK.ENG", 86, 121, 91, 97, 122},
  };
  for (const Program& p : programs) {
    const auto line = [&p](int n) { return test_support::shipped_text_line(p.texts, n); };
    const std::vector<long> writes = calls_on(p.path, "write", "MASDAT.001");
    const std::vector<long> removes = calls_on(p.path, "remove", "MASTMP.001");
    ASSERT_GE(writes.size(), 3u) << p.path.name;
    ASSERT_EQ(removes.size(), 1u) << p.path.name;
    struct Case {
      std::string fail_io;
      std::vector<std::string> said;
    };
    const Case cases[] = {
        {"write:" + std::to_string(writes[0]), {line(p.put_back) + " MASDAT.001: disk full"}},
        {"write:" + std::to_string(writes[1]) + ",write:" + std::to_string(writes[1] + 1),
         {line(p.stopped) + " MASDAT.001: disk full", line(p.not_put_back) + " MASDAT.001: disk full",
          line(p.not_back) + " MASTMP.001"}},
        {"remove:" + std::to_string(removes[0]), {line(p.not_deleted) + " MASTMP.001: read/write error"}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(p.path.name + " " + c.fail_io);
      test_support::TempDir dir;
      const auto environment = p.path.prepare(dir.path());
      const auto result = test_support::run_program(
          failure_run(p.path.program, {"C:", "001", "ENG"}, dir.path(), p.path.keys, environment, c.fail_io));
      expect_sound_end(result, p.path.name);
      // The messages in the order said, each once.
      std::vector<std::string> said;
      for (const std::string& row : message_rows(result)) {
        for (const std::string& text : c.said) {
          if (row.find(text) != std::string::npos && (said.empty() || said.back() != text)) said.push_back(text);
        }
      }
      std::string shown;
      for (const std::string& row : message_rows(result)) shown += "\n" + row;
      EXPECT_EQ(said, c.said) << shown;
    }
  }
}

// The places that once said a failed call by hand now name the file and the
// reason like every other: the VAT table that Vosk's editor cannot write,
// the new company's change file that a closing onto another drive cannot
// begin, and the change file an upgrade of old files cannot remove.
TEST(FailureMessages, EveryPlaceNamesTheFileAndTheReason) {
  struct Case {
    WritePath path;
    std::string call, file;  // the first such call on the file fails
    std::string texts;
    int line;
    std::string said;  // after the line
  };
  const Case cases[] = {
      {vosk_path("vosk VAT table editor",
                 "\"1\" " + entry_form_from("1000", "3200") +
                     "\"22\" <Enter> <Down> <Down> <Enter> \"10\" <Enter> \"Reduced\" <Enter> <Esc> <Esc> <Esc> "
                     "\"0\""),
       "write", "TASSE.001.new", "VOSK.ENG", 184, " TASSE.001.new: disk full"},
      {closing_path("darvik closing into a new company", "D", false), "write", "CHANGE.005", "DARVIK.ENG", 29,
       " CHANGE.005: disk full"},
      {upgrade_path(), "remove", "CHANGE.001", "TAVIRO.ENG", 195, " CHANGE.001: read/write error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.name);
    const std::vector<long> calls = calls_on(c.path, c.call, c.file);
    ASSERT_FALSE(calls.empty()) << "the run makes no " << c.call << " of " << c.file;
    test_support::TempDir dir;
    const auto environment = c.path.prepare(dir.path());
    const auto result = test_support::run_program(failure_run(c.path.program, c.path.arguments, dir.path(), c.path.keys,
                                                              environment, c.call + ":" + std::to_string(calls[0])));
    expect_sound_end(result, c.path.name);
    const std::string expected = test_support::shipped_text_line(c.texts, c.line) + c.said;
    std::string shown;
    for (const std::string& row : message_rows(result)) shown += "\n" + row;
    EXPECT_NE(shown.find(expected), std::string::npos) << expected << " not said:" << shown;
  }
}

// The name a message gives before ": read/write error" (the reason of a
// failed sync), or "" for a row without it.
std::string name_before_reason(const std::string& row) {
  const auto at = row.find(": read/write error");
  if (at == std::string::npos) return "";
  const auto start = row.rfind(' ', at);
  return row.substr(start == std::string::npos ? 0 : start + 1, at - (start == std::string::npos ? 0 : start + 1));
}

// A sync of a directory that fails is said with the name of the file whose
// creation, rename or removal it was to put on the disk (the change file,
// the file replaced, the new company's record ...), never as the
// directory's "." or a folder's name: in the rebuild, the journal sorts,
// the account sort, a posting, the import, the closing onto another drive,
// the creation of a company and the reminders' text blocks.
TEST(FailureMessages, AFailedDirectorySyncNamesTheFileItWasToKeep) {
  const WritePath paths[] = {
      rebuild_path(),
      date_sort_path(),
      chart_sort_path("voridi sort by number", "n"),
      posting_path(),
      import_path("convert import, overwrite", "N"),
      closing_path("darvik closing into a new company", "D", false),
      company_creation_path(),
  };
  for (const WritePath& path : paths) {
    const std::vector<long> syncs = calls_on(path, "sync", "");
    ASSERT_FALSE(syncs.empty()) << path.name;
    int named = 0;
    for (const long n : syncs) {
      const std::string fail_io = "sync:" + std::to_string(n);
      SCOPED_TRACE(path.name + " " + fail_io);
      test_support::TempDir dir;
      const auto environment = path.prepare(dir.path());
      const auto result = test_support::run_program(
          failure_run(path.program, path.arguments, dir.path(), path.keys, environment, fail_io));
      expect_sound_end(result, path.name);
      for (const std::string& row : message_rows(result)) {
        const std::string name = name_before_reason(row);
        if (name.empty()) continue;
        ++named;
        const auto dot = name.find('.');
        EXPECT_TRUE(dot != std::string::npos && dot > 0 && dot + 1 < name.size() &&
                    name.find('/') == std::string::npos)
            << "the message names no file: " << row;
      }
    }
    EXPECT_GT(named, 0) << path.name << ": no failed sync is said with its reason";
  }
}

// The trial balance whose first read of the accounts header fails says so
// and writes nothing: a failing disk is not given the whole chart to sort.
TEST(FailureMessages, TrialBalanceStopsOnAFailedHeaderReadWithoutAWrite) {
  const FailureCase c = from_path("read error as the trial balance starts", trial_balance_sort_path(), "read", 1,
                                  "MASDAT.001", kReadError);
  const std::string fault = fault_of(c);
  ASSERT_FALSE(fault.empty());
  test_support::TempDir dir;
  auto environment = c.prepare(dir.path());
  environment["TAVIRO_TRACE_IO"] = "1";
  const auto result =
      test_support::run_program(failure_run(c.program, {"C:", "001", "ENG"}, dir.path(), c.keys, environment, fault));
  expect_sound_end(result, c.name);
  EXPECT_NE(naming_row(message_rows(result), c), "");
  bool failed = false;
  for (const TracedEvent& event : traced_events(result.events)) {
    if (event.what == "io-fail") failed = true;
    if (failed && event.what == "io") {
      EXPECT_NE(event.call, "write") << event.path;
    }
  }
  EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace io_failures
