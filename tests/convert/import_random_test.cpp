// The import against damaged exchange files, in the test process: the
// export lines of a company, mutated by a seeded generator (flipped bytes,
// fields deleted and added, lines split, joined and repeated, the file
// cut) and imported in either mode. Whatever the file holds, nothing crashes or
// trips the sanitizers; an import that is refused leaves the four files
// byte for byte as they were, and one that is taken leaves header counts
// equal to the records of the lines it wrote, all within their files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "app/message_texts.h"
#include "app/program_profile.h"
#include "convert/convert_profile.h"
#include "convert/convert_program.h"
#include "convert/exchange_records.h"
#include "convert/import_text.h"
#include "records/packed_date.h"
#include "records/record_file.h"
#include "support/company_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui_test_support.h"

namespace {

using test_support::CompanyFixture;

constexpr int kMutations = 3000;

CompanyFixture source_company() {
  CompanyFixture company;
  for (const auto& [number, name] : std::vector<std::pair<int, const char*>>{
           {1, "Assets"}, {1000, "Cash"}, {1100, "Bank"}, {3200, "Sales"}, {4000, "Costs"}}) {
    auto& a = company.add_account(number, name);
    a.currency_index = static_cast<std::int16_t>(number % 3);
    a.default_vat_code = 2;
    a.debit_total = number / 10.0;
    a.monthly_reference[4] = 12.5f;
  }
  company.add_entry(records::pack_date(1, 3, 2022), 1000, 3200, 100.0, "Sale one");
  company.add_entry(records::pack_date(2, 3, 2022), 1100, 3200, 250.5, "Sale two");
  company.add_entry(records::pack_date(3, 3, 2022), 4000, 1000, 40.25, "Purchase");
  company.add_entry(records::pack_date(4, 3, 2022), 1000, 0, 10.0, "One-sided");
  company.link_chains();
  return company;
}

// The file the export writes for the company: the D line, the M lines,
// the G lines.
std::string exported_text(const CompanyFixture& company) {
  std::string text = convert::company_exchange_line(company.company);
  for (std::size_t i = 0; i < company.accounts.size(); ++i)
    text += convert::account_exchange_line(static_cast<long>(i + 1), company.accounts[i]);
  for (std::size_t i = 0; i < company.entries.size(); ++i)
    text += convert::journal_exchange_line(static_cast<long>(i + 1), company.entries[i]);
  return text;
}

// The target: a company of its own, so that both modes change something.
CompanyFixture target_company() {
  CompanyFixture company;
  company.add_account(5000, "Old");
  company.add_account(6000, "Older");
  company.add_entry(records::pack_date(1, 1, 2022), 5000, 6000, 1.0, "old");
  company.link_chains();
  return company;
}

std::vector<std::size_t> positions_of(const std::string& text, char c) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == c) out.push_back(i);
  return out;
}

// One to three damages of the text (some of which leave it importable).
std::string mutate(std::string text, std::mt19937& random) {
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const int count = 1 + static_cast<int>(pick(3));
  for (int k = 0; k < count && !text.empty(); ++k) {
    switch (pick(8)) {
      case 0:  // a flipped byte
        text[pick(text.size())] = static_cast<char>(pick(256));
        break;
      case 1: {  // a field deleted
        const auto seps = positions_of(text, ';');
        if (seps.empty()) break;
        const std::size_t at = seps[pick(seps.size())];
        const std::size_t end = text.find_first_of(";\n", at + 1);
        text.erase(at, (end == std::string::npos ? text.size() : end) - at);
        break;
      }
      case 2: {  // a field added
        const auto seps = positions_of(text, ';');
        if (seps.empty()) break;
        static const char* const tokens[] = {"0", "", "-1", "99999999999", "1.5", "x", "00001800", "31022022", ";"};
        text.insert(seps[pick(seps.size())], std::string(";") + tokens[pick(std::size(tokens))]);
        break;
      }
      case 3:  // a line split
        text.insert(pick(text.size()), "\n");
        break;
      case 4: {  // two lines joined
        const auto ends = positions_of(text, '\n');
        if (!ends.empty()) text.erase(ends[pick(ends.size())], 1);
        break;
      }
      case 5:  // the file cut
        text.resize(pick(text.size()));
        break;
      case 6: {  // the file cut after a whole line
        const auto ends = positions_of(text, '\n');
        if (!ends.empty()) text.resize(ends[pick(ends.size())] + 1);
        break;
      }
      case 7: {  // a line repeated
        const auto ends = positions_of(text, '\n');
        if (ends.size() < 2) break;
        const std::size_t i = pick(ends.size() - 1);
        text.insert(ends[i] + 1, text.substr(ends[i] + 1, ends[i + 1] - ends[i]));
        break;
      }
    }
  }
  return text;
}

