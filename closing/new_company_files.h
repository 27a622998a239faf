// The files of the company that a closing makes. Each is written under a
// working name beside its place ("NEWDITTA.nnn", "NEWMASDAT.nnn",
// "NEWVOSKNA.nnn", "NEWTASSE.nnn" on the target drive) and takes its
// company name only when the whole company has been written: a closing
// that fails half-way leaves no half-made company behind, and a company
// that the closing replaces stays whole until the new one is complete.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "console/files.h"

namespace darvik {

enum class NewFile { company = 0, accounts = 1, journal = 2, vat_table = 3 };

class NewCompanyFiles {
 public:
  // The company `number` on the drive of `prefix` ("A:" to "Z:").
  NewCompanyFiles(std::string prefix, std::string number);

  // The company name of a file (prefix + stem + number), or nothing on a
  // missing drive.
  std::optional<std::string> final_path(NewFile which) const;
  // The working name the file is written under until commit.
  std::optional<std::string> working_path(NewFile which) const;

  // Creates the working file ("wb+" for the record files, "wb" for the VAT
  // table) and opens it in `file`. False when it cannot be created.
  bool create(NewFile which, console::RecordFile& file);

  // Renames every working file made to its company name: the accounts
  // file, the journal and the VAT table first, the company record last, so
  // the company is there only when all its files are. False when a rename
  // fails; the working files not yet renamed are then removed.
  bool commit();

  // Removes the working file of one file (not written whole), so that
  // commit leaves that file of the company as it was.
  void drop(NewFile which);

  // Removes every working file made (a closing that failed).
  void discard();

 private:
  std::string prefix_;
  std::string number_;
  std::array<bool, 4> made_{};
};

}  // namespace darvik
