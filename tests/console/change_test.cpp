// Changes of several files that are all or nothing (guarded_change.h,
// change_recovery.h): a probe program stopped before each of its file
// calls in turn, then the recovery of the next start; the parts of a
// change file that never reached the disk whole; the order of the syncs;
// the stop signals held while a change runs.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/change_recovery.h"
#include "console/console.h"
#include "console/script_backend.h"
#include "console/guarded_change.h"
#include "console/record_file.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::Bytes;
using test_support::TempDir;

constexpr int kProbeKind = 7;
constexpr int kKilled = 128 + 9;

// The probe's files as they stand: content, or nothing when missing.
using Files = std::map<std::string, std::optional<Bytes>>;

const std::vector<std::string> kWatched = {"up.dat", "spot.dat", "name.dat", "name.old", "scratch.dat", "CHANGE.000"};

Files files_in(const TempDir& dir) {
  Files files;
  for (const auto& name : kWatched)
    files[name] = fs::exists(dir.file(name)) ? std::optional<Bytes>(test_support::read_file_bytes(dir.file(name)))
                                             : std::nullopt;
  return files;
}

// The probe's change may touch its watched files only.
console::ChangeScope probe_scope(const TempDir& dir) {
  std::vector<std::string> paths;
  for (const auto& name : kWatched) paths.push_back(dir.file(name));
  paths.push_back(dir.file("name.dat.new"));
  return console::ChangeScope(paths);
}

Bytes pattern(std::size_t size, unsigned char seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(seed + i * 7);
  return bytes;
}

void prepare(const TempDir& dir) {
  test_support::write_file_bytes(dir.file("up.dat"), pattern(64 << 10, 1));
  test_support::write_file_bytes(dir.file("spot.dat"), pattern(1000, 2));
  test_support::write_file_bytes(dir.file("name.dat"), pattern(500, 3));
}

struct ProbeResult {
  test_support::ProgramResult result;
  std::vector<std::string> trace;  // "OP PATH" with the directory as DIR
};

ProbeResult run_probe(const TempDir& dir, const std::string& stop, bool traced) {
  test_support::ProgramRun run;
  run.program = "change_probe";
  run.arguments = {dir.path()};
  run.directory = dir.path();
  if (!stop.empty()) run.environment["TAVIRO_STOP_IO"] = stop;
  if (traced) run.environment["TAVIRO_TRACE_IO"] = "1";
  run.timeout_seconds = 30;
  ProbeResult probe;
  probe.result = test_support::run_program(run);
  std::istringstream events(probe.result.events);
  const std::string head = "change-probe io ";
  for (std::string line; std::getline(events, line);) {
    if (line.rfind(head, 0) != 0) continue;
    std::string call = line.substr(head.size());
    for (auto at = call.find(dir.path()); at != std::string::npos; at = call.find(dir.path()))
      call.replace(at, dir.path().size(), "DIR");
    probe.trace.push_back(call);
  }
  return probe;
}

// The files before the probe and after its whole change, and its calls.
struct Reference {
  Files before, after;
  std::vector<std::string> trace;
};

const Reference& reference() {
  static const Reference ref = [] {
    Reference r;
    TempDir dir;
    prepare(dir);
    r.before = files_in(dir);
    const ProbeResult probe = run_probe(dir, "", true);
    if (probe.result.exit_status != 0) ADD_FAILURE() << "the probe ended with " << probe.result.exit_status;
    r.after = files_in(dir);
    r.trace = probe.trace;
    return r;
  }();
  return ref;
}

