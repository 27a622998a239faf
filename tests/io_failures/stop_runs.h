// Every writer of the suite stopped at its file calls (TAVIRO_STOP_IO, the
// program killed before the call as a power cut or a kill would stop it),
// and then the suite started again:
//  - the files are those from before the change or those after the whole
//    change; or, for a change the rebuild makes good (the rebuild, and the
//    journal sorts and the account replacement it follows), the journal is
//    marked, the next start says the rebuild is needed, and the rebuild
//    then leaves the files as after the whole change;
//  - what the next start says is true: a change it found is named and its
//    outcome is what the files show ("put back": as before; "completed":
//    as after); with no change found it says nothing of one; and no change
//    file stays behind;
//  - a copy of the chart ("MASTMP.") is never left where there was none.
// The next start is a program of the suite in turn (a different one for
// each stop), so that every program's start-up is seen to find a change.
//
// The stops: every call of a kind that changes the disk (open, write,
// rename, remove) and every sync, up to a limit per path; past it, the
// first and last calls, the calls around each sync and rename, and a
// spread between, chosen from a traced run without a stop.
#pragma once
#include <string>
#include <vector>

#include "io_failures/failure_runs.h"

namespace io_failures {

struct StopPath {
  WritePath path;
  // The kinds of change the path makes (app::ChangeKind as numbers), as
  // the next start names them; none for a path whose files change by
  // renames alone and that needs no change file.
  std::vector<int> kinds;
  bool made_good_by_rebuild = false;
  // The companies the next start opens, each from its own drive: the data
  // directory's 001 by default.
  std::vector<RepairableCompany> companies = {RepairableCompany{}};
  // Every stop up to this many; past it, a spread.
  std::size_t every_stop_up_to = 48;
};

void check_stop_path(const StopPath& stop_path);

}  // namespace io_failures