// The lines of a kind as the import reads them: split at '\n', the kind by
// the first byte.
long lines_of_kind(const std::string& text, char kind) {
  long n = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start && text[start] == kind) ++n;
    start = end + 1;
  }
  return n;
}

std::string company_bytes(const test_support::TempDir& dir) {
  std::string all;
  for (const char* name : {"DITTA.001", "MASDAT.001", "VOSKNA.001", "TASSE.001"})
    all += test_support::read_file(dir.file(name)) + "|";
  return all;
}

// The program's files opened and its counts taken, as its start-up does.
void open_company(const CompanyFixture& target) {
  convert::ConvertProgram& p = convert::program();
  ASSERT_TRUE(p.files.company.open("DITTA.001", "rb+"));
  ASSERT_TRUE(p.files.accounts.open("MASDAT.001", "rb+"));
  ASSERT_TRUE(p.files.journal.open("VOSKNA.001", "rb+"));
  ASSERT_TRUE(records::read_record(p.files.accounts, p.files.account_header, 0));
  ASSERT_TRUE(records::read_record(p.files.journal, p.files.journal_header, 0));
  p.account_slot_count = p.files.account_header.account_count + 1;
  p.journal_count = p.files.journal_header.last_index + 1;
  p.current_account = {};
  p.current_entry = {};
  ui::company_record = target.company;
}

void close_company() {
  convert::ConvertProgram& p = convert::program();
  // The test compares the bytes on the disk afterwards, which would show
  // anything a failed close lost.
  static_cast<void>(p.files.company.close());
  static_cast<void>(p.files.accounts.close());
  static_cast<void>(p.files.journal.close());
}

class RandomImport : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(getcwd(saved_dir_, sizeof saved_dir_), nullptr);
    app::use_program_profile(program_profiles::convert());
    ASSERT_TRUE(app::load_message_table(std::string(SUITE_SOURCE_DIR) + "/data/CONVERT.ENG", 33, ui::message_table()));
    ASSERT_GT(ui::message_table().count, 0);
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  }
  void TearDown() override {
    close_company();
    ASSERT_EQ(chdir(saved_dir_), 0);
  }
  test_support::TempDir dir_;
  char saved_dir_[4096];
};

TEST_F(RandomImport, RefusedLeavesTheFilesAndTakenLeavesSoundCounts) {
  const std::string exported = exported_text(source_company());
  const CompanyFixture target = target_company();
  std::mt19937 random(20240201u);
  int refused = 0;
  for (int run = 0; run < kMutations; ++run) {
    const std::string text = mutate(exported, random);
    const bool overwrite = random() % 2 == 0;
    target.write(dir_.path());
    test_support::write_file(dir_.file("in.txt"), text);
    const std::string before = company_bytes(dir_);
    open_company(target);
    if (HasFatalFailure()) return;
    ui_test::start_console(std::string(overwrite ? "\"N\"" : "\"Y\"") + " \"in.txt\" <Enter>", {});
    convert::import_text();
    close_company();

    const std::string trace = "run " + std::to_string(run) + (overwrite ? ", overwrite" : ", append");
    if (company_bytes(dir_) == before) {
      ++refused;
      continue;
    }
    const CompanyFixture after = test_support::load_company(dir_.path(), "001");
    const long accounts = lines_of_kind(text, 'M') + (overwrite ? 0 : 2);
    const long entries = lines_of_kind(text, 'G') + (overwrite ? 0 : 1);
    EXPECT_EQ(after.account_header.account_count, accounts) << trace;
    EXPECT_EQ(after.journal_header.last_index, entries) << trace;
    EXPECT_GE(static_cast<long>(after.accounts.size()), accounts) << trace << ": records the file lacks";
    EXPECT_GE(static_cast<long>(after.entries.size()), entries) << trace << ": records the file lacks";
    EXPECT_EQ(static_cast<int>(after.journal_header.archive_state), 19) << trace;
    if (HasFailure()) return;
  }
  // The mutations reach both outcomes.
  EXPECT_GT(refused, kMutations / 10);
  EXPECT_LT(refused, kMutations - kMutations / 10);
}

}  // namespace
