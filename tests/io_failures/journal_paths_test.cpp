// The journal program's write paths with failing file calls.
#include <gtest/gtest.h>

#include "io_failures/failure_runs.h"
#include "io_failures/standard_company.h"

namespace io_failures {
namespace {

WritePath vosk_path(const std::string& name, const std::string& keys) { return company_path(name, "vosk", keys); }

// The entry form from its date (3 February 2024) to its accounts.
std::string form_from(const std::string& debit, const std::string& credit) {
  return "\"3\" <Enter> \"2\" <Enter> \"2024\" <Enter> \"" + debit + "\" <Enter> \"" + credit + "\" <Enter> ";
}

TEST(JournalFailingDisk, PostingWithTheAutomaticVatLine) {
  // The invoice with VAT code 1 (its pop-up closed with Enter), then the
  // VAT line the next form offers, taken as offered.
  check_write_path(vosk_path("vosk posting with the VAT line",
                             "\"1\" " + form_from("1300", "3200") +
                                 "\"21\" <Enter> \"1\" <Enter> \"Invoice 21\" <Enter> <Enter> \"240\" <Enter> <Enter> "
                                 "<Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> "
                                 "<Esc> \"0\""));
}

TEST(JournalFailingDisk, DeletingTheLastEntry) {
  check_write_path(vosk_path("vosk deleting the last entry", "\"1\" <Up> \"Y\" <Esc> \"0\""));
}

TEST(JournalFailingDisk, Correction) {
  check_write_path(vosk_path("vosk correction",
                             "\"3\" \"Secret\" <Enter> \"4\" <Enter> <Enter> \"Y\" <Enter> \"4000\" <Enter> \"2000\" "
                             "<Enter> <Enter> <Enter> <Enter> <Enter> <Enter> \"85\" <Enter> <Esc> \"0\""));
}

TEST(JournalFailingDisk, InsertingAnEmptyEntry) {
  check_write_path(vosk_path("vosk insert", "\"3\" \"Secret\" <Enter> \"3\" <Enter> <Ins> <Esc> \"0\""));
}

TEST(JournalFailingDisk, OpenItemMarks) {
  // Crediting the customer opens its open items: both marked, the payment
  // taken over and posted.
  check_write_path(vosk_path("vosk open-item marks",
                             "\"1\" " + form_from("1100", "1300") +
                                 "<PgUp> <Ins> <Down> <Ins> <End> <Enter> <Enter> <Enter> <Enter> <Enter> <Enter> "
                                 "<Enter> <Esc> \"0\""));
}

TEST(JournalFailingDisk, AccountCreatedDuringEntry) {
  check_write_path(vosk_path("vosk account creation",
                             "\"1\" " + form_from("1000", "4500") +
                                 "\"Bank fees\" <Enter> <Enter> \"12\" <Enter> \"34\" <Enter> \"56\" <Enter> <Enter> "
                                 "<Enter> <Enter> \"Fees\" <Enter> <Enter> \"25\" <Enter> <Esc> \"0\""));
}

TEST(JournalFailingDisk, VatTableEditor) {
  check_write_path(vosk_path("vosk VAT table editor",
                             "\"1\" " + form_from("1000", "3200") +
                                 "\"22\" <Enter> <Down> <Down> <Enter> \"10\" <Enter> \"Reduced\" <Enter> \"1200\" "
                                 "<Enter> \"2200\" <Enter> <Esc> <Esc> <Esc> \"0\""));
}

TEST(JournalFailingDisk, CurrencyEditor) {
  WritePath path = vosk_path("vosk currency editor",
                             "\"1\" " + form_from("1000", "3200") +
                                 "\"22\" <Enter> <Enter> \"Cash sale\" <Enter> <Down> <Enter> <Enter> <Ctrl-X> \"CHF\" "
                                 "<Enter> <Ctrl-X> \"0.9\" <Enter> <Esc> <Esc> <Esc> \"0\"");
  // A form that stops at an account it cannot read takes the later keys
  // into its VAT-code field, whose Down opens the VAT table.
  path.reachable_by_later_keys = {"TASSE.001"};
  check_write_path(path);
}

}  // namespace
}  // namespace io_failures
