// The file calls of a run as the platform layer traces them
// (TAVIRO_TRACE_IO=1: "io OP PATH" lines among the program's events), and
// the rules of durable replacement checked on them:
//  - a file is synced after its last write before it is renamed into place;
//  - after a rename, the directory it lands in is synced before anything
//    that relies on it: a remove, a write, a message (bell or pause), a
//    key read (the program waits on what its screen says), or the end of
//    the run; so is the directory of a change file after its removal;
//  - a safety copy (or a change file) is synced before the file it guards
//    is first written, and the guarded file is synced after its last
//    write before the copy is removed; a copy written under its working
//    name takes its own before that first write.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace io_failures {

struct TracedEvent {
  std::string program;
  std::string what;  // "io", "bell", "pause", "start", ...
  std::string call;  // for "io": open, read, write, rename, sync, remove, close
  std::string path;  // for "io": the file (a directory ends with '/')
  std::string to;    // for a rename: the new name
};

// The events of a run's event file, in order.
std::vector<TracedEvent> traced_events(const std::string& events);

// The findings of the first two rules on the whole run, one line each;
// empty when it keeps them.
std::vector<std::string> replacement_findings(const std::vector<TracedEvent>& events);

// The findings of the rule of a commit: the removal of a change file
// ("CHANGE.nnn") is followed by the sync of its directory before anything
// that relies on it, as after a rename.
std::vector<std::string> commit_findings(const std::vector<TracedEvent>& events);

// The findings of the third rule for a copy and the file it guards (paths
// as traced, e.g. "MASTMP.001" and "MASDAT.001"); a finding too when the
// run made no such copy.
std::vector<std::string> safety_copy_findings(const std::vector<TracedEvent>& events, const std::string& copy,
                                              const std::string& guarded);

// The findings of the write-ahead order of every change of a company's
// files in the run (a change file "CHANGE.nnn", from its first write to its
// removal; the files of company nnn being those whose names end in nnn),
// one line each; empty when the run keeps it:
//  - the change file's directory is synced after its first seal, before
//    the next call that changes the disk;
//  - each call that relies on the change comes after a synced seal (the
//    change file's last calls before it are a sync, a write and a sync): a
//    write over a file of the company that was there before the run
//    (`existing`, paths as traced), a file of it made, renamed or removed;
//  - a file of the company made during the change and renamed after a
//    seal written since its making (a decision that relies on it) has its
//    name on the disk (its directory synced) before that seal;
//  - every file of the company written during the change (and not removed
//    after) is synced after its last write before the change file is
//    removed;
//  - a change file is removed by the end of the run.
std::vector<std::string> write_ahead_findings(const std::vector<TracedEvent>& events,
                                              const std::vector<std::string>& existing);

// The findings of the rule of a closing over a company: every rename to an
// "OLD…" name is followed by a sync of its directory before the first
// rename of a "NEW…" file, so that the old files are on the disk under
// their aside names before their names take new files; a finding too when
// the run put no file aside.
std::vector<std::string> aside_findings(const std::vector<TracedEvent>& events);

// Whether the run renamed a file to `to` (a path as traced).
bool renamed_to(const std::vector<TracedEvent>& events, const std::string& to);

// Pieces for checks of a path's own rules.

// Whether the event is the file call `call` ("write", "sync", ...).
bool is_call(const TracedEvent& event, const char* call);

// The directory of a traced path as its sync is traced: the path up to
// its last '/', "./" for a bare name.
std::string traced_directory(const std::string& path);

// Whether `path` was written before the event at `before` and not synced
// after its last write there.
bool written_unsynced(const std::vector<TracedEvent>& events, const std::string& path, std::size_t before);

}  // namespace io_failures
