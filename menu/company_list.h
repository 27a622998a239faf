// The list of the companies in the data directory, shown from the company
// field of the login screen.
#pragma once

namespace taviro {

// Shows the companies found and waits until the list is closed; returns
// their number. company_record holds the template afterwards.
int show_company_list();

}  // namespace taviro