TEST(GuardedChange, StoppedBeforeAnyOfItsCallsTheNextStartFindsTheFilesAsBeforeOrAsAfter) {
  const Reference& ref = reference();
  ASSERT_NE(ref.before, ref.after);
  std::map<std::string, long> counts;
  for (const auto& call : ref.trace) ++counts[call.substr(0, call.find(' '))];
  int undone = 0, finished = 0;
  for (const auto& [kind, count] : counts) {
    for (long n = 1; n <= count; ++n) {
      const std::string stop = kind + ":" + std::to_string(n);
      TempDir dir;
      prepare(dir);
      const ProbeResult probe = run_probe(dir, stop, false);
      ASSERT_EQ(probe.result.exit_status, kKilled) << stop;
      const bool change_file_left = fs::exists(dir.file("CHANGE.000"));
      const console::ChangeRecovery back = console::recover_change(dir.file("CHANGE.000"), probe_scope(dir));
      const Files now = files_in(dir);
      const bool as_before = now.at("up.dat") == ref.before.at("up.dat") &&
                             now.at("spot.dat") == ref.before.at("spot.dat") &&
                             now.at("name.dat") == ref.before.at("name.dat") && !now.at("name.old") &&
                             !now.at("scratch.dat") && !now.at("CHANGE.000");
      const bool as_after = now == ref.after;
      EXPECT_TRUE(as_before || as_after) << stop << ": neither as before nor as after";
      // What the recovery says is what it did.
      using Outcome = console::ChangeRecovery::Outcome;
      if (back.outcome == Outcome::undone) {
        ++undone;
        EXPECT_TRUE(as_before) << stop;
        EXPECT_EQ(back.kind, kProbeKind) << stop;
      } else if (back.outcome == Outcome::finished) {
        ++finished;
        EXPECT_TRUE(as_after) << stop;
        EXPECT_EQ(back.kind, kProbeKind) << stop;
      } else {
        EXPECT_EQ(back.outcome, Outcome::none) << stop << ": " << back.failure.describe();
      }
      EXPECT_EQ(back.outcome != Outcome::none, change_file_left && back.kind == kProbeKind) << stop;
    }
  }
  EXPECT_GT(undone, 10);
  EXPECT_GT(finished, 2);
}

// Whatever a change writes, in whichever order and with whatever kept
// ahead, undoing it gives every byte back, cuts what grew and leaves no
// file behind.
// A file of kOldBytes guarded by a change begun on it.
const std::string kOldBytes = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!#";
struct GuardedFile {
  TempDir dir;
  std::string path = dir.file("VOSKNA.001");
  console::RecordFile file;
  console::GuardedChange change;

  // False when the file or the change could not be made.
  bool begin(long keep_ahead = 0) {
    test_support::write_file(path, kOldBytes);
    if (!file.open(path, "rb+")) return false;
    change.guard(file, keep_ahead);
    return static_cast<bool>(change.begin(dir.file("CHANGE.001"), kProbeKind));
  }
};

TEST(GuardedChange, UndoGivesTheFileBackWhateverWasWrittenOverIt) {
  const long old_size = static_cast<long>(kOldBytes.size());
  struct Write {
    long offset, size;  // a size below 0 cuts the file to the offset
  };
  struct Case {
    const char* what;
    std::vector<Write> writes;
  };
  const std::vector<Case> cases = {
      {"one write inside", {{8, 16}}},
      {"writes one after the other, over the old end", {{0, 24}, {24, 24}, {48, 24}, {72, 24}}},
      {"gaps between the writes", {{4, 4}, {20, 8}, {50, 2}}},
      {"only past the old end", {{old_size, 10}, {old_size + 10, 5}}},
      {"a write over what an earlier one covered", {{10, 20}, {12, 4}, {30, 10}}},
      {"writes going down the file", {{40, 8}, {30, 8}, {20, 8}, {0, 30}}},
      {"cut short, then grown again", {{20, -1}, {30, 10}}},
  };
  for (long ahead : {0L, 16L, 1000L}) {
    for (const Case& c : cases) {
      const std::string what = std::string(c.what) + ", kept ahead " + std::to_string(ahead);
      GuardedFile g;
      ASSERT_TRUE(g.begin(ahead)) << what;
      auto& [dir, path, file, change] = g;
      for (const Write& w : c.writes) {
        if (w.size < 0) {
          ASSERT_TRUE(file.truncate(w.offset)) << what;
          continue;
        }
        const std::string stars(static_cast<std::size_t>(w.size), '*');
        ASSERT_TRUE(file.write_at(w.offset, stars.data(), stars.size())) << what;
      }
      ASSERT_TRUE(change.undo()) << what;
      ASSERT_TRUE(file.close());
      EXPECT_EQ(test_support::read_file(path), kOldBytes) << what;
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
      EXPECT_EQ(names, std::vector<std::string>{"VOSKNA.001"}) << what << ": the change file is gone";
    }
  }
}

