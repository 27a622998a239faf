// Pieces of the company block that opens the page headers of the printed
// reports: the five address lines of the company record, two of them
// followed by a labelled note when the note is not empty.
#pragma once
#include <string>
#include <string_view>

#include "app/report.h"

namespace app {

// Address line n (1 to 5) of the company record; empty for another n.
std::string company_address_line(int n);

// After the left margin: address line n as "%-40s ", then, when value is
// not empty, the label and the value as "%-31s : %*s" (value_width wide),
// then line_end.
void report_address_with_note(const ReportFrame& frame, int n, const char* label, std::string_view value,
                              int value_width, const char* line_end = "\n");

}  // namespace app
