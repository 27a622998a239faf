/*
 * Checks each write path by running its program once with no failure and then again and again with
 * one file call made to fail through TAVIRO_FAIL_IO. check_write_path builds a PathChecker.
 * clean_run must come first: it records the watched files before and after, the file names the
 * clean run leaves and, for a repairable company, entry and account multisets. check_kind then
 * fails calls one by one. Each failed run goes through run_path in its own temporary directory.
 * failure_seen pairs the run's event lines with its bell snapshots, and check judges the files
 * against the recorded ones, running the rebuild when the company may be repaired.
 */
#include "io_failures/failure_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

#include "records/account_record.h"
#include "records/text_slot.h"
#include "support/invariants.h"
#include "support/temp_dir.h"

namespace io_failures {

namespace fs = std::filesystem;
using test_support::Bytes;
using test_support::CompanyFixture;

namespace {

// Walked in this order by check_write_path; each string is both the prefix of the TAVIRO_FAIL_IO
// value ("write:3") and the kind named in the run's "io-fail" event line.
constexpr std::array<const char*, 7> kCallKinds = {"open", "read", "write", "rename", "sync", "remove", "close"};
constexpr int kTimeoutSeconds = 60;
// How many calls past every_call_up_to are failed, spread up to the last.
constexpr long kSpread = 10;

// A text slot: its place in a record and its size.
struct TextSlot {
  // Both in bytes, from the start of the record.
  std::size_t offset, size;
};

// The bytes after the NUL of each text slot, set to 0: a record carries
// them along from whatever its buffer held before, and they mean nothing.
void clear_text_tails(unsigned char* record, std::initializer_list<TextSlot> slots) {
  for (const TextSlot& slot : slots) {
    unsigned char* text = record + slot.offset;
    // Only the first NUL inside the slot counts; a text that fills its slot with no NUL is left
    // untouched.
    const auto* end = std::find(text, text + slot.size, 0);
    // Zeroes from the NUL to the slot's end: with a slot {80, 32} and the NUL at 85, bytes 85 to
    // 111 become 0.
    if (end != text + slot.size) std::fill(text + (end - text), text + slot.size, 0);
  }
}

// The accounts and journal files with their text slots' tails cleared
// (the headers are left as they are).
void clear_text_tails(const std::string& name, Bytes& bytes) {
  const auto records_of = [&](std::size_t size, std::initializer_list<TextSlot> slots) {
    // Starts at `size`, so the first record-sized block (the header) is skipped, and a trailing
    // partial record is skipped too. With 1000 bytes and size 256, records at 256 and 512 are
    // cleared; 768 + 256 passes 1000, so the loop stops.
    for (std::size_t at = size; at + size <= bytes.size(); at += size) clear_text_tails(bytes.data() + at, slots);
  };
  // Matched anywhere in the relative name, so a file in a drive's subdirectory is cleared as well.
  if (name.find("MASDAT.") != std::string::npos) records_of(256, {{80, 32}, {232, 8}});
  if (name.find("VOSKNA.") != std::string::npos) records_of(128, {{72, 32}});
}

std::string shipped(const std::string& file_name) { return std::string(SUITE_SOURCE_DIR) + "/data/" + file_name; }

// The event lines of a run.
std::vector<std::string> event_lines(const std::string& events) {
  std::vector<std::string> lines;
  std::istringstream in(events);
  // getline splits on '\n', and a last line without a newline is still kept.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool ends_with(const std::string& text, const std::string& end) {
  // The size test comes first so that the subtraction never wraps for a text shorter than its end.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::vector<TracedEvent> traced_write_run(const WritePath& path) {
  test_support::TempDir dir;
  // prepare lays out the temporary directory and returns the environment; the trace variable is
  // added to it, and an empty fail_io means no call is failed.
  auto environment = path.prepare(dir.path());
  environment["TAVIRO_TRACE_IO"] = "1";
  const auto result =
      test_support::run_program(failure_run(path.program, path.arguments, dir.path(), path.keys, environment, ""));
  // The events are parsed before the TempDir goes out of scope with the run's files.
  return traced_events(result.events);
}

std::vector<std::string> message_rows(const test_support::ProgramResult& result) {
  std::vector<std::string> rows;
  for (const auto& shot : test_support::parse_snapshots(result.screens))
    if (shot.bells > 0) rows.push_back(shot.text(25));
  return rows;
}

test_support::ProgramRun failure_run(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::string& directory, const std::string& keys,
                                     std::map<std::string, std::string> environment, const std::string& fail_io) {
  test_support::ProgramRun run;
  run.program = program;
  run.arguments = arguments;
  run.directory = directory;
  run.keys = keys;
  run.environment = std::move(environment);
  // Pause and bell snapshots are what failure_seen, message_rows and RunView::shows read
  // afterwards.
  run.snapshot_on_pause = true;
  run.snapshot_on_bell = true;
  run.timeout_seconds = kTimeoutSeconds;
  // Left unset for an empty value, so the clean run and the traced run fail nothing.
  if (!fail_io.empty()) run.environment["TAVIRO_FAIL_IO"] = fail_io;
  return run;
}

// For example, 0, 1, 97 and 255 pass, while 139 (a signal) and any negative status fail.
bool ended_by_itself(int status) { return (status >= 0 && status < 128) || status == 255; }

void expect_sound_end(const test_support::ProgramResult& result, const std::string& label) {
  EXPECT_FALSE(result.hung) << label << ": the program hung";
  EXPECT_TRUE(ended_by_itself(result.exit_status)) << label << ": ended with status " << result.exit_status << "\n"
                                                   << result.stderr_text;
  // Reports from a sanitizer or its runtime checks show up only in stderr, so the text is searched
  // there.
  EXPECT_TRUE(result.stderr_text.find("Sanitizer") == std::string::npos &&
              result.stderr_text.find("runtime error") == std::string::npos)
      << label << ":\n"
      << result.stderr_text;
}

// The k-th bell snapshot belongs to the k-th bell event.
FailureSeen failure_seen(const RunView& run, const std::string& kind, long n) {
  std::vector<const test_support::Snapshot*> bell_shots;
  for (const auto& shot : run.shots)
    if (shot.reason == "bell") bell_shots.push_back(&shot);
  FailureSeen seen;
  // Matched as a line ending with a leading space, so failing call 1 does not match a line ending
  // in "write 11".
  const std::string failure = " io-fail " + kind + " " + std::to_string(n);
  std::size_t bells = 0;
  for (const auto& line : event_lines(run.result.events)) {
    if (!seen.reached) {
      // Once set, reached stays true; every bell after the failure's line may then supply the
      // message.
      seen.reached = ends_with(line, failure);
    }
    if (!ends_with(line, " bell")) continue;
    // Bells before the failure are counted too, so that index k stays paired with the k-th bell
    // snapshot.
    const std::size_t k = bells++;
    if (seen.reached && k < bell_shots.size() &&
        bell_shots[k]->text(25, 41, 96).find_first_not_of(' ') != std::string::npos)
      seen.message_after = true;
  }
  return seen;
}

namespace {

bool says_not_yet_safe(const test_support::ProgramResult& result) {
  for (const std::string& row : message_rows(result))
    if (row.find("Written, not yet safe on disk") != std::string::npos) return true;
  return false;
}

// An entry as the rebuild cannot change it: its bytes without the links.
std::string entry_key(const records::JournalRecord& entry) {
  records::JournalRecord copy = entry;
  // The links are zeroed because the rebuild may rewrite them; two entries that differ only in
  // links give the same key.
  copy.prev_debit = copy.prev_credit = copy.next_debit = copy.next_credit = 0;
  // The entry's text slot at 72, 32 bytes long, is the same slot that read_files clears in journal
  // records, so keys built from files read there compare byte for byte.
  clear_text_tails(reinterpret_cast<unsigned char*>(&copy), {{72, 32}});
  return std::string(reinterpret_cast<const char*>(&copy), sizeof copy);
}

// An account as the rebuild cannot change it: number, name, currency and
// codes.
std::string account_key(const records::AccountRecord& account) {
  std::ostringstream key;
  // int{} makes the single-byte codes print as numbers, and '|' keeps neighbouring fields from
  // running together.
  key << account.account_number << '|' << records::slot_string(account.account_name) << '|'
      << int{account.currency_index} << '|' << int{account.category_code} << '|' << int{account.third_code} << '|'
      << int{account.default_vat_code};
  return key.str();
}

using Multiset = std::map<std::string, int>;

Multiset entries_of(const CompanyFixture& company) {
  Multiset keys;
  // Bounded by both the header's count and the loaded records, so a header that claims more never
  // indexes past the vector.
  const int last = std::min<int>(company.journal_header.last_index, static_cast<int>(company.entries.size()));
  for (int i = 0; i < last; ++i) ++keys[entry_key(company.entries[static_cast<std::size_t>(i)])];
  return keys;
}

Multiset accounts_of(const CompanyFixture& company) {
  Multiset keys;
  const int count = std::min<int>(company.account_header.account_count, static_cast<int>(company.accounts.size()));
  for (int i = 0; i < count; ++i) ++keys[account_key(company.accounts[static_cast<std::size_t>(i)])];
  return keys;
}

// Each key that before or done holds: at least as many times as both hold
// it (nothing kept by the work is lost) and no more often than one of them
// holds it (nothing doubled). Keys of neither are records the keys typed
// after the failure made elsewhere in the program: they may stand. Empty
// when so; else a line of what was lost or doubled.
std::string between(const Multiset& before, const Multiset& done, const Multiset& after, const char* what) {
  std::set<std::string> keys;
  for (const auto* m : {&before, &done})
    for (const auto& [k, n] : *m) keys.insert(k);
  int lost = 0, doubled = 0;
  auto count = [](const Multiset& m, const std::string& k) {
    const auto it = m.find(k);
    return it == m.end() ? 0 : it->second;
  };
  for (const auto& k : keys) {
    const int b = count(before, k), d = count(done, k), a = count(after, k);
    // For example, with before 1 and done 2, an after of 0 gives 1 lost, an after of 3 gives 1
    // doubled, and an after of 1 or 2 gives neither.
    if (a < std::min(b, d)) lost += std::min(b, d) - a;
    if (a > std::max(b, d)) doubled += a - std::max(b, d);
  }
  if (lost == 0 && doubled == 0) return "";
  std::ostringstream line;
  line << what << ": " << lost << " lost, " << doubled << " doubled";
  return line.str();
}

// A company's models for the checks after a repair.
struct CompanyModels {
  Multiset entries_before, entries_done;
  Multiset accounts_before, accounts_done;
};

std::string company_dir(const std::string& data, const RepairableCompany& company) {
  return company.directory.empty() ? data : data + "/" + company.directory;
}

std::string accounts_name(const RepairableCompany& company) {
  return (company.directory.empty() ? "" : company.directory + "/") + "MASDAT." + company.number;
}
std::string journal_name(const RepairableCompany& company) {
  return (company.directory.empty() ? "" : company.directory + "/") + "VOSKNA." + company.number;
}

// Runs the rebuild (maintenance item 1) on the company; the findings
// against the models, "" when there are none.
std::string repair_and_check(const std::string& data, const RepairableCompany& company, const CompanyModels& models) {
  const std::string dir = company_dir(data, company);
  // The program's text file is copied into the company's own directory, since the rebuild runs
  // there.
  fs::copy_file(shipped("FESPO.ENG"), dir + "/FESPO.ENG", fs::copy_options::overwrite_existing);
  test_support::ProgramRun run;
  run.program = "fespo";
  run.arguments = {"C:", company.number, "ENG"};
  run.directory = dir;
  run.keys = "\"1\" \"0\"";
  run.timeout_seconds = kTimeoutSeconds;
  const auto rebuilt = test_support::run_program(run);
  // On a non-zero status, the rows of the last snapshot are appended to the finding to show where
  // the rebuild stopped.
  if (rebuilt.exit_status != 0) {
    const auto shots = test_support::parse_snapshots(rebuilt.screens);
    std::string screen;
    if (!shots.empty())
      for (const auto& row : shots.back().rows) screen += "\n" + row;
    return "the rebuild ended with status " + std::to_string(rebuilt.exit_status) + screen;
  }
  const CompanyFixture after = test_support::load_company(dir, company.number);
  test_support::InvariantOptions linked;
  linked.suspense_chain = test_support::SuspenseChain::linked;
  std::string findings = test_support::invariant_report(after, {}, linked);
  // Each non-empty comparison line is added after the invariant report, separated by newlines.
  for (const std::string& line : {between(models.entries_before, models.entries_done, entries_of(after), "entries"),
                                  between(models.accounts_before, models.accounts_done, accounts_of(after),
                                          "accounts")})
    if (!line.empty()) findings += (findings.empty() ? "" : "\n") + line;
  return findings;
}

// The path's run in a fresh directory, with TAVIRO_FAIL_IO when given.
struct PathRun {
  // Owned by the PathRun, so the directory lasts until check and repair_and_check have used it.
  test_support::TempDir dir;
  RunView view;
  Files before, after;
  std::set<std::string> names_before, names_after;
};

void run_path(const WritePath& path, const std::string& fail_io, PathRun& out) {
  // prepare runs while the arguments are built, before `before` is read, so `before` holds the
  // prepared layout and not an empty directory.
  const test_support::ProgramRun run = failure_run(path.program, path.arguments, out.dir.path(), path.keys,
                                                   path.prepare(out.dir.path()), fail_io);
  out.before = read_files(out.dir.path(), path.files);
  out.names_before = file_names_below(out.dir.path());
  out.view.result = test_support::run_program(run);
  out.view.shots = test_support::parse_snapshots(out.view.result.screens);
  out.after = read_files(out.dir.path(), path.files);
  out.names_after = file_names_below(out.dir.path());
}

class PathChecker {
 public:
  // path_ is a reference, so the WritePath must outlive the checker.
  explicit PathChecker(const WritePath& path) : path_(path) {}

