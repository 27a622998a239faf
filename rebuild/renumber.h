// Menu item 7: every entry's document number becomes its entry number,
// after the operations password. The links stay as they are, so no
// rebuild follows. The old document numbers are gone afterwards.
#pragma once

namespace fespo {

void renumber_journal();

}  // namespace fespo
