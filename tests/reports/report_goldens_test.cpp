// Every report and bulk operation of the suite on generated companies of a
// few thousand entries (VAT codes, foreign currencies, a busy account,
// one-sided entries), once sound and once damaged (entries that credit an
// account missing from the chart, which breaks their chains, and a torn
// record after the last entry). Each run's
// printed output, exchange file, screens shown at pauses, events and the
// bytes of the company's four files are compared with golden files
// recorded from the record-at-a-time programs, so that the way the
// programs read and write may change while what they produce may not.
//
// The ledger cards of all accounts also run on a journal large enough to
// be read as the largest books are, pinned by digests (LargeCardsGoldens).
//
// The key scripts live in tests/reports/scripts, where bench/reports.sh
// takes the same operations from. SUITE_UPDATE_GOLDEN=1 rewrites the
// golden files; SUITE_GOLDEN_PROGRAMS=DIR runs the programs of another
// build (the one the golden files are recorded from).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "console/console.h"
#include "records/company_record.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"
#include "tools/company_generator/company_generator.h"

namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

const std::string kSource = SUITE_SOURCE_DIR;

enum class Damage { none, broken };

struct GoldenCompany {
  const char* name;
  long entries;
  Damage damage;
};

const GoldenCompany kCompanies[] = {
    {"sound", 2500, Damage::none},
    {"damaged", 1500, Damage::broken},
};

// One operation: a program, the key scripts typed one after the other in
// one run (then "0" to leave), the text files it writes, and whether the
// screen as the run leaves it is kept too, with the attributes of every
// screen kept (the operations added after the first golden files were
// recorded; the first ones keep the text of the screens at pauses alone).
struct Operation {
  const char* name;
  const char* program;
  std::vector<const char*> scripts;
  std::vector<const char*> text_files;
  bool whole_screens = false;
};

const std::vector<Operation> kOperations = {
    {"rebuild", "fespo", {"rebuild"}, {}},
    {"sort_by_date", "fespo", {"sort_by_date"}, {}},
    {"sort_stable", "fespo", {"sort_stable"}, {}},
    {"sort_by_number", "fespo", {"sort_by_number"}, {}},
    {"journal_list", "vosk", {"journal_list"}, {"lpt1"}},
    {"journal_list_detailed", "vosk", {"journal_list_detailed"}, {"lpt1"}},
    {"vat_journal", "lumbra", {"vat_journal"}, {"lpt1"}},
    {"vat_journal_detailed", "lumbra", {"vat_journal_detailed"}, {"lpt1"}},
    {"trial_balance", "tresk", {"trial_balance"}, {"lpt1"}},
    {"statement_busy", "conti", {"statement_busy"}, {"lpt1"}},
    {"card_busy", "conti", {"card_busy"}, {"lpt1"}},
    {"cards_all", "conti", {"cards_all"}, {"lpt1"}},
    {"balance_period", "quorvent", {"balance_period"}, {"lpt1"}},
    {"quorvent_statement_busy", "quorvent", {"quorvent_statement_busy"}, {"lpt1"}, true},
    {"quorvent_card_busy", "quorvent", {"quorvent_card_busy"}, {"lpt1"}, true},
    {"quorvent_cards_all", "quorvent", {"quorvent_cards_all"}, {"lpt1"}, true},
    {"export", "convert", {"export"}, {"exchange.txt"}},
    {"import", "convert", {"export", "import"}, {"exchange.txt"}},
};

// Printer codes as visible texts, so that a reader of the golden files
// sees where each one goes; a left margin and pages of 60 lines.
company_generator::GeneratedCompany with_visible_printer_codes(company_generator::GeneratedCompany company) {
  for (int slot = 0; slot < 20; ++slot)
    test_support::put_printer_code(company.company, 0, slot, slot == 8 ? "-" : "<" + std::to_string(slot) + ">");
  company.company.printer_profiles[0] = records::PrinterProfile{2, 136, 64, 60, 0, 0, {0, 0}};
  return company;
}