  // The run without a failure: it must end, report the work done and
  // change the files.
  bool clean_run() {
    PathRun clean;
    run_path(path_, "", clean);
    const auto& result = clean.view.result;
    // Stricter than expect_sound_end: the clean run must also leave stderr empty.
    EXPECT_TRUE(ended_by_itself(result.exit_status) && result.stderr_text.empty())
        << path_.name << ": the run without a failure ended with " << result.exit_status << "\n"
        << result.stderr_text;
    if (path_.reported_done) {
      EXPECT_TRUE(path_.reported_done(clean.view)) << path_.name << ": the run without a failure reports no success";
    }
    EXPECT_NE(clean.after, clean.before) << path_.name << ": the run without a failure changes no file";
    before_ = clean.before;
    done_ = clean.after;
    names_done_ = clean.names_after;
    if (path_.repairable) {
      // The company before: written again by the path's own preparation.
      test_support::TempDir fresh;
      // A second, fresh preparation is needed because before_ holds only the watched files, while
      // load_company reads the company from a whole directory.
      path_.prepare(fresh.path());
      const std::string company_before = company_dir(fresh.path(), *path_.repairable);
      const std::string company_done = company_dir(clean.dir.path(), *path_.repairable);
      const CompanyFixture b = test_support::load_company(company_before, path_.repairable->number);
      const CompanyFixture d = test_support::load_company(company_done, path_.repairable->number);
      models_ = {entries_of(b), entries_of(d), accounts_of(b), accounts_of(d)};
    }
    // HasFailure covers every failure of the current test so far, not just the ones from this
    // clean run.
    return !testing::Test::HasFailure();
  }

