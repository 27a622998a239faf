// make_company: writes a generated company (as if every entry had been
// posted by the journal program) and, on request, the same transactions
// as a ledger-cli journal.
//   make_company [--accounts N] [--entries M] [--seed S] [--one-sided P]
//                [--vat-codes] [--currencies P] [--busy P] [--broken-every K]
//                [--unlinked] [--zero-every K] [--random-dates] [--company NNN]
//                [--ledger FILE] DIRECTORY
// --vat-codes gives the entries VAT codes (and the company a VAT table and
// both VAT registers), --currencies P puts P percent of the entries in a
// foreign currency, --busy P makes P percent of them name the busy account
// 1000. --unlinked leaves out every link, chain end, total and count (as
// after an import) and --zero-every K takes the amounts off every K-th
// entry: damage for the rebuild to repair; --broken-every K makes every K-th
// entry credit an account missing from the chart. --random-dates dates the
// entries at random through the year instead of in file order (a journal
// for the sorts to put in order).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/company_generator/company_generator.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: make_company [--accounts N] [--entries M] [--seed S] [--one-sided PERCENT]\n"
               "                    [--vat-codes] [--currencies P] [--busy P] [--broken-every K]\n"
               "                    [--unlinked] [--zero-every K] [--random-dates] [--company NNN]\n"
               "                    [--ledger FILE] DIRECTORY\n");
  return 2;
}

bool number_argument(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
  company_generator::GeneratorOptions options;
  std::string company_number = "001";
  std::string ledger_path;
  std::string directory;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const bool has_value = i + 1 < argc;
    long value = 0;
    if (option == "--accounts" && has_value && number_argument(argv[++i], 1, 4999, value)) {
      options.accounts = static_cast<int>(value);
    } else if (option == "--entries" && has_value && number_argument(argv[++i], 0, 2'000'000'000L, value)) {
      options.entries = value;
    } else if (option == "--seed" && has_value && number_argument(argv[++i], 0, 4'294'967'295L, value)) {
      options.seed = static_cast<unsigned>(value);
    } else if (option == "--one-sided" && has_value && number_argument(argv[++i], 0, 100, value)) {
      options.one_sided_percent = static_cast<int>(value);
    } else if (option == "--zero-every" && has_value && number_argument(argv[++i], 1, 2'000'000'000L, value)) {
      options.zero_every = value;
    } else if (option == "--vat-codes") {
      options.vat_codes = true;
    } else if (option == "--currencies" && has_value && number_argument(argv[++i], 0, 100, value)) {
      options.currency_percent = static_cast<int>(value);
    } else if (option == "--busy" && has_value && number_argument(argv[++i], 0, 100, value)) {
      options.busy_account_percent = static_cast<int>(value);
    } else if (option == "--broken-every" && has_value && number_argument(argv[++i], 1, 2'000'000'000L, value)) {
      options.broken_every = value;
    } else if (option == "--unlinked") {
      options.unlinked = true;
    } else if (option == "--random-dates") {
      options.random_dates = true;
    } else if (option == "--company" && has_value && std::strlen(argv[i + 1]) == 3 &&
               number_argument(argv[i + 1], 0, 999, value)) {
      company_number = argv[++i];
    } else if (option == "--ledger" && has_value) {
      ledger_path = argv[++i];
    } else if (option.rfind("--", 0) != 0 && directory.empty()) {
      directory = option;
    } else {
      return usage();
    }
  }
  if (directory.empty()) return usage();
  const auto company = company_generator::generate_company(options);
  if (!company_generator::write_company_files(company, directory, company_number)) {
    std::fprintf(stderr, "make_company: cannot write the company files in %s\n", directory.c_str());
    return 1;
  }
  if (!ledger_path.empty() && !company_generator::write_ledger_journal(company, ledger_path)) {
    std::fprintf(stderr, "make_company: cannot write %s\n", ledger_path.c_str());
    return 1;
  }
  return 0;
}