company_generator::GeneratedCompany generated(const GoldenCompany& c) {
  company_generator::GeneratorOptions options;
  options.accounts = 60;
  options.entries = c.entries;
  options.seed = 21;
  options.one_sided_percent = 4;
  options.vat_codes = true;
  options.currency_percent = 15;
  options.busy_account_percent = 20;
  if (c.damage == Damage::broken) options.broken_every = 331;
  return with_visible_printer_codes(company_generator::generate_company(options));
}

// The company's files in dir, with every shipped text file and the
// function-key texts.
void lay_out(const GoldenCompany& c, const std::string& dir) {
  ASSERT_TRUE(company_generator::write_company_files(generated(c), dir, "001"));
  if (c.damage == Damage::broken) {
    // Half a record after the last entry, as a write cut short leaves it.
    const std::string journal = dir + "/VOSKNA.001";
    fs::resize_file(journal, fs::file_size(journal) + 64);
  }
  for (const auto& entry : fs::directory_iterator(kSource + "/data"))
    if (entry.path().extension() == ".ENG") fs::copy_file(entry.path(), dir + "/" + entry.path().filename().string());
  std::string keys;
  for (const char* stem : {"F", "f", "CTRL-F", "Alt-F"})
    for (int k = 1; k <= 10; ++k) keys += stem + std::to_string(k) + "\n";
  test_support::write_file(dir + "/fkey.def", keys);
}

std::string program_path(const char* program) {
  const char* dir = std::getenv("SUITE_GOLDEN_PROGRAMS");
  return dir && *dir ? std::string(dir) + "/" + program : program;
}

std::string script(const char* name) {
  const std::string text = test_support::read_file(kSource + "/tests/reports/scripts/" + name + ".keys");
  EXPECT_FALSE(text.empty()) << "no key script " << name;
  return text;
}

// A file's name, size and FNV-1a hash on a line: what pins a file too
// large or too binary to keep whole; a difference is found again by
// running the operation.
std::string digest_line(const std::string& name, const unsigned char* bytes, std::size_t size) {
  std::uint64_t hash = 1469598103934665603ULL;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ULL;
  char line[96];
  std::snprintf(line, sizeof line, "%s %zu bytes fnv1a64 %016llx\n", name.c_str(), size,
                static_cast<unsigned long long>(hash));
  return line;
}

// The digest of each company file.
std::string company_file_digests(const std::string& dir) {
  std::string out;
  for (const char* name : {"DITTA.001", "MASDAT.001", "VOSKNA.001", "TASSE.001"}) {
    const test_support::Bytes bytes = test_support::read_file_bytes(dir + "/" + name);
    out += digest_line(name, bytes.data(), bytes.size());
  }
  return out;
}

void expect_golden(const std::string& produced, const std::string& path) {
  if (std::getenv("SUITE_UPDATE_GOLDEN")) {
    fs::create_directories(fs::path(path).parent_path());
    test_support::write_file(path, produced);
  }
  ASSERT_TRUE(fs::exists(path)) << "no golden file " << path;
  EXPECT_TRUE(produced == test_support::read_file(path)) << "differs from " << path;
}

class ReportGoldens : public testing::TestWithParam<GoldenCompany> {};

TEST_P(ReportGoldens, EveryOperationWritesWhatItAlwaysWrote) {
  const GoldenCompany& c = GetParam();
  for (const Operation& op : kOperations) {
    SCOPED_TRACE(std::string(c.name) + " " + op.name);
    TempDir dir;
    lay_out(c, dir.path());
    std::string keys;
    for (const char* name : op.scripts) keys += script(name) + " ";
    if (op.whole_screens) keys += "<Screen> ";
    test_support::ProgramRun run =
        test_support::company_program_run(program_path(op.program), dir.path(), keys + "\"0\"", op.whole_screens);
    run.snapshot_on_bell = true;
    run.environment["TAVIRO_TODAY"] = "2024-02-01";
    const test_support::ProgramResult result = test_support::run_program(run);
    // On the damaged company a stop box takes the "0" and the script runs
    // out at the menu: an end that is just as much part of the golden file.
    EXPECT_TRUE(result.exit_status == 0 || result.exit_status == console::kExitScriptUsedUp)
        << result.exit_status << " " << result.stderr_text;

    const std::string golden = kSource + "/tests/reports/golden/" + c.name + "/" + op.name;
    for (const char* file : op.text_files)
      expect_golden(test_support::read_file(dir.file(file)), golden + "." + file);
    expect_golden(company_file_digests(dir.path()), golden + ".files");
    expect_golden(result.screens + "@@ events\n" + result.events + "@@ exit " + std::to_string(result.exit_status) + "\n",
                  golden + ".screens");
  }
}

