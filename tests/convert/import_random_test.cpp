// The import against damaged exchange files: a real export, mutated by a
// seeded generator (flipped bytes, fields deleted and added, lines split
// and joined, the file cut), imported in either mode. Whatever the file
// holds, the program does not crash; an import it refuses leaves the four
// files byte for byte as they were, and one it takes leaves header counts
// equal to the records of the lines it wrote, all within their files.
// The runs are split into shards so that they run side by side.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "convert/convert_run.h"
#include "records/packed_date.h"
#include "support/company_fixture.h"
#include "support/program_run.h"

namespace {

using convert_tests::DataDir;
using test_support::CompanyFixture;

constexpr int kShards = 8;
constexpr int kMutationsPerShard = 250;

CompanyFixture source_company() {
  CompanyFixture company;
  for (const auto& [number, name] : std::vector<std::pair<int, const char*>>{
           {1, "Assets"}, {1000, "Cash"}, {1100, "Bank"}, {3200, "Sales"}, {4000, "Costs"}}) {
    auto& a = company.add_account(number, name);
    a.currency_index = static_cast<std::int16_t>(number % 3);
    a.default_vat_code = 2;
  }
  company.add_entry(records::pack_date(1, 3, 2022), 1000, 3200, 100.0, "Sale one");
  company.add_entry(records::pack_date(2, 3, 2022), 1100, 3200, 250.5, "Sale two");
  company.add_entry(records::pack_date(3, 3, 2022), 4000, 1000, 40.25, "Purchase");
  company.add_entry(records::pack_date(4, 3, 2022), 1000, 0, 10.0, "One-sided");
  company.link_chains();
  convert_tests::post_totals(company);
  return company;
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

std::string exported_text() {
  const DataDir source(source_company());
  convert_tests::ExportKeys k;
  k.file = "exchange.txt";
  const auto result = convert_tests::run_convert(source.path(), convert_tests::export_keys(k) + "\"0\"");
  if (result.exit_status != 0) throw std::runtime_error("the export failed");
  return test_support::read_file(source.file("exchange.txt"));
}

// Positions of every occurrence of c in text.
std::vector<std::size_t> positions_of(const std::string& text, char c) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == c) out.push_back(i);
  return out;
}

// One to three damages of the text.
std::string mutate(std::string text, std::mt19937& random) {
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const int count = 1 + static_cast<int>(pick(3));
  for (int k = 0; k < count && !text.empty(); ++k) {
    switch (pick(6)) {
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
    }
  }
  return text;
}

// The number of lines of a kind as the import reads them: split at '\n',
// the kind by the first byte.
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

class RandomImport : public testing::TestWithParam<int> {};

TEST_P(RandomImport, RefusedLeavesTheFilesAndTakenLeavesSoundCounts) {
  const std::string exported = exported_text();
  std::mt19937 random(20240201u + static_cast<unsigned>(GetParam()));
  const CompanyFixture target = target_company();
  int refused = 0;
  for (int run = 0; run < kMutationsPerShard; ++run) {
    const std::string text = mutate(exported, random);
    const bool overwrite = random() % 2 == 0;
    const DataDir dir(target);
    test_support::write_file(dir.file("in.txt"), text);
    const std::string before = convert_tests::company_bytes(dir.path());
    const auto result =
        convert_tests::run_convert(dir.path(), convert_tests::import_keys(overwrite ? "N" : "Y", "in.txt") + "\"0\"");
    const std::string trace = "shard " + std::to_string(GetParam()) + ", run " + std::to_string(run);
    ASSERT_EQ(result.exit_status, 0) << trace << "\n" << result.stderr_text;
    ASSERT_EQ(result.stderr_text, "") << trace;
    if (convert_tests::company_bytes(dir.path()) == before) {
      ++refused;
      continue;
    }
    const CompanyFixture after = dir.load();
    const long accounts = lines_of_kind(text, 'M') + (overwrite ? 0 : 2);
    const long entries = lines_of_kind(text, 'G') + (overwrite ? 0 : 1);
    EXPECT_EQ(after.account_header.account_count, accounts) << trace;
    EXPECT_EQ(after.journal_header.last_index, entries) << trace;
    EXPECT_GE(static_cast<long>(after.accounts.size()), accounts) << trace << ": records the file lacks";
    EXPECT_GE(static_cast<long>(after.entries.size()), entries) << trace << ": records the file lacks";
    EXPECT_EQ(static_cast<int>(after.journal_header.archive_state), 19) << trace;
    if (HasFailure()) return;
  }
  // The mutations hit both outcomes.
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, kMutationsPerShard);
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomImport, testing::Range(0, kShards));

}  // namespace