  // Fails call n of the kind; false when the run never reached it.
  bool fail_call(const std::string& kind, long n) {
    PathRun run;
    // The value is "kind:n", for example "rename:4".
    run_path(path_, kind + ":" + std::to_string(n), run);
    const FailureSeen seen = failure_seen(run.view, kind, n);
    if (!seen.reached) return false;
    check(run, kind, n, seen);
    return true;
  }

  void check_kind(const std::string& kind) {
    std::set<long> failed;
    long n = 1;
    while (n <= path_.every_call_up_to && fail_call(kind, n)) failed.insert(n++);
    long last = n - 1;
    // For example, with every_call_up_to 12 and calls 1 to 12 all reached, 24 and then 48 are
    // probed; if 48 is not reached, bisection finds the last call reached, say 30. The spread then
    // fails 13, 15, 17, 19, 21, 22, 26 and 28, and skips 24 and 30 because they were already
    // failed.
    if (n > path_.every_call_up_to) {
      // Past the limit: the last call found by doubling and halving, then
      // a spread between.
      long low = last, high = last * 2;
      while (fail_call(kind, high)) {
        failed.insert(high);
        low = high;
        high *= 2;
      }
      // The bisection treats the reached calls as running unbroken from 1 to the last one.
      while (high - low > 1) {
        const long middle = low + (high - low) / 2;
        if (fail_call(kind, middle)) {
          failed.insert(middle);
          low = middle;
        } else {
          high = middle;
        }
      }
      last = low;
      const long spread = kSpread;
      for (long k = 1; k <= spread; ++k) {
        // k = spread gives exactly `last`, so the last call is always among those failed.
        const long m = path_.every_call_up_to + (last - path_.every_call_up_to) * k / spread;
        if (!failed.count(m) && fail_call(kind, m)) failed.insert(m);
      }
    }
    summary_ << " " << kind << " " << failed.size();
    // Prints "write 15/30" when fewer calls were failed than reached, and just "write 30" when all
    // of them were.
    if (static_cast<long>(failed.size()) != last) summary_ << "/" << last;
    total_ += static_cast<long>(failed.size());
  }

