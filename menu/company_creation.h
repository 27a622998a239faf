// A new company made from the template "DITTA.DEF": its company record,
// an empty accounts file and an empty journal file.
#pragma once
#include <string_view>

#include "app/program_end.h"

namespace taviro {

// Asks whether company company_number on drive path_prefix is to be made;
// with the yes letter makes its three files, the company record being the
// template with `password` as its login password. Files that exist
// already are never overwritten: when any of the three is there, a
// message says so and nothing is made. A creation that fails on the way
// removes what it made and ends the program (the end is returned).
app::ProgramEnd create_company(std::string_view password);

}  // namespace taviro
