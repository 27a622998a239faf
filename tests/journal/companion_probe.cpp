// A stand-in for a companion program of the journal program. Started as a
// companion (drive and company number of a company whose record is in the
// data directory) it appends its arguments, one per line, to
// "companion_args.txt" in that directory; started any other way it writes
// nothing, so that it leaves no file wherever it is run by hand. With
// PROBE_ADD_ACCOUNT=<number>:<name> it also appends that account to the
// company's accounts file and sorts the file by account number, as the
// chart-of-accounts program's sort does, so every record may move to
// another index. With PROBE_DAMAGE_HEADER=accounts (or
// journal) it writes a count into that file's header that the file cannot
// hold, as a damaged file would have.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/file_lookup.h"
#include "console/record_file.h"
#include "records/account_record.h"
#include "records/company_files.h"
#include "records/journal_record.h"
#include "records/record_file.h"
#include "records/text_slot.h"

namespace {

int add_account_and_sort(const char* prefix, const char* company, const std::string& account_text) {
  const auto colon = account_text.find(':');
  if (colon == std::string::npos) return 2;
  const auto path = records::accounts_file_path(prefix, company);
  console::RecordFile file;
  if (!path || !file.open(*path, "rb+")) return 3;
  records::AccountFileHeader header{};
  if (!records::read_record(file, header, 0)) return 4;
  std::vector<records::AccountRecord> accounts(static_cast<std::size_t>(header.account_count));
  for (int j = 1; j <= header.account_count; ++j)
    if (!records::read_record(file, accounts[static_cast<std::size_t>(j - 1)], j)) return 5;
  records::AccountRecord added{};
  added.account_number = std::atoi(account_text.substr(0, colon).c_str());
  // A name too long for the record is a malformed argument too.
  if (!records::set_slot_text(added.account_name, account_text.substr(colon + 1))) return 2;
  accounts.push_back(added);
  std::stable_sort(accounts.begin(), accounts.end(),
                   [](const auto& a, const auto& b) { return a.account_number < b.account_number; });
  for (std::size_t j = 0; j < accounts.size(); ++j)
    if (!records::write_record(file, accounts[j], static_cast<int>(j + 1))) return 6;
  header.account_count = static_cast<std::int16_t>(accounts.size());
  header.state_word = records::AccountFileState::sorted_by_accounts_program;
  return records::write_record(file, header, 0) ? 0 : 7;
}

// The header's count raised by 1000 records past what the file holds.
int damage_header(const char* prefix, const char* company, const std::string& which) {
  const bool accounts = which == "accounts";
  const auto path =
      accounts ? records::accounts_file_path(prefix, company) : records::journal_file_path(prefix, company);
  console::RecordFile file;
  if (!path || !file.open(*path, "rb+")) return 3;
  if (accounts) {
    records::AccountFileHeader header{};
    if (!records::read_record(file, header, 0)) return 4;
    header.account_count = static_cast<std::int16_t>(header.account_count + 1000);
    return records::write_record(file, header, 0) ? 0 : 7;
  }
  records::JournalFileHeader header{};
  if (!records::read_record(file, header, 0)) return 4;
  header.last_index += 1000;
  return records::write_record(file, header, 0) ? 0 : 7;
}

// Started with the arguments of a company whose record is at hand.
bool started_for_a_company(int argc, char** argv) {
  if (argc < 3) return false;
  const auto path = records::company_file_path(argv[1], argv[2]);
  return path && console::file_exists(*path);
}

}  // namespace

int main(int argc, char** argv) {
  if (!started_for_a_company(argc, argv)) return 0;
  if (std::FILE* out = std::fopen("companion_args.txt", "a")) {
    for (int i = 0; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
    std::fclose(out);
  }
  const char* account_text = std::getenv("PROBE_ADD_ACCOUNT");
  if (account_text) return add_account_and_sort(argv[1], argv[2], account_text);
  const char* damaged = std::getenv("PROBE_DAMAGE_HEADER");
  if (damaged) return damage_header(argv[1], argv[2], damaged);
  return 0;
}