// The ledger cards of all accounts from a journal large enough to be read
// mapped, the chains of the accounts to come walked ahead of the cards
// (9,000 entries over 60 accounts), with figures too wide for their
// columns and negative amounts among its foreign-currency entries: both
// programs, in the home and the currency view, for the year and for a
// period, over sound chains and over a chain broken late in the journal.
// A printout of these books is too large to keep whole: each is pinned by
// its size and hash, beside the screens and events of the run.
struct CardsRun {
  const char* name;
  const char* program;
  const char* keys;
};

const std::string kPeriod = "\"1\" <Enter> \"4\" <Enter> \"2023\" <Enter> \"30\" <Enter> \"9\" <Enter> \"2023\" <Enter>";
const CardsRun kCardsRuns[] = {
    {"conti_currency", "conti", "\"4\" \"y\" \"y\" <Enter> <Enter> <Enter> <Enter>"},
    {"conti_home_period", "conti", "\"4\" \"n\" \"n\" PERIOD <Enter> <Enter>"},
    {"quorvent_currency", "quorvent", "\"2\" \"i\" \"y\" \"y\" <Enter> <Enter> <Enter> <Enter> <Enter> <Enter>"},
    {"quorvent_home_period", "quorvent", "\"2\" \"i\" \"n\" \"n\" PERIOD <Enter> <Enter> <Enter> <Enter>"},
};

TEST(LargeCardsGoldens, EveryCardPrintsWhatItAlwaysPrinted) {
  for (const long broken_every : {0L, 8111L}) {
    company_generator::GeneratorOptions options;
    options.accounts = 60;
    options.entries = 9000;
    options.seed = 23;
    options.one_sided_percent = 3;
    options.vat_codes = true;
    options.currency_percent = 20;
    options.busy_account_percent = 15;
    options.wide_every = 97;
    options.broken_every = broken_every;
    const auto company = with_visible_printer_codes(company_generator::generate_company(options));
    for (const CardsRun& r : kCardsRuns) {
      const std::string name = std::string(broken_every ? "broken_" : "sound_") + r.name;
      SCOPED_TRACE(name);
      TempDir dir;
      ASSERT_TRUE(company_generator::write_company_files(company, dir.path(), "001"));
      ASSERT_GT(fs::file_size(dir.file("VOSKNA.001")), std::uintmax_t{1} << 20) << "a journal that is mapped";
      for (const auto& entry : fs::directory_iterator(kSource + "/data"))
        if (entry.path().extension() == ".ENG")
          fs::copy_file(entry.path(), dir.path() + "/" + entry.path().filename().string());
      std::string keys = r.keys;
      if (const auto at = keys.find("PERIOD"); at != std::string::npos) keys.replace(at, 6, kPeriod);
      test_support::ProgramRun run =
          test_support::company_program_run(program_path(r.program), dir.path(), keys + " <Screen> \"0\"", true);
      run.snapshot_on_bell = true;
      run.environment["TAVIRO_TODAY"] = "2024-02-01";
      const test_support::ProgramResult result = test_support::run_program(run);
      EXPECT_TRUE(result.exit_status == 0 || result.exit_status == console::kExitScriptUsedUp)
          << result.exit_status << " " << result.stderr_text;
      const std::string golden = kSource + "/tests/reports/golden/large/" + name;
      const test_support::Bytes printed = test_support::read_file_bytes(dir.file("lpt1"));
      expect_golden(digest_line("lpt1", printed.data(), printed.size()) + company_file_digests(dir.path()),
                    golden + ".files");
      expect_golden(result.screens + "@@ events\n" + result.events + "@@ exit " + std::to_string(result.exit_status) + "\n",
                    golden + ".screens");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(GeneratedCompanies, ReportGoldens, testing::ValuesIn(kCompanies),
                         [](const testing::TestParamInfo<GoldenCompany>& param_info) { return std::string(param_info.param.name); });

}  // namespace
