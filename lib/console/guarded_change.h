// A change of several files that is all or nothing across a stop at any
// moment (a kill, a power cut, a closed terminal). Before the change
// writes a byte of a file it guards, the bytes it writes over are in the
// change's own file, named and on the disk (the copy is synced, and its
// directory with it the first time, before the write it guards). The
// guarded files are synced before the change file is removed: removing it
// is the commit, on the disk (its directory synced) before the commit
// returns. A change that stops half-way leaves its file behind, and the
// next start (change_recovery.h) puts the files back from it. The file's
// layout and what the recovery trusts are described in change_file.h.
// The suite's writers make their changes through app::CompanyChange
// (lib/app/company_change.h), which wraps this class and holds the one
// rule of its commit; no program uses it itself.
//
// What a change may do:
//  - write and cut files it guards (RecordFile's writes ask the change
//    first: nothing else is needed at the places that write);
//  - append to them: only their old sizes are kept, and they are cut back;
//  - make new files (removed again when the change is undone);
//  - rename working files into the place of others, the replaced ones put
//    aside meanwhile; where all the new files are on the disk before the
//    first rename, the change can be decided, and a recovery then finishes
//    the renames rather than undoing them.
//
// Keeping is batched: a region kept ahead (keep()) costs no sync of its
// own, and one seal (the parts synced, then a seal pair after them synced
// in turn: change_file.h) covers every region kept before the next write.
// A file written in one direction up its length is best guarded with a
// stretch kept ahead of each write (keep_ahead), so that the syncs are few.
//
// A change that guards files, begun while another runs in the program (an
// account made from a form that a correction runs), joins it: the running
// change guards its writes, keeps what they write over and commits or
// undoes them with its own; the joining change's commit and undo do
// nothing. It may touch only files the running change guards. A change
// that only makes and renames files runs beside any other, with a change
// file of its own (the closing's, on the company it makes).
//
// Hang-up, terminate and interrupt wait while the change runs
// (signal_hold.h). Memory stays bounded: the kept bytes pass through a
// buffer of 256 KiB, and parts are gathered up to that size before they
// are written.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "console/change_file.h"
#include "console/io_result.h"
#include "console/record_file.h"

namespace console {

class GuardedChange final : public WriteGuard {
 public:
  GuardedChange() = default;
  // A change neither committed nor undone is undone, unless it was decided:
  // its file then stays for the next start, which finishes it.
  ~GuardedChange() override;
  GuardedChange(const GuardedChange&) = delete;
  GuardedChange& operator=(const GuardedChange&) = delete;

  // Before begin(): what the change touches.
  // A file the change writes in place. keep_ahead: each write that finds
  // bytes not yet kept keeps that many bytes from its offset on (the
  // change's writes go up the file).
  void guard(RecordFile& file, long keep_ahead = 0);
  // A file the change makes; it is not there yet.
  void creates(const std::string& path);
  // A working file that takes the name of target, the file there put
  // aside under `aside` until the change commits.
  void replaces(const std::string& target, const std::string& working, const std::string& aside);

  // Writes the plan into the change file at `path` (made anew), holds the
  // stop signals and starts guarding. kind tells the recovery what the
  // change was. A failure leaves every file as it was and no change file;
  // a change file that stands there already (a change that could not be
  // put back) is a failure too, and is left for the next start, and so is
  // a file at a name a replaced file is to be put aside under.
  IoResult begin(const std::string& path, int kind, bool finish_on_recovery = false);
  bool active() const { return active_; }
  bool decided() const { return decided_; }
  // True for a change that joined one already running.
  bool joined() const { return outer_ != nullptr; }
  const std::string& path() const { return path_; }

  // Keeps `size` bytes of a guarded file from `offset` as they are now,
  // ahead of the writes that will go over them; the next write syncs them.
  IoResult keep(RecordFile& file, long offset, long size);
  // Puts everything kept so far on the disk, and the seal that covers it.
  IoResult seal();
  // The new files are all written and the writes in place are done: they
  // are synced, each file the change made that still stands at its own
  // name with its directory (one renamed into place already was synced
  // before its rename, as every rename into place is), and from now on a
  // recovery finishes the change (its renames) rather than undoing it. A
  // decided change is never taken back: a writer that renames before it
  // decides after its last rename, so that a failed rename is undone.
  IoResult decide();

  // Every guarded file written is synced, then the change file is removed,
  // its directory synced, and the signals act again. A failure leaves the
  // change running (active()): the caller undoes it, or leaves a decided
  // one to the next start. Only when the removal is done but its directory
  // cannot be synced does the change end all the same (the files hold it,
  // with nothing left to undo it): the failure is returned and active() is
  // false.
  IoResult commit();
  // Everything back as it was before begin(): kept bytes written back,
  // files cut to their old sizes, files made removed, renames taken back;
  // the files synced and the change file removed. When something cannot
  // be put back, the change file stays for the next start, and the
  // failure names the file. After decide() only for a change whose own
  // renames were taken back already as far as they went. A change that is
  // not running has nothing to undo.
  IoResult undo();

  IoResult before_write(RecordFile& file, long offset, long size) override;
  IoResult before_resize(RecordFile& file, long size) override;
  // A guarded file synced by its writer needs no sync at the commit.
  void after_sync(RecordFile& file) override;

 private:
  struct Guarded {
    RecordFile* file = nullptr;
    std::size_t number = 0;  // its place among the plan's files
    long old_size = 0;
    long keep_ahead = 0;
    bool written = false;  // written since it was last synced
    std::map<long, long> kept;  // start -> end of each stretch kept, apart
  };
  Guarded* find(const RecordFile& file);
  // The steps of begin(): joining the running change; the names the change
  // touches checked; the plan laid out; the change file made with it.
  IoResult join_running(const std::string& path);
  IoResult check_names(const std::string& path);
  IoResult lay_out_plan(int kind, bool finish_on_recovery);
  IoResult write_plan(const std::string& path);
  void start_guarding();
  // The guarded files written since their last sync; the files the change
  // made that stand at their own names, with their directories.
  IoResult sync_written();
  IoResult sync_made_files();
  IoResult keep_range(Guarded& g, long from, long to);
  IoResult keep_region(Guarded& g, long from, long to);
  IoResult append_part(const void* bytes, std::size_t size);
  IoResult flush();
  // Notes a failed call of the change file; the result as it is.
  IoResult broken_by(IoResult result);
  // The stamp of the next part: the change's nonce and the place the part
  // will have.
  PartStamp stamp() const { return {nonce_, static_cast<std::uint64_t>(end_of_file_) + pending_.size()}; }
  void stop_guarding();
  void end();

  // The change running in the program, if any.
  static GuardedChange* running_;
  GuardedChange* outer_ = nullptr;  // the running change this one joined

  ChangePlan plan_;
  std::vector<Guarded> guarded_;
  RecordFile file_;
  std::string path_;
  std::vector<unsigned char> pending_;  // parts not written yet
  long end_of_file_ = 0;
  std::uint64_t parts_ = 0;  // the parts made so far, written or pending
  IoResult broken_;  // the first failed call of the change file
  std::uint64_t nonce_ = 0;
  bool active_ = false;
  bool decided_ = false;
  bool sealed_once_ = false;
  bool unsealed_ = false;
  bool held_ = false;
};

}  // namespace console
