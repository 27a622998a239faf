/*
 * Builds the small standard company as a fixture, rebuilds it once per test process with the
 * maintenance program, and keeps the four resulting files as bytes. Each later write copies those
 * cached bytes into a test's directory, so every path starts from the same rebuilt company without
 * running the rebuild again. company_path wraps that copy, together with the program's text file
 * and the function keys, into a WritePath. write_unbuilt_company skips the cache and writes the
 * fixture as it stands, for the rebuild and the sorts to work on.
 */
#include "io_failures/standard_company.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>

#include "io_failures/failure_runs.h"
#include "records/packed_date.h"
#include "records/text_slot.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"

namespace io_failures {

namespace {

// The company number is appended to each stem, e.g. "VOSKNA." + "001".
constexpr const char* kStems[] = {"DITTA.", "MASDAT.", "VOSKNA.", "TASSE."};

// The four files of the standard company as bytes, by stem.
const std::map<std::string, test_support::Bytes>& rebuilt_files() {
  // A static map with call_once makes the rebuild run at most once per process, even from parallel
  // tests. If the lambda throws, the flag stays unset, so the next caller tries the rebuild again.
  static std::map<std::string, test_support::Bytes> files;
  static std::once_flag made;
  std::call_once(made, [] {
    test_support::TempDir dir;
    standard_fixture().write(dir.path());
    install_text(dir.path(), "FESPO.ENG");
    // Keys "1" then "0": the rebuild item, then leave the program.
    const auto run = test_support::run_program(test_support::company_program_run("fespo", dir.path(), "\"1\" \"0\""));
    if (run.exit_status != 0) throw std::runtime_error("the standard company cannot be rebuilt");
    for (const char* stem : kStems) files[stem] = test_support::read_file_bytes(dir.file(std::string(stem) + "001"));
  });
  return files;
}

}  // namespace

// The totals and chains are not set here; they come from the rebuild in rebuilt_files.
test_support::CompanyFixture standard_fixture() {
  test_support::CompanyFixture c;
  test_support::put_currency(c.company, 1, "USD", 0.95);
  test_support::put_slot_text(c.company.operations_password, "Secret");
  c.company.open_item_classes.pairs[0][1] = 1;  // class 1 credited: the open items
  c.company.vat_options = records::kVatAutomaticLine;
  c.company.vat_register_classes[0] = 0x30;  // the form shows the VAT-code field
  c.vat_table.vat_rates[1] = 20;
  test_support::put_slot_text(c.vat_table.vat_names[1], "Standard");
  c.vat_table.vat_account_a[1] = 1200;
  c.vat_table.vat_account_b[1] = 2200;
  c.add_account(1, "Assets");
  c.add_account(10, "Liquid funds");
  c.add_account(1000, "Cash");
  c.add_account(1100, "Bank");
  c.add_account(1200, "VAT receivable");
  c.add_account(2, "Liabilities");
  c.add_account(2000, "Payables");
  c.add_account(2200, "VAT due");
  c.add_account(3, "Revenue");
  c.add_account(3200, "Sales");
  c.add_account(4, "Expenses");
  c.add_account(4100, "Spare");
  c.add_account(4000, "Costs");
  c.add_account(1300, "Customer Ltd");
  c.add_account(5000, "Clearing");
  using records::pack_date;
  // add_entry returns a reference to the stored entry, so the document number lands on the entry
  // itself.
  c.add_entry(pack_date(2, 1, 2024), 1100, 1000, 500, "Cash to bank").document_number = 1;
  // The gross amount is 120, with 20 of VAT at rate 20: 120 / 1.2 = 100 net. The VAT line of 20
  // that follows shares document 17.
  auto& sale = c.add_entry(pack_date(5, 1, 2024), 1300, 3200, 120, "Invoice 17");
  sale.document_number = 17;
  sale.vat_code = 1;
  sale.vat_rate = 20;
  sale.vat_amount = 20;
  c.add_entry(pack_date(5, 1, 2024), 3200, 2200, 20, "VAT invoice 17").document_number = 17;
  c.add_entry(pack_date(9, 1, 2024), 4000, 2000, 80, "Supplies").document_number = 3;
  c.add_entry(pack_date(12, 1, 2024), 4000, 5000, 30, "Invoice 9").document_number = 9;
  c.add_entry(pack_date(20, 1, 2024), 1100, 1300, 60, "Part payment 17").document_number = 18;
  c.add_entry(pack_date(25, 1, 2024), 5000, 1100, 30, "Paid invoice 9").document_number = 10;
  c.add_entry(pack_date(30, 1, 2024), 2000, 1100, 80, "Paid supplies").document_number = 4;
  c.add_entry(pack_date(31, 1, 2024), 1000, 0, 15, "Cash found").document_number = 5;
  return c;
}

// Reversing the entries gives the date sorts something to reorder.
void write_unbuilt_company(const std::string& directory, bool reversed) {
  test_support::CompanyFixture company = standard_fixture();
  if (reversed) std::reverse(company.entries.begin(), company.entries.end());
  company.write(directory);
}

void write_standard_company(const std::string& directory, const std::string& number) {
  // For example, number "005" writes DITTA.005 and the other three files, as the closing tests
  // need.
  for (const auto& [stem, bytes] : rebuilt_files()) test_support::write_file_bytes(directory + "/" + stem + number, bytes);
}

// Must name the same four stems as kStems, with "001", or the paths watch the wrong files.
const std::vector<std::string> kCompanyFiles = {"DITTA.001", "MASDAT.001", "VOSKNA.001", "TASSE.001"};

WritePath company_path(const std::string& name, const std::string& program, const std::string& keys) {
  std::string text_file;
  // The cast to unsigned char keeps toupper defined for bytes above 127. For example, "fespo"
  // becomes "FESPO.ENG".
  for (char c : program) text_file += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  text_file += ".ENG";
  WritePath path;
  path.name = name;
  path.program = program;
  // text_file is captured by value because prepare runs later, once per test directory.
  path.prepare = [text_file](const std::string& directory) {
    write_standard_company(directory);
    install_text(directory, text_file);
    test_support::write_file(directory + "/fkey.def", function_key_texts());
    return std::map<std::string, std::string>{};
  };
  path.keys = keys;
  path.files = kCompanyFiles;
  path.repairable = RepairableCompany{};
  return path;
}

// Gives 4 stems × 10 keys = 40 lines, "F1" through "Alt-F10", each ending in a newline.
std::string function_key_texts() {
  std::string text;
  for (const char* stem : {"F", "f", "CTRL-F", "Alt-F"})
    for (int k = 1; k <= 10; ++k) text += stem + std::to_string(k) + "\n";
  return text;
}

}  // namespace io_failures
