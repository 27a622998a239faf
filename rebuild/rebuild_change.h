// The maintenance operations that the rebuild makes good (the rebuild
// itself, and the journal sorts and the account replacement that it
// follows) as changes of the company's files (app/company_change.h): the
// change file tells the next start that such an operation did not finish,
// and that start says the rebuild is needed while the journal is marked.
// The journal's working file, should one be left, goes with the change.
// The rebuild decides the change when all it wrote is on the disk and
// only the clearing of the journal's mark is left: a start after that says
// the change was completed, or, while the mark stands, that the rebuild is
// needed.
#pragma once
#include <functional>

#include "app/company_change.h"
#include "console/io_result.h"

namespace fespo {

// Runs `work` as a change of `kind`, begun at the work's first write
// (begin_running_change), so that the prompts before it change nothing.
void run_made_good_by_rebuild(app::ChangeKind kind, const std::function<void()>& work);

// Begins the change the running work is to be, before its first write;
// nothing when it runs already or no work runs as a change. A failure is
// that write's failure: nothing was changed.
[[nodiscard]] console::IoResult begin_running_change();

}  // namespace fespo
