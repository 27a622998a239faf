// What one password typed at login does to the company it names.
#pragma once
#include <string_view>

#include "app/program_end.h"

namespace taviro {

enum class [[nodiscard]] PasswordOutcome {
  accepted,      // the company is open for work: colours, version and VAT table in order
  refused,       // a wrong password: nothing of the company was changed
  login_again,   // no company file (the creation was offered) or an unreadable one
  program_ends,  // a failure that leaves the company (or the creation) unusable
};

// Opens the company record of path_prefix and company_number into
// company_record. A missing company is offered for creation with the
// typed password. For an existing company the password is compared first;
// only the right one lets the company get its colours, be raised to the
// current version (converting its data files) and get a VAT table.
// Failures that leave the company unusable end the program: program_ends,
// with the end in `end`.
PasswordOutcome handle_password(std::string_view typed, app::ProgramEnd& end);

}  // namespace taviro
