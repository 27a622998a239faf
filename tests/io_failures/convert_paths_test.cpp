// The data exchange program's write paths with failing file calls: the
// import in both modes and the widening of account numbers.
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>

#include "io_failures/failure_runs.h"
#include "io_failures/standard_company.h"
#include "records/packed_date.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

// An exchange file of a small company of its own (rent and insurance paid
// in cash), as the program's export writes it; made once.
const std::string& exchange_text() {
  static std::string text;
  static std::once_flag made;
  std::call_once(made, [] {
    test_support::CompanyFixture source;
    source.add_account(1000, "Cash");
    source.add_account(6000, "Rent");
    source.add_account(6100, "Insurance");
    source.add_entry(records::pack_date(1, 2, 2024), 6000, 1000, 700, "Rent February").document_number = 31;
    source.add_entry(records::pack_date(2, 2, 2024), 6100, 1000, 90, "Insurance").document_number = 32;
    test_support::TempDir dir;
    source.write(dir.path());
    install_text(dir.path(), "CONVERT.ENG");
    std::string keys = "\"2\" \"exchange.txt\" <Enter> \"Y\" \"Y\" \"Y\" ";
    for (int i = 0; i < 9; ++i) keys += "<Enter> ";
    const auto run = test_support::run_program(test_support::company_program_run("convert", dir.path(), keys + "\"0\""));
    text = test_support::read_file(dir.file("exchange.txt"));
    if (run.exit_status != 0 || text.empty()) throw std::runtime_error("the exchange file cannot be made");
  });
  return text;
}

WritePath import_path(const std::string& name, const std::string& mode) {
  WritePath path = company_path(name, "convert", "\"1\" \"" + mode + "\" \"exchange.txt\" <Enter> \"0\"");
  const auto standard = path.prepare;
  path.prepare = [standard](const std::string& directory) {
    auto environment = standard(directory);
    test_support::write_file(directory + "/exchange.txt", exchange_text());
    return environment;
  };
  return path;
}

TEST(ConvertFailingDisk, ImportOverwriting) { check_write_path(import_path("convert import, overwrite", "N")); }

TEST(ConvertFailingDisk, ImportAppending) { check_write_path(import_path("convert import, append", "Y")); }

TEST(ConvertFailingDisk, Widening) {
  // The short numbers 1, 2, 3, 4 and 11 become 10, 20, 30, 40 and 110.
  WritePath path = company_path("convert widening", "convert", "\"7\" \"Secret\" <Enter> \"0\"");
  path.prepare = [](const std::string& directory) {
    test_support::CompanyFixture company = standard_fixture();
    company.account(10)->account_number = 11;
    company.write(directory);
    install_text(directory, "CONVERT.ENG");
    return std::map<std::string, std::string>{};
  };
  check_write_path(path);
}

}  // namespace
}  // namespace io_failures
