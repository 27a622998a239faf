#include "closing/new_company_files.h"

#include <string_view>
#include <utility>

#include "records/company_files.h"

namespace darvik {

namespace {

std::string_view stem_of(NewFile which) {
  switch (which) {
    case NewFile::company: return records::kCompanyFileStem;
    case NewFile::accounts: return records::kAccountsFileStem;
    case NewFile::journal: return records::kJournalFileStem;
    case NewFile::vat_table: return records::kVatTableStem;
  }
  return {};
}

constexpr std::string_view kWorkingMark = "NEW";

std::size_t slot(NewFile which) { return static_cast<std::size_t>(which); }

}  // namespace

NewCompanyFiles::NewCompanyFiles(std::string prefix, std::string number)
    : prefix_(std::move(prefix)), number_(std::move(number)) {}

std::optional<std::string> NewCompanyFiles::final_path(NewFile which) const {
  return console::data_file_path(prefix_, stem_of(which), number_);
}

std::optional<std::string> NewCompanyFiles::working_path(NewFile which) const {
  return console::data_file_path(prefix_, std::string(kWorkingMark) + std::string(stem_of(which)), number_);
}

bool NewCompanyFiles::create(NewFile which, console::RecordFile& file) {
  const auto path = working_path(which);
  if (!path || !final_path(which)) return false;
  if (!file.open(*path, which == NewFile::vat_table ? "wb" : "wb+")) return false;
  made_[slot(which)] = true;
  return true;
}

bool NewCompanyFiles::commit() {
  for (NewFile which : {NewFile::accounts, NewFile::journal, NewFile::vat_table, NewFile::company}) {
    if (!made_[slot(which)]) continue;
    const auto from = working_path(which);
    const auto to = final_path(which);
    if (!from || !to || !console::rename_file(*from, console::resolve_path(*to))) {
      discard();
      return false;
    }
    made_[slot(which)] = false;
  }
  return true;
}

void NewCompanyFiles::drop(NewFile which) {
  if (!made_[slot(which)]) return;
  if (const auto path = working_path(which)) console::remove_file(*path);
  made_[slot(which)] = false;
}

void NewCompanyFiles::discard() {
  for (NewFile which : {NewFile::company, NewFile::accounts, NewFile::journal, NewFile::vat_table}) drop(which);
}

}  // namespace darvik
