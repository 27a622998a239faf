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

std::string change_file_name(std::string_view prefix, std::string_view company_number) {
  return std::string(prefix) + std::string(kChangeFileStem) + std::string(company_number);
}

std::vector<std::string> company_change_paths(std::string_view prefix, std::string_view company_number) {
  std::vector<std::string> paths;
  const auto add = [&](std::string_view on, const std::string& stem) {
    if (const auto path = console::data_file_path(on, stem, company_number)) {
      paths.push_back(*path);
      paths.push_back(*path + std::string(kWorkingSuffix));
    }
  };
  for (std::string_view stem : {kCompanyFileStem, kAccountsFileStem, kJournalFileStem, kVatTableStem}) {
    add(prefix, std::string(stem));
    add(prefix, std::string(kNewFileMark) + std::string(stem));
    add(prefix, std::string(kOldFileMark) + std::string(stem));
  }
  for (std::string_view stem : {kAccountsCopyStem, kJournalCopyStem, kOldAccountsStem, kOldJournalStem})
    add(prefix, std::string(stem));
  // The safety copy stands in the data directory, whatever the drive.
  add("", std::string(kAccountsCopyStem));
  return paths;
}

}  // namespace records
