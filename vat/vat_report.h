// The printed VAT journal. Every group starts a print job of its own (start
// of job and start of page, condensed print below 115 columns, the page
// header) and ends its last page with the group total; a full page ends
// with the running sums carried to the next one, without printer codes.
// Page numbers go on over all groups; the device is opened once for the
// run and closed after the last group.
#pragma once

#include "app/printout.h"
#include "records/journal_record.h"
#include "vat/vat_group.h"

namespace lumbra {

struct VatReport {
  app::Printout printout;  // device, geometry, line counter, page number
  bool detailed = false;   // two printed lines per entry
  int period = 0;          // 0 the year, 1 to 4 a quarter, 5 and 6 a half year
};

// Opens the device of the active printer profile and takes the page
// geometry; page 1. False, with message line 40 shown, when the device
// cannot be opened.
[[nodiscard]] bool open_vat_report(VatReport& report);

// The first page of a group: start of job and of page, the line counter
// at top margin + 10, the condensed code below 115 columns, the header.
void begin_group_pages(VatReport& report, const VatGroup& group);

// The page header of the group's code for page page_number.
void print_vat_page_header(const VatReport& report, const VatGroup& group, int page_number);

// The printed line(s) of entry n (two in the detailed layout), with the
// page break where the page is full.
void print_vat_entry(VatReport& report, const VatGroup& group, const records::JournalRecord& entry, int n);

// The group total at the foot of its last page; the next page number.
void end_group_pages(VatReport& report, const VatGroup& group);

// End of job and end of page, the device closed. Message line 40 when the
// output could not be written whole. Nothing when a failed read has ended
// the printout already.
void close_vat_report(VatReport& report);

}  // namespace lumbra