TEST(GuardedChange, WhatIsKeptOnceIsNeverKeptAgainAndGoesBackWhole) {
  struct Keep {
    long offset, size;
  };
  struct Case {
    const char* what;
    std::vector<Keep> keeps;
    Keep again;  // inside what the keeps covered
  };
  const std::vector<Case> cases = {
      {"scattered, then their span", {{0, 4}, {8, 4}, {16, 4}, {0, 20}}, {2, 15}},
      {"a keep that touches both its neighbours", {{4, 4}, {12, 4}, {8, 4}}, {4, 12}},
      {"one keep over several", {{20, 2}, {30, 2}, {40, 2}, {10, 40}}, {10, 40}},
      {"keeps going down the file", {{40, 8}, {30, 8}, {20, 8}, {0, 30}}, {0, 38}},
      {"overlapping both ends", {{10, 10}, {30, 10}, {15, 20}}, {10, 30}},
      {"the same keep twice, and past the old end", {{50, 4}, {50, 4}, {60, 40}}, {60, 4}},
  };
  for (const Case& c : cases) {
    GuardedFile g;
    ASSERT_TRUE(g.begin()) << c.what;
    auto& [dir, path, file, change] = g;
    for (const Keep& k : c.keeps) ASSERT_TRUE(change.keep(file, k.offset, k.size)) << c.what;
    ASSERT_TRUE(change.seal()) << c.what;
    const auto kept_size = fs::file_size(dir.file("CHANGE.001"));
    ASSERT_TRUE(change.keep(file, c.again.offset, c.again.size)) << c.what;
    for (const Keep& k : c.keeps) ASSERT_TRUE(change.keep(file, k.offset, k.size)) << c.what;
    ASSERT_TRUE(change.seal()) << c.what;
    EXPECT_EQ(fs::file_size(dir.file("CHANGE.001")), kept_size) << c.what << ": nothing kept twice";
    // Every byte a keep covered goes back as it was.
    for (const Keep& k : c.keeps) {
      const std::string stars(static_cast<std::size_t>(k.size), '*');
      ASSERT_TRUE(file.write_at(k.offset, stars.data(), stars.size())) << c.what;
    }
    ASSERT_TRUE(change.undo()) << c.what;
    ASSERT_TRUE(file.close());
    EXPECT_EQ(test_support::read_file(path), kOldBytes) << c.what;
  }
}

// The rules of a durable change on the probe's calls: the change file and
// its directory are synced before the first write it guards; every
// guarded file is synced after its last write before the change file goes.
TEST(GuardedChange, TheCopyIsOnTheDiskBeforeTheFirstWriteAndTheFilesBeforeTheCopyGoes) {
  const std::vector<std::string>& trace = reference().trace;
  auto first = [&](const std::string& call) {
    for (std::size_t i = 0; i < trace.size(); ++i)
      if (trace[i] == call) return static_cast<long>(i);
    return -1L;
  };
  auto last = [&](const std::string& call) {
    for (std::size_t i = trace.size(); i-- > 0;)
      if (trace[i] == call) return static_cast<long>(i);
    return -1L;
  };
  const long copy_synced = first("sync DIR/CHANGE.000");
  const long directory_synced = first("sync DIR/");
  ASSERT_GE(copy_synced, 0);
  for (const char* file : {"DIR/up.dat", "DIR/spot.dat"}) {
    const long first_write = first(std::string("write ") + file);
    ASSERT_GE(first_write, 0) << file;
    EXPECT_LT(copy_synced, first_write) << file;
    EXPECT_LT(directory_synced, first_write) << file;
    const long copy_removed = first("remove DIR/CHANGE.000");
    EXPECT_LT(last(std::string("write ") + file), last(std::string("sync ") + file)) << file;
    EXPECT_LT(last(std::string("sync ") + file), copy_removed) << file;
  }
  // The removal that commits is on the disk before the run ends.
  const long removed = last("remove DIR/CHANGE.000");
  ASSERT_GE(removed, 0);
  ASSERT_LT(removed + 1, static_cast<long>(trace.size()));
  EXPECT_EQ(trace[static_cast<std::size_t>(removed) + 1], "sync DIR/");
  // The renames come after the decision reached the disk.
  EXPECT_LT(last("sync DIR/CHANGE.000"), first("rename DIR/name.dat DIR/name.old"));
}

