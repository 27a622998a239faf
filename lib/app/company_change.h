// The changes of a company's files that must be all or nothing, as the
// suite's writers name them, and their start through the library's one way
// of making them so (console/guarded_change.h): the change file is the
// company's "CHANGE." + company number beside its company record.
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

// Begins `change` for the running company (the files it guards, makes and
// replaces already named). A failure leaves every file as it was.
console::IoResult begin_company_change(console::GuardedChange& change, ChangeKind kind,
                                       bool finish_on_recovery = false);

// A change of the running company's files that writes records in place,
// begun when it is made: the files it guards, each with the bytes kept
// ahead of a write that finds them not yet kept (0: the write's own).
class CompanyChange {
 public:
  struct Guarded {
    console::RecordFile* file;
    long keep_ahead = 0;
  };
  CompanyChange(ChangeKind kind, std::initializer_list<Guarded> files);
  CompanyChange(const CompanyChange&) = delete;
  CompanyChange& operator=(const CompanyChange&) = delete;

  // False when the change could not begin: nothing was changed, and
  // failure() says why. failure() also tells what stopped a change
  // begun: a step noted, or the commit.
  [[nodiscard]] bool begun() const { return begun_; }
  const console::IoResult& failure() const { return failure_; }

  // A step of the change passed through, its failure noted as the one that
  // stopped the change (the first noted stays), so that whoever says so
  // can name the file and the reason.
  console::IoResult step(console::IoResult result);

  // Records first to last of `size` bytes each kept ahead of their writes,
  // so that one sync serves them all (a failure is noted as a step's).
  [[nodiscard]] console::IoResult keep_records(console::RecordFile& file, long first, long last, int size);

  // Every write on the disk and the change file gone; false when that
  // failed (the change is then undone, and undo() tells how that went).
  [[nodiscard]] bool commit();
  // Everything back as it was; a failure names a file not put back (the
  // change file stays, and the next start puts it back). Undone once.
  [[nodiscard]] console::IoResult undo();

 private:
  console::GuardedChange change_;
  bool begun_ = false;
  console::IoResult failure_;
  console::IoResult undone_;
  bool undo_done_ = false;
};

}  // namespace app
