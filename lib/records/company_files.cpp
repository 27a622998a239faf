#include "records/company_files.h"

#include "console/drive_paths.h"

namespace records {

std::optional<std::string> company_file_path(std::string_view prefix, std::string_view company_number) {
  return console::data_file_path(prefix, kCompanyFileStem, company_number);
}

std::optional<std::string> accounts_file_path(std::string_view prefix, std::string_view company_number) {
  return console::data_file_path(prefix, kAccountsFileStem, company_number);
}

std::optional<std::string> journal_file_path(std::string_view prefix, std::string_view company_number) {
  return console::data_file_path(prefix, kJournalFileStem, company_number);
}

std::optional<std::string> vat_table_path(std::string_view prefix, std::string_view company_number) {
  return console::data_file_path(prefix, kVatTableStem, company_number);
}

std::optional<std::string> change_file_path(std::string_view prefix, std::string_view company_number) {
  return console::data_file_path(prefix, kChangeFileStem, company_number);
}

}  // namespace records
