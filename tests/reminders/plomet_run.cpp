/*
 * Sets up and drives runs of the reminder program for the tests. It copies the shipped text file
 * into a temporary directory and writes the address and info files as raw byte images of their
 * record structs. It then starts the program with a key script and reads the screens back. install
 * puts the company files, PLOMET.ENG, INDIR.DAT and INFO.DAT in place, so it must come before
 * run_plomet. plomet_line reads the shipped text file, so prompt_text and messages_shown compare
 * screens against whatever that file holds rather than fixed strings.
 */
#include "plomet_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/file_bytes.h"

namespace reminders_tests {

namespace {

std::string shipped_texts() { return std::string(SUITE_SOURCE_DIR) + "/data/PLOMET.ENG"; }

// Zero-fills the whole field, then copies at most size - 1 bytes, so the text always ends in a NUL
// and a longer text is cut: a 10-character text in an 8-byte field keeps its first 7 characters.
void copy_text(char* field, std::size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

}  // namespace

// Reopens the file on every call and counts lines from 0, so plomet_line(0) is the first line. A
// file with fewer than n + 1 lines, or one that does not open, gives an empty string.
std::string plomet_line(int n) {
  std::ifstream in(shipped_texts());
  std::string line;
  for (int i = 0; i <= n; ++i)
    if (!std::getline(in, line)) return "";
  return line;
}

void install_plomet_texts(const test_support::TempDir& dir) {
  std::filesystem::copy_file(shipped_texts(), dir.file("PLOMET.ENG"),
                             std::filesystem::copy_options::overwrite_existing);
}

plomet::AddressRecord make_address(std::int32_t account, const std::vector<std::string>& lines, int layout,
                                   int info_index, int opening_block, int closing_block) {
  plomet::AddressRecord record{};
  // Lines past the sixth are dropped. Lines not given stay zero-filled from the value-initialised
  // record.
  for (std::size_t i = 0; i < lines.size() && i < 6; ++i)
    copy_text(record.addressee_lines[i], sizeof record.addressee_lines[i], lines[i]);
  record.address_account = account;
  record.layout_type = layout;
  // The three byte fields take the low byte of the int, so a value above 255 wraps.
  record.info_index = static_cast<std::uint8_t>(info_index);
  record.opening_block = static_cast<std::uint8_t>(opening_block);
  record.closing_block = static_cast<std::uint8_t>(closing_block);
  return record;
}

void set_slip_field(plomet::AddressRecord& record, int n, const std::string& text) {
  // n is 1-based: slip field 1 is slip_fields[0], and n must lie within the array.
  copy_text(record.slip_fields[n - 1], sizeof record.slip_fields[n - 1], text);
}

void write_address_file(const std::string& path, const std::vector<plomet::AddressRecord>& records,
                        std::optional<std::int32_t> header_count) {
  // The file starts with one record-sized header whose only set field is address_count, and the
  // records follow it. So vector element i is file record i + 1. A given header_count lets a test
  // write a count that differs from the number of records.
  plomet::AddressRecord header{};
  header.address_count = header_count.value_or(static_cast<std::int32_t>(records.size()));
  test_support::Bytes image(reinterpret_cast<const unsigned char*>(&header),
                            reinterpret_cast<const unsigned char*>(&header) + sizeof header);
  for (const auto& record : records) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    image.insert(image.end(), bytes, bytes + sizeof record);
  }
  test_support::write_file_bytes(path, image);
}

void write_info_file(const std::string& path, const std::vector<std::string>& texts) {
  // No header here: each text fills one whole InfoRecord in turn, so text i starts at byte i *
  // sizeof(InfoRecord).
  test_support::Bytes image;
  for (const auto& text : texts) {
    plomet::InfoRecord record{};
    copy_text(record.info_text, sizeof record.info_text, text);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    image.insert(image.end(), bytes, bytes + sizeof record);
  }
  test_support::write_file_bytes(path, image);
}

void install(const test_support::TempDir& dir, const test_support::CompanyFixture& company,
             const std::vector<plomet::AddressRecord>& addresses, const std::vector<std::string>& infos) {
  company.write(dir.path());
  install_plomet_texts(dir);
  // The header count is left at its default, so it always equals the number of addresses passed
  // in.
  write_address_file(dir.file("INDIR.DAT"), addresses);
  write_info_file(dir.file("INFO.DAT"), infos);
}

test_support::ProgramResult run_plomet(const test_support::TempDir& dir, const std::string& keys, bool attributes) {
  test_support::ProgramRun run = test_support::company_program_run("plomet", dir.path(), keys, attributes);
  run.snapshot_on_pause = false;
  run.snapshot_on_bell = true;
  return test_support::run_program(run);
}

records::AccountRecord& add_customer(test_support::CompanyFixture& company, std::int32_t number, double debit,
                                     double credit, const std::string& name) {
  auto& account = company.add_account(number, name);
  account.debit_total = debit;
  account.credit_total = credit;
  return account;
}


std::string prompt_text(const test_support::Snapshot& s, int n) {
  // Takes row 25 from column 1, exactly as wide as line n, so text to the right of the prompt does
  // not affect the comparison.
  return s.text(25, 1, static_cast<int>(plomet_line(n).size()));
}

int messages_shown(const test_support::ProgramResult& result, int n) {
  const std::string text = plomet_line(n);
  int count = 0;
  for (const auto& s : test_support::parse_snapshots(result.screens))
    if (s.reason == "bell" && s.text(25, 1, 96).find(text) != std::string::npos) ++count;
  return count;
}

int colour(const test_support::CompanyFixture& company, int k) {
  // Returns byte k of the raw company record, so k is a byte offset into that struct.
  return reinterpret_cast<const unsigned char*>(&company.company)[k];
}

void expect_golden(const std::string& printed, const std::string& golden_name) {
  const std::string path = std::string(SUITE_SOURCE_DIR) + "/tests/reminders/golden/" + golden_name;
  // With the variable set, the printed text is written as the golden file first, so the comparison
  // below then passes.
  if (std::getenv("SUITE_UPDATE_GOLDEN")) test_support::write_file(path, printed);
  const std::string golden = test_support::read_file(path);
  // Stops the test when the golden file is missing or empty, so there is never a comparison
  // against an empty expectation.
  ASSERT_FALSE(golden.empty()) << "no golden file " << golden_name;
  EXPECT_EQ(printed, golden) << "printed output differs from " << golden_name;
}

}  // namespace reminders_tests