// A part of the change file that never reached the disk whole (cut at any
// byte, as a power cut may leave the part written last) counts as never
// written, and so does every write that needed it; the parts before it go
// back.
TEST(GuardedChange, APartCutShortCountsAsNeverWrittenAndThePartsBeforeItGoBack) {
  TempDir dir;
  prepare(dir);
  const Bytes spot_before = test_support::read_file_bytes(dir.file("spot.dat"));
  const Bytes written(40, 's');
  long plan_end = 0, region_end = 0;
  {
    console::RecordFile spot;
    ASSERT_TRUE(spot.open(dir.file("spot.dat"), "rb+"));
    console::GuardedChange change;
    change.guard(spot);
    ASSERT_TRUE(change.begin(dir.file("CHANGE.000"), kProbeKind));
    ASSERT_TRUE(change.seal());
    // The plan, then the seal that covers it.
    plan_end = static_cast<long>(fs::file_size(dir.file("CHANGE.000")) - console::kSealPart);
    ASSERT_TRUE(spot.write_at(10, written.data(), written.size()));
    region_end = static_cast<long>(fs::file_size(dir.file("CHANGE.000")));
    // Kept ahead and written out, but no write relies on it.
    ASSERT_TRUE(change.keep(spot, 500, 40));
    ASSERT_TRUE(change.seal());
    fs::copy_file(dir.file("CHANGE.000"), dir.file("stopped.000"));
    ASSERT_TRUE(change.undo());
  }
  const Bytes whole = test_support::read_file_bytes(dir.file("stopped.000"));
  ASSERT_LT(region_end, static_cast<long>(whole.size()));
  for (long cut = 0; cut <= static_cast<long>(whole.size()); ++cut) {
    test_support::write_file_bytes(dir.file("CHANGE.000"), Bytes(whole.begin(), whole.begin() + cut));
    // The write at 10 was made only once the region that guards it was
    // on the disk whole.
    Bytes spot = spot_before;
    if (cut >= region_end) std::copy(written.begin(), written.end(), spot.begin() + 10);
    test_support::write_file_bytes(dir.file("spot.dat"), spot);
    const console::ChangeRecovery back = console::recover_change(dir.file("CHANGE.000"), probe_scope(dir));
    EXPECT_EQ(back.outcome, cut < plan_end ? console::ChangeRecovery::Outcome::none
                                           : console::ChangeRecovery::Outcome::undone)
        << cut;
    EXPECT_EQ(test_support::read_file_bytes(dir.file("spot.dat")), spot_before) << cut;
    EXPECT_FALSE(fs::exists(dir.file("CHANGE.000"))) << cut;
  }
}

volatile std::sig_atomic_t signalled = 0;
void note_signal(int) { signalled = 1; }

// For its life, the signal only notes that it came.
class NotedSignal {
 public:
  explicit NotedSignal(int sig) : sig_(sig) {
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigaction(sig_, &action, &before_);
    signalled = 0;
  }
  ~NotedSignal() { sigaction(sig_, &before_, nullptr); }

 private:
  int sig_;
  struct sigaction before_ {};
};

// A change of spot.dat begun.
void begin_spot_change(const TempDir& dir, console::RecordFile& spot, console::GuardedChange& change) {
  ASSERT_TRUE(spot.open(dir.file("spot.dat"), "rb+"));
  change.guard(spot);
  ASSERT_TRUE(change.begin(dir.file("CHANGE.000"), kProbeKind));
}

TEST(GuardedChange, StopSignalsWaitUntilTheChangeIsCommittedOrUndone) {
  TempDir dir;
  prepare(dir);
  for (int sig : {SIGHUP, SIGTERM, SIGINT}) {
    for (bool commit : {true, false}) {
      const NotedSignal noted(sig);
      console::RecordFile spot;
      console::GuardedChange change;
      begin_spot_change(dir, spot, change);
      std::raise(sig);
      EXPECT_EQ(signalled, 0) << sig << " acted while the change ran";
      const Bytes s(10, 's');
      ASSERT_TRUE(spot.write_at(0, s.data(), s.size()));
      ASSERT_TRUE(commit ? change.commit() : change.undo());
      EXPECT_EQ(signalled, 1) << sig << " did not act once the change ended";
    }
  }
}

// While a change waits for the user (a form between its writes), a stop
// signal acts at once: the change file stays, and the next start puts the
// change back.
TEST(GuardedChange, AStopSignalActsWhileTheProgramWaitsForAKeyInsideAChange) {
  TempDir dir;
  prepare(dir);
  console::init_with_backend("change-test", console::make_memory_script_backend("\"x\"", [] {}));
  const NotedSignal noted(SIGHUP);
  console::RecordFile spot;
  console::GuardedChange change;
  begin_spot_change(dir, spot, change);
  std::raise(SIGHUP);
  EXPECT_EQ(signalled, 0) << "held while the change writes";
  static_cast<void>(console::read_key_byte());
  EXPECT_EQ(signalled, 1) << "acted while waiting for the key";
  signalled = 0;
  std::raise(SIGHUP);
  EXPECT_EQ(signalled, 0) << "held again after the key";
  ASSERT_TRUE(change.undo());
  EXPECT_EQ(signalled, 1);
}

}  // namespace
