// The names of a company's data files: drive prefix + stem + company
// number, built through the platform layer's drive mapping. Nothing when
// the drive is missing.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace records {

inline constexpr std::string_view kCompanyFileStem = "DITTA.";
inline constexpr std::string_view kAccountsFileStem = "MASDAT.";
inline constexpr std::string_view kJournalFileStem = "VOSKNA.";
inline constexpr std::string_view kVatTableStem = "TASSE.";
// The file of a change of the company's files that is under way: what the
// change writes over, kept so that a stop half-way can be put back
// (console/guarded_change.h). It stands beside the company record.
inline constexpr std::string_view kChangeFileStem = "CHANGE.";

[[nodiscard]] std::optional<std::string> company_file_path(std::string_view prefix, std::string_view company_number);
[[nodiscard]] std::optional<std::string> accounts_file_path(std::string_view prefix, std::string_view company_number);
[[nodiscard]] std::optional<std::string> journal_file_path(std::string_view prefix, std::string_view company_number);
[[nodiscard]] std::optional<std::string> vat_table_path(std::string_view prefix, std::string_view company_number);
[[nodiscard]] std::optional<std::string> change_file_path(std::string_view prefix, std::string_view company_number);

}  // namespace records