  void print_summary() const {
    std::cout << "[io-fail] " << path_.name << ": " << total_ << " failures made (kind failed/calls):"
              << summary_.str() << std::endl;
  }

 private:
  void check(PathRun& run, const std::string& kind, long n, const FailureSeen& seen) {
    const std::string label = path_.name + ", " + kind + ":" + std::to_string(n);
    expect_sound_end(run.view.result, label);
    // Harmless means every watched file is as the clean run left it, missing files included.
    const bool harmless = run.after == done_;
    // A failed write or sync needs a message even when the files came out right.
    const bool must_tell = !harmless || kind == "write" || kind == "sync";
    // A sync of the directory that failed after the work was done (its
    // file renamed in, or its change file removed): done, and said so.
    const bool done_not_safe = kind == "sync" && harmless && says_not_yet_safe(run.view.result);
    if (must_tell) {
      EXPECT_TRUE(seen.message_after) << label << ": no message after the failure";
      if (path_.reported_done && !done_not_safe) {
        EXPECT_FALSE(path_.reported_done(run.view)) << label << ": the work is reported done";
      }
    }
    if (path_.leaves_no_other_file) {
      for (const auto& name : run.names_after) {
        // Names that existed before the run or that the clean run leaves are allowed.
        if (run.names_before.count(name) || names_done_.count(name)) continue;
        // A failed remove may leave its file behind, but only with a message.
        if (kind == "remove") {
          EXPECT_TRUE(seen.message_after) << label << ": " << name << " left behind without a word";
        } else {
          ADD_FAILURE() << label << ": " << name << " left behind";
        }
      }
    }
    // The work done but for a part it reports and goes on without.
    if (!path_.may_stay_as_before.empty() && !harmless) {
      bool done_but_parts = true;
      for (const auto& [name, bytes] : run.after) {
        const bool may_stay = std::find(path_.may_stay_as_before.begin(), path_.may_stay_as_before.end(), name) !=
                              path_.may_stay_as_before.end();
        // run.after, before_ and done_ all hold the same keys, taken from path.files, so at()
        // finds each name.
        if (bytes != done_.at(name) && !(may_stay && bytes == before_.at(name))) done_but_parts = false;
      }
      if (done_but_parts) {
        EXPECT_TRUE(seen.message_after) << label << ": a part left out without a message";
        // Work that is done apart from an allowed part is settled here, and the later file checks
        // are skipped.
        return;
      }
    }
    // What later keys may reach counts as it stands, when whole.
    for (const auto& name : path_.reachable_by_later_keys) {
      auto& bytes = run.after.at(name);
      const auto& old = before_.at(name);
      // A reachable file that exists both before and after with the same size counts as done; a
      // missing file or a size change is still judged.
      if (bytes && old && bytes->size() == old->size()) bytes = done_.at(name);
    }
    // Files as before, or as the finished work leaves them, need nothing more.
    if (harmless || run.after == before_) return;
    if (!path_.repairable) {
      ADD_FAILURE() << label << ": the files are neither as before nor as the finished work leaves them"
                    << differing_files(run.after);
      return;
    }
    const RepairableCompany& company = *path_.repairable;
    for (const auto& [name, bytes] : run.after) {
      // The accounts and journal files are judged by the rebuild instead; every other watched file
      // must match either before or done.
      if (name == accounts_name(company) || name == journal_name(company)) continue;
      EXPECT_TRUE(bytes == before_.at(name) || bytes == done_.at(name))
          << label << ": " << name << " is neither as before nor as the finished work leaves it";
    }
    // The rebuild runs on the failed run's own directory, which changes it in place.
    const std::string findings = repair_and_check(run.dir.path(), company, models_);
    EXPECT_EQ(findings, "") << label << ": after the rebuild";
  }

