// The data exchange program's write paths with failing file calls: the
// import in both modes and the widening of account numbers.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "io_failures/failure_runs.h"
#include "io_failures/standard_company.h"
#include "records/packed_date.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

// The exchange file the program's export writes of a company.
std::string export_of(const test_support::CompanyFixture& source) {
  test_support::TempDir dir;
  source.write(dir.path());
  install_text(dir.path(), "CONVERT.ENG");
  std::string keys = "\"2\" \"exchange.txt\" <Enter> \"Y\" \"Y\" \"Y\" ";
  for (int i = 0; i < 9; ++i) keys += "<Enter> ";
  const auto run = test_support::run_program(test_support::company_program_run("convert", dir.path(), keys + "\"0\""));
  std::string text = test_support::read_file(dir.file("exchange.txt"));
  if (run.exit_status != 0 || text.empty()) throw std::runtime_error("the exchange file cannot be made");
  return text;
}

// An exchange file of a small company of its own (rent and insurance paid
// in cash); made once.
const std::string& exchange_text() {
  static const std::string text = [] {
    test_support::CompanyFixture source;
    source.add_account(1000, "Cash");
    source.add_account(6000, "Rent");
    source.add_account(6100, "Insurance");
    source.add_entry(records::pack_date(1, 2, 2024), 6000, 1000, 700, "Rent February").document_number = 31;
    source.add_entry(records::pack_date(2, 2, 2024), 6100, 1000, 90, "Insurance").document_number = 32;
    return export_of(source);
  }();
  return text;
}

// An exchange file of more entries than one of the import's journal
// writes takes (512), with an account line among its journal lines, so
// that the entries are written in blocks of two runs; made once.
const std::string& long_exchange_text() {
  static const std::string text = [] {
    test_support::CompanyFixture source;
    source.add_account(1000, "Cash");
    source.add_account(6000, "Rent");
    for (int i = 1; i <= 1200; ++i)
      source.add_entry(records::pack_date(1 + i % 28, 2, 2024), 6000, 1000, i, "Rent " + std::to_string(i));
    const std::string exported = export_of(source);
    // The account line again after the 700th journal line.
    const std::size_t account = exported.find("\nM;2;") + 1;
    const std::string account_line = exported.substr(account, exported.find('\n', account) + 1 - account);
    std::size_t at = exported.find("\nG;700;") + 1;
    at = exported.find('\n', at) + 1;
    return exported.substr(0, at) + account_line + exported.substr(at);
  }();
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

// Many entries written over many: wherever the import stops, every record
// it wrote over is put back, in whichever block it lay.
TEST(ConvertFailingDisk, ImportOverwritingManyEntries) {
  WritePath path = company_path("convert import of many entries, overwrite", "convert",
                                "\"1\" \"N\" \"exchange.txt\" <Enter> \"0\"");
  path.prepare = [](const std::string& directory) {
    test_support::CompanyFixture company = standard_fixture();
    for (int i = 1; i <= 1300; ++i)
      company.add_entry(records::pack_date(1 + i % 28, 1, 2024), 1000, 3200, 2 * i, "Sale " + std::to_string(i));
    company.link_chains();
    company.write(directory);
    install_text(directory, "CONVERT.ENG");
    test_support::write_file(directory + "/exchange.txt", long_exchange_text());
    return std::map<std::string, std::string>{};
  };
  // Put back whole or finished: never a company for the rebuild to mend.
  path.repairable.reset();
  check_write_path(path);
}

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
