// The payment-reminder program's printed reports with each read failing:
// the reminder run's letters (account, address, info, text blocks, payee
// and the entries of each chain) and the printed list of text blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "io_failures/failure_runs.h"
#include "io_failures/read_runs.h"
#include "records/address_records.h"
#include "records/company_record.h"
#include "support/file_bytes.h"
#include "support/record_fields.h"
#include "support/shipped_texts.h"
#include "tools/company_generator/company_generator.h"

namespace io_failures {
namespace {

constexpr int kAccounts = 24;
constexpr std::int32_t kPayee = 900001;

template <std::size_t N>
void set_text(char (&slot)[N], const std::string& text) {
  std::memset(slot, 0, N);
  std::memcpy(slot, text.data(), std::min(text.size(), N - 1));
}

void append(test_support::Bytes& image, const void* record, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(record);
  image.insert(image.end(), bytes, bytes + size);
}

// A generated company whose accounts are all customers: every one has an
// address (the four layouts, an info line, opening and closing texts), and
// the letters print a letterhead, ruled lines and a payment slip with the
// payee of record 1.
std::map<std::string, std::string> write_reminder_company(const std::string& directory) {
  company_generator::GeneratorOptions options;
  options.accounts = kAccounts;
  options.entries = 400;
  options.seed = 28;
  options.currency_percent = 10;
  options.busy_account_percent = 15;
  auto company = company_generator::generate_company(options);
  for (int slot = 0; slot < 20; ++slot)
    test_support::put_printer_code(company.company, 0, slot, slot == 8 ? "-" : "<" + std::to_string(slot) + ">");
  company.company.letter_options = records::letter_letterhead | records::letter_ruled_lines |
                                   records::letter_slip_payee | records::letter_slip_company |
                                   records::letter_slip_at_end;
  if (!company_generator::write_company_files(company, directory, "001"))
    ADD_FAILURE() << "the generated company cannot be written";

  std::vector<records::AddressRecord> addresses(1);
  records::AddressRecord& payee = addresses[0];
  payee.address_account = kPayee;
  for (int line = 0; line < records::kAddresseeLineCount; ++line)
    set_text(payee.addressee_lines[line], "Payee line " + std::to_string(line + 1));
  for (int field = 0; field < records::kSlipFieldCount; ++field)
    set_text(payee.slip_fields[field], "Slip " + std::to_string(field + 1));
  for (int i = 0; i < kAccounts; ++i) {
    records::AddressRecord customer{};
    customer.address_account = company_generator::generated_account_number(i);
    for (int line = 0; line < 5; ++line)
      set_text(customer.addressee_lines[line], "Customer " + std::to_string(i) + " line " + std::to_string(line + 1));
    customer.layout_type = i % 4;
    customer.info_index = static_cast<std::uint8_t>(i % 3);
    customer.opening_block = static_cast<std::uint8_t>(2 + i % 2);
    customer.closing_block = static_cast<std::uint8_t>(i % 2 == 0 ? 4 : 0);
    addresses.push_back(customer);
  }
  records::AddressRecord header{};
  header.address_count = static_cast<std::int32_t>(addresses.size());
  test_support::Bytes image;
  append(image, &header, sizeof header);
  for (const auto& address : addresses) append(image, &address, sizeof address);
  test_support::write_file_bytes(directory + "/INDIR.DAT", image);

  test_support::Bytes infos;
  for (const char* text : {"Info zero", "Info one", "Info two"}) {
    records::InfoRecord info{};
    set_text(info.info_text, text);
    append(infos, &info, sizeof info);
  }
  test_support::write_file_bytes(directory + "/INFO.DAT", infos);
  install_text(directory, "PLOMET.ENG");
  return {};
}

ReadPath plomet_report(const std::string& name, const std::string& keys) {
  ReadPath path;
  path.name = name;
  path.program = "plomet";
  path.prepare = write_reminder_company;
  path.keys = keys + " \"0\"";
  return path;
}

TEST(ReportReadFailures, ReminderLetters) {
  // Printed, home view, no dates, the payee, every account.
  check_read_path(plomet_report("plomet reminder letters",
                                "\"2\" \"H\" <Enter> <Enter> \"" + std::to_string(kPayee) + "\" <Enter> <Enter>"));
}

TEST(ReportReadFailures, ReminderLettersInTheCurrencyView) {
  check_read_path(plomet_report("plomet reminder letters, currency view",
                                "\"2\" \"S\" <Enter> <Enter> \"" + std::to_string(kPayee) + "\" <Enter> <Enter>"));
}

TEST(ReportReadFailures, TextBlockList) {
  check_read_path(plomet_report("plomet text-block list", "\"8\" \"P\" \"1\" <Enter> \"12\" <Enter>"));
}

// The printouts: the letters, the text-block list and the barcode test
// print.
std::vector<ReadPath> reminder_printouts() {
  return {plomet_report("plomet reminder letters",
                        "\"2\" \"H\" <Enter> <Enter> \"" + std::to_string(kPayee) + "\" <Enter> <Enter>"),
          plomet_report("plomet text-block list", "\"8\" \"P\" \"1\" <Enter> \"12\" <Enter>"),
          plomet_report("plomet barcode test", "\"6\" \"1234\" <Enter> \"56\" <Enter> \"99\" <Esc> \"3\" <Up>")};
}

// The printouts with their writes and close failing.
TEST(PrintoutWriteFailures, ReminderPrintouts) {
  const std::string message = test_support::shipped_text_line("PLOMET.ENG", 73);
  for (const ReadPath& path : reminder_printouts()) check_output_write_failures(path, message);
}

// The printouts when the printer cannot be opened.
TEST(PrinterOpenFailures, ReminderPrintouts) {
  const std::string message = test_support::shipped_text_line("PLOMET.ENG", 61);
  for (const ReadPath& path : reminder_printouts()) check_printer_open_failure(path, message);
}

}  // namespace
}  // namespace io_failures
