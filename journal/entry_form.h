// The entry form: the one-line form on row H-9 in which a journal entry is
// typed before it is posted. It edits current_entry, which arrives
// pre-filled (the previous entry, the entry being corrected, the prepared
// VAT line), so every field offers its old value.
#pragma once

#include "journal/posting.h"

namespace journal {

enum FormField : int {
  field_date = 0,
  field_debit_account = 1,
  field_credit_account = 2,
  field_document = 3,
  field_analysis_code = 4,
  field_vat_code = 5,
  field_description = 6,
  field_currency = 7,
  field_amount = 8,
  field_debit_side_amount = 9,
  field_credit_side_amount = 10,
  field_derive = 11,
  field_finished = 12,
};

// Runs the fields from the date on, for the posting loop or the
// correction: only the posting loop matches an open-item account's open
// entries and takes a search's single match at once. Returns 0 when the
// last field was accepted (the entry is to be posted), Esc (27) when it
// was abandoned, and Up or Left when one of them was pressed in the date
// field. Besides current_entry it sets working_date, entry_debit_number,
// entry_credit_number, debit_slot, credit_slot and panel_slot.
[[nodiscard]] int edit_entry_form(EntryWork work);

}  // namespace journal
