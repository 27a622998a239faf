// The open-item matching (match_open_items, in form_links.h).
#pragma once

namespace journal {

// The absolute value of x.
double abs_double(double x);

}  // namespace journal
