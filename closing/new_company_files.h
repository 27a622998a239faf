// The files of the company that a closing makes. Each is written under a
// working name beside its place ("NEWDITTA.nnn", "NEWMASDAT.nnn",
// "NEWVOSKNA.nnn", "NEWTASSE.nnn" on the target drive) and takes its
// company name only when the whole company has been written and is on the
// disk: a closing that fails half-way leaves no half-made company behind,
// and a company that the closing replaces stays whole until the new one is
// complete. The names change all or nothing: the replaced company's files
// are put aside ("OLDDITTA.nnn" and so on) while the new ones take their
// names, and go back should any rename fail.
//
// After a power cut at any point of the commit, the company's names hold
// the old company whole or the new one whole, or else the old files stand
// under their aside names, ready to be put back: the working files are on
// the disk before they are renamed, the aside names are on the disk before
// any new file takes a name, and the new names are on the disk before the
// aside files go.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/io_result.h"
#include "console/record_file.h"

namespace darvik {

enum class NewFile { company = 0, accounts = 1, journal = 2, vat_table = 3 };

// What a commit did, with the names (without the drive's directory) that
// its message needs.
struct [[nodiscard]] CommitResult {
  // True when the new company stands under its names.
  bool done = true;
  explicit operator bool() const { return done; }
  // A commit that failed: the call that failed, naming the company file
  // that could not be replaced.
  console::IoResult failure;
  // A commit that failed and whose way back failed too: the company names
  // that hold a file of the new company, and the aside names ("OLD" + the
  // company name) that hold a file of the replaced one. Both empty when
  // every file went back.
  std::vector<std::string> new_files_left;
  std::vector<std::string> replaced_files_aside;
  // A commit that went through but could not remove a file put aside.
  bool left_files_aside = false;
};

class NewCompanyFiles {
 public:
  // The company `number` on the drive of `prefix` ("A:" to "Z:").
  NewCompanyFiles(std::string prefix, std::string number);

  // The company name of a file (prefix + stem + number), or nothing on a
  // missing drive.
  [[nodiscard]] std::optional<std::string> final_path(NewFile which) const;
  // The working name the file is written under until commit.
  [[nodiscard]] std::optional<std::string> working_path(NewFile which) const;
  // The name a replaced company's file is put aside under.
  [[nodiscard]] std::optional<std::string> aside_path(NewFile which) const;

  // Creates the working file afresh (what stood at its name removed, never
  // written through a link) and opens it in `file`. A failure when it cannot be created (an
  // open failure naming the company's file on a missing drive).
  console::IoResult create(NewFile which, console::RecordFile& file);

  // The last write of a working file done: the file is closed. The
  // decision of the change that makes the company puts it on the disk,
  // with its name, before it takes its company name.
  static console::IoResult finish(console::RecordFile& file);

  // Renames every working file made to its company name, all or nothing:
  //  1. every name must be free or an ordinary file (a directory or device
  //     of that name stops the commit before anything changes);
  //  2. the replaced company's files of those names are put aside, and the
  //     directory synced;
  //  3. the working files take their names: the accounts file, the journal
  //     and the VAT table first, the company record last; the directory
  //     synced;
  //  4. the files put aside are removed (one that cannot be is left as it
  //     is, and left_files_aside() says so).
  // Not done when a step before 4 fails: the files put aside go back, the
  // new ones and the working files are removed, and the result names the
  // file that could not be replaced; should a file not go back, the
  // result names where the new and the replaced files stand instead.
  CommitResult commit();

  // Removes every working file made (a closing that failed).
  void discard();

 private:
  // The company names of the files, as spelled on the drive.
  using Places = std::array<std::string, 4>;
  // Notes the file whose name could not be taken, then takes back what
  // the commit changed: the new files placed, the old ones put aside.
  CommitResult undo(const console::IoResult& failure, const Places& places,
                    const std::vector<NewFile>& placed, const std::vector<NewFile>& aside);
  // Puts the renames made in the company's directory on the disk.
  console::IoResult sync_directory() const;

  std::string prefix_;
  std::string number_;
  std::array<bool, 4> made_{};
};

}  // namespace darvik
