// The changes of a company's files that must be all or nothing, as the
// suite's writers name them, and CompanyChange, the one way every writer
// makes one (over the platform's console/guarded_change.h, which no
// program uses itself): the change file is the company's "CHANGE." +
// company number beside its company record.
//
// Three kinds are made good by the rebuild rather than put back: the
// rebuild itself, and the journal sorts and the account replacement that
// the rebuild follows. They mark the journal (a non-zero archive state, on
// the disk before the first write that can leave totals out of step with
// the journal) and clear the mark only once their last write is on the
// disk; the next start of a program after such a stop says that the
// rebuild is needed.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "console/guarded_change.h"
#include "console/io_result.h"
#include "console/record_file.h"

namespace app {

enum class ChangeKind : int {
  import = 1,
  widening,
  account_sort,
  rebuild,
  journal_sort,
  account_replacement,
  posting,
  entry_deletion,
  correction,
  entry_insertion,
  account_form,  // an account made or edited from a form
  account_deletion,
  totals_zeroing,
  previous_year,
  settled_marks,
  closing,
  upgrade,
  company_creation,
};
constexpr int kChangeKinds = static_cast<int>(ChangeKind::company_creation);

// Whether the rebuild makes a stopped change of this kind good.
[[nodiscard]] bool made_good_by_rebuild(int kind);

// The change file of company `number` with its files on drive `prefix`;
// nothing on a missing drive.
[[nodiscard]] std::optional<std::string> change_file_of(std::string_view prefix, std::string_view number);

// The company whose files a change is of: its drive prefix and number.
struct ChangeCompany {
  std::string prefix;
  std::string number;
};
// The running program's company.
[[nodiscard]] ChangeCompany running_company();

// A change of a company's files that must be all or nothing, the one way
// every writer of the suite makes one (console/guarded_change.h says what
// such a change does on the disk). It is named before it begins: the files
// it writes in place (guarded, each with the bytes kept ahead of a write
// that finds them not yet kept; 0: the write's own), the files it makes and
// the files it replaces. Its failures are noted as it goes, so that
// whoever says the stop can name the file and the reason. A change that
// guards files, begun while another runs in the program (an account made
// from a form that a correction runs), joins it: the running change keeps
// what it writes over, and its own commit and undo do nothing.
//
// Its commit, the same for every writer:
//  - every write on the disk and the change file removed, the removal on
//    the disk: the change is done;
//  - the change file removed but its directory not on the disk: the change
//    is done all the same (its writes are on the disk, and as far as the
//    program can tell its file is gone): it is never undone, and the
//    running program says "Written, not yet safe on disk:" with the change
//    file's name (a power cut could still bring the file back, and the next
//    start would then put the change back and say so);
//  - anything else failed: a change not yet decided is undone at once
//    (undo() tells how that went); a decided one stays for the next start,
//    which finishes it.
class CompanyChange {
 public:
  struct Guarded {
    console::RecordFile* file;
    long keep_ahead = 0;
  };
  // A change of the running company's files that writes records in place,
  // begun at once (begun() tells whether it could).
  CompanyChange(ChangeKind kind, std::initializer_list<Guarded> files);
  // A change named first and begun by begin(): of the running company, or
  // of another (the new company a closing makes, on its own drive).
  explicit CompanyChange(ChangeKind kind, ChangeCompany company = running_company());
  CompanyChange(const CompanyChange&) = delete;
  CompanyChange& operator=(const CompanyChange&) = delete;

  // Before begin(): a file the change writes in place; a file it makes
  // (not there yet); a working file that takes the name of `target`, the
  // file there put aside under `aside` until the change ends.
  void guard(console::RecordFile& file, long keep_ahead = 0);
  void creates(const std::string& path);
  void replaces(const std::string& target, const std::string& working, const std::string& aside);

  // Writes the change's plan into the company's change file and starts
  // guarding. A failure (noted, and begun() false) leaves every file as it
  // was; a change file already there is a failure too (a change that could
  // not be put back), and so is a file at a name a replaced file is to be
  // put aside under (a rename failure naming it).
  console::IoResult begin();

  // False when the change could not begin: nothing was changed, and
  // failure() says why. failure() also tells what stopped a change
  // begun: a step noted, or the commit.
  [[nodiscard]] bool begun() const { return begun_; }
  // Begun and neither committed nor undone yet.
  [[nodiscard]] bool active() const { return change_.active(); }
  const console::IoResult& failure() const { return failure_; }

  // A step of the change passed through, its failure noted as the one that
  // stopped the change (the first noted stays).
  console::IoResult step(console::IoResult result);

  // Records first to last of `size` bytes each kept ahead of their writes,
  // so that one sync serves them all (a failure is noted as a step's).
  [[nodiscard]] console::IoResult keep_records(console::RecordFile& file, long first, long last, int size);

  // The files it makes all on the disk and its writes in place done: from
  // now on a stop is finished by the next start (its renames completed,
  // the files put aside removed) rather than undone. A failure is noted.
  [[nodiscard]] console::IoResult decide();

  // The commit above; true when the change is done. After it undo() does
  // nothing more: it tells how the commit's own undo went (nothing for a
  // change done or left to the next start).
  [[nodiscard]] bool commit();
  // Everything back as it was (also after decide(), for a change whose own
  // renames were taken back as far as they went); a failure names a file
  // not put back (the change file stays, and the next start puts it back).
  // Undone once.
  [[nodiscard]] console::IoResult undo();

 private:
  console::GuardedChange change_;
  ChangeKind kind_;
  ChangeCompany company_;
  bool begun_ = false;
  console::IoResult failure_;
  console::IoResult undone_;
  bool undo_done_ = false;
};

}  // namespace app
