// The overwrite import's new chart and journal: written whole under their
// working names ("MASDAT.nnn.new", "VOSKNA.nnn.new") and renamed into
// place once the import stands whole, so that nothing of the old files is
// copied into the change file. The change that guards the import knows
// them as files it makes and replacements (the old files put aside as
// "MASOLD.nnn" and "GIOOLD.nnn" meanwhile): a stop before the renames are
// decided leaves the old files, one after leaves the new ones.
#pragma once
#include "app/company_change.h"
#include "console/io_result.h"
#include "console/record_file.h"
#include "convert/convert_program.h"

namespace convert {

class OverwriteFiles {
 public:
  // Before the change begins: the working files it makes and the
  // replacements, named in the change's plan. False when a name cannot be
  // had (a missing drive).
  [[nodiscard]] bool plan(ConvertProgram& p, app::CompanyChange& change);
  // Once the change has begun: the working files made, each with the old
  // file's header record, and put in the program's place of the old ones,
  // so that every write of the import goes to them.
  [[nodiscard]] console::IoResult open(ConvertProgram& p);
  // The import whole and its headers written: the change decided (the
  // working files on the disk), the working files renamed into place, the
  // directory synced, the old files removed; the program's files opened
  // again under their own names. `decided` once the new files stand under
  // the company's names: a failure before leaves the change to be undone
  // (put_back first, the renames taken back as far as they went); one
  // after is the new files' and only said.
  [[nodiscard]] console::IoResult put_in_place(ConvertProgram& p, app::CompanyChange& change, bool& decided);
  // The old files back in the program's place (before the change is
  // undone); the working files closed.
  void put_back(ConvertProgram& p);

 private:
  struct Pair {
    std::string target, working, aside;
    console::RecordFile old;  // the old file while the working one is in its place
    bool swapped = false;
  };
  Pair accounts_, journal_;
};

}  // namespace convert