  std::string differing_files(const Files& after) const { return changed_files(after, before_, done_); }

  const WritePath& path_;
  Files before_, done_;
  std::set<std::string> names_done_;
  // Filled only when the path has a repairable company.
  CompanyModels models_;
  std::ostringstream summary_;
  long total_ = 0;
};

}  // namespace

Files read_files(const std::string& directory, const std::vector<std::string>& names) {
  Files files;
  for (const auto& name : names) {
    const std::string path = directory + "/" + name;
    // A missing path, or one that is not a regular file, is stored as nullopt, so a file that
    // appears or disappears compares unequal.
    if (!fs::is_regular_file(path)) {
      files[name] = std::nullopt;
      continue;
    }
    Bytes bytes = test_support::read_file_bytes(path);
    // The tails are cleared so that leftover buffer bytes never make two runs' files differ.
    clear_text_tails(name, bytes);
    files[name] = std::move(bytes);
  }
  return files;
}

std::set<std::string> file_names_below(const std::string& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(directory))
    if (!entry.is_directory()) names.insert(fs::relative(entry.path(), directory).string());
  return names;
}

std::string changed_files(const Files& now, const Files& before, const Files& done) {
  std::string names;
  for (const auto& [name, bytes] : now)
    if (bytes != before.at(name)) names += " " + name + (bytes == done.at(name) ? " (done)" : " (neither)");
  return names.empty() ? "" : "; changed:" + names;
}

bool RunView::shows(int y, int x, const std::string& text) const {
  for (const auto& shot : shots)
    if (shot.text(y, x, x + static_cast<int>(text.size()) - 1) == text) return true;
  return false;
}

void check_write_path(const WritePath& path) {
  PathChecker checker(path);
  // Without a sound clean run there are no before and done files to judge the failures against, so
  // no kind is tried.
  if (!checker.clean_run()) return;
  for (const char* kind : kCallKinds) checker.check_kind(kind);
  checker.print_summary();
}

void install_text(const std::string& directory, const std::string& file_name) {
  fs::copy_file(shipped(file_name), directory + "/" + file_name, fs::copy_options::overwrite_existing);
}

// The directory is ignored; paths without drives add nothing to the environment.
std::map<std::string, std::string> no_drives(const std::string&) { return {}; }

}  // namespace io_failures
