/*
 * Builds the names of a company's data files by passing a drive prefix, a stem and the company
 * number to console::data_file_path, which may yield nothing. change_file_name alone joins the
 * three strings itself, so it always has a name to show. company_change_paths gathers every name a
 * change may touch, in a fixed order and without duplicates.
 */
#include "records/company_files.h"

#include <algorithm>

#include "console/drive_paths.h"
#include "console/file_lookup.h"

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
  // Each name as the suite spells it and as the disk spells the file it
  // finds by it (a company whose files came in another case), and the
  // working name of either.
  const auto add = [&](std::string_view on, const std::string& stem) {
    if (const auto path = console::data_file_path(on, stem, company_number)) {
      const std::string working = *path + std::string(kWorkingSuffix);
      // For each path found, the list takes the path, its resolved spelling, its working name,
      // that working name resolved, and the resolved path with the suffix added. The linear find
      // keeps only the first of any duplicates, so the list keeps the order in which names were
      // first met.
      for (const std::string& p : {*path, console::resolve_path(*path), working, console::resolve_path(working),
                                   console::resolve_path(*path) + std::string(kWorkingSuffix)})
        if (std::find(paths.begin(), paths.end(), p) == paths.end()) paths.push_back(p);
    }
  };
  // Each of the four files is added under its plain stem and with the NEW and OLD marks in front
  // of it. For example, "MASDAT." gives the stems MASDAT., NEWMASDAT. and OLDMASDAT.
  for (std::string_view stem : {kCompanyFileStem, kAccountsFileStem, kJournalFileStem, kVatTableStem}) {
    add(prefix, std::string(stem));
    add(prefix, std::string(kNewFileMark) + std::string(stem));
    add(prefix, std::string(kOldFileMark) + std::string(stem));
  }
  // The copy and put-aside stems carry no mark. Any stem for which data_file_path finds no path
  // adds nothing to the list.
  for (std::string_view stem : {kAccountsCopyStem, kJournalCopyStem, kOldAccountsStem, kOldJournalStem})
    add(prefix, std::string(stem));
  // The safety copy stands in the data directory, whatever the drive.
  add("", std::string(kAccountsCopyStem));
  return paths;
}

}  // namespace records
