// The journal program's write paths with failing file calls.
#include <gtest/gtest.h>

#include "io_failures/failure_runs.h"
#include "io_failures/write_paths.h"

namespace io_failures {
namespace {

TEST(JournalFailingDisk, PostingWithTheAutomaticVatLine) { check_write_path(posting_path()); }

TEST(JournalFailingDisk, DeletingTheLastEntry) { check_write_path(last_entry_deletion_path()); }

TEST(JournalFailingDisk, Correction) { check_write_path(correction_path()); }

TEST(JournalFailingDisk, InsertingAnEmptyEntry) { check_write_path(insertion_path()); }

TEST(JournalFailingDisk, OpenItemMarks) {
  // Crediting the customer opens its open items: both marked, the payment
  // taken over and posted.
  check_write_path(vosk_path("vosk open-item marks",
                             "\"1\" " + entry_form_from("1100", "1300") +
                                 "<PgUp> <Ins> <Down> <Ins> <End> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> "
                                 "<Enter> <Esc> \"0\""));
}

TEST(JournalFailingDisk, AccountCreatedDuringEntry) { check_write_path(account_creation_path()); }

TEST(JournalFailingDisk, VatTableEditor) {
  check_write_path(vosk_path("vosk VAT table editor",
                             "\"1\" " + entry_form_from("1000", "3200") +
                                 "\"22\" <Enter> <Down> <Down> <Enter> \"10\" <Enter> \"Reduced\" <Enter> \"1200\" "
                                 "<Enter> \"2200\" <Enter> <Esc> <Esc> <Esc> \"0\""));
}

TEST(JournalFailingDisk, CurrencyEditor) {
  WritePath path = vosk_path("vosk currency editor",
                             "\"1\" " + entry_form_from("1000", "3200") +
                                 "\"22\" <Enter> <Enter> \"Cash sale\" <Enter> <Down> <Enter> <Enter> <Ctrl-X> \"CHF\" "
                                 "<Enter> <Ctrl-X> \"0.9\" <Enter> <Esc> <Esc> <Esc> \"0\"");
  // A form that stops at an account it cannot read takes the later keys
  // into its VAT-code field, whose Down opens the VAT table.
  path.reachable_by_later_keys = {"TASSE.001"};
  check_write_path(path);
}

}  // namespace
}  // namespace io_failures
