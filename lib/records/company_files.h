// The names of a company's data files: drive prefix + stem + company
// number, built through the platform layer's drive mapping. Nothing when
// the drive is missing.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace records {

inline constexpr std::string_view kCompanyFileStem = "DITTA.";
inline constexpr std::string_view kAccountsFileStem = "MASDAT.";
inline constexpr std::string_view kJournalFileStem = "VOSKNA.";
inline constexpr std::string_view kVatTableStem = "TASSE.";
// The file of a change of the company's files that is under way: what the
// change writes over, kept so that a stop half-way can be put back
// (console/guarded_change.h). It stands beside the company record.
inline constexpr std::string_view kChangeFileStem = "CHANGE.";

// The names the company's changes write under before their files take
// their places, or put old files aside under:
//  - the safety copy of the accounts file (also the working accounts file
//    of the upgrade of old files) and the upgrade's working journal;
inline constexpr std::string_view kAccountsCopyStem = "MASTMP.";
inline constexpr std::string_view kJournalCopyStem = "GIOTMP.";
//  - the accounts and journal put aside while new ones take their names;
inline constexpr std::string_view kOldAccountsStem = "MASOLD.";
inline constexpr std::string_view kOldJournalStem = "GIOOLD.";
//  - the files of a company a closing makes, before they take their names,
//    and the files they replace, put aside: the mark before the stem.
inline constexpr std::string_view kNewFileMark = "NEW";
inline constexpr std::string_view kOldFileMark = "OLD";
// A file written whole under a working name: its name with this added
// (console/file_replacement.h).
inline constexpr std::string_view kWorkingSuffix = ".new";

[[nodiscard]] std::optional<std::string> company_file_path(std::string_view prefix, std::string_view company_number);
[[nodiscard]] std::optional<std::string> accounts_file_path(std::string_view prefix, std::string_view company_number);
[[nodiscard]] std::optional<std::string> journal_file_path(std::string_view prefix, std::string_view company_number);
[[nodiscard]] std::optional<std::string> vat_table_path(std::string_view prefix, std::string_view company_number);
[[nodiscard]] std::optional<std::string> change_file_path(std::string_view prefix, std::string_view company_number);
// The change file's name as the user reads it, drive and company number
// included, also where the drive is missing ("Q:CHANGE.001").
[[nodiscard]] std::string change_file_name(std::string_view prefix, std::string_view company_number);

// Every file that a change of company `company_number` on drive `prefix`
// may touch: the four files, their working names and the names put aside
// above, on the company's drive, and the safety copy in the data
// directory, each as the suite spells it and as the disk spells the file
// found by it. The recovery of a change file acts on nothing else.
[[nodiscard]] std::vector<std::string> company_change_paths(std::string_view prefix, std::string_view company_number);

}  // namespace records
