// Reminder letters in a freshly prepared installation: the addresses come
// from the text source addresses.txt that the README shows, turned into
// INDIR.DAT and INFO.DAT when the installation is prepared, and the
// reminder program prints its letter from them, with the opening text
// block the example names once it is written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "reminders/plomet_run.h"
#include "records/packed_date.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

using test_support::CompanyFixture;
using test_support::TempDir;

// The example of the README's section on the addresses: the first code
// block after its heading.
std::string readme_address_example() {
  const std::string readme = test_support::read_file(std::string(SUITE_SOURCE_DIR) + "/README.md");
  const std::size_t section = readme.find("## Addresses for reminder letters");
  if (section == std::string::npos) return "";
  const std::size_t open = readme.find("```\n", section);
  const std::size_t close = readme.find("```\n", open + 4);
  if (open == std::string::npos || close == std::string::npos) return "";
  return readme.substr(open + 4, close - open - 4);
}

// Lays out an installation in dir as ./run --prepare does; true when the
// preparation succeeded.
bool prepare(const std::string& dir) {
  const std::string command = "TAVIRO_OPERATIONS_PASSWORD=ops " + std::string(SUITE_SOURCE_DIR) +
                              "/tools/prepare_installation.sh " + SUITE_BIN_DIR + " " + SUITE_SOURCE_DIR +
                              "/data " + dir + " </dev/null >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

TEST(FreshInstallation, ALetterForACustomerWhoseAddressCameFromTheTextSource) {
  const std::string example = readme_address_example();
  ASSERT_NE(example.find("4010;Anna Berg;"), std::string::npos) << "the README's two-customer example";
  TempDir dir;
  test_support::write_file(dir.file("addresses.txt"), example);
  ASSERT_TRUE(prepare(dir.path()));

  CompanyFixture company;
  reminders_tests::add_customer(company, 4010, 250, 0, "Berg");
  reminders_tests::add_customer(company, 4020, 0, 0, "Hill");
  company.add_account(3000, "Sales");
  company.add_entry(records::pack_date(12, 1, 2024), 4010, 3000, 250.0, "Invoice 17").document_number = 17;
  company.link_chains();
  company.write(dir.path());

  // Letters printed: home view, all dates, the accounts beginning with 40.
  const std::string print_letters = "\"2\" <Enter> <Enter> <Enter> \"40\" <Enter> ";
  const auto result = reminders_tests::run_plomet(dir, print_letters + "\"0\"");
  ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
  const std::string printed = test_support::read_file(dir.file("lpt1"));
  for (const char* text : {"Anna Berg", "Mill Lane 4", "3011 Bern", "Customer since 2019", "Invoice 17"})
    EXPECT_NE(printed.find(text), std::string::npos) << text << " in\n" << printed;
  EXPECT_EQ(printed.find("Hill & Sons"), std::string::npos) << "no letter for an account without open items";
  EXPECT_NE(printed.find("\nrec(2);line(0)\nrec(2);line(1)\nrec(2);line(2)\n"), std::string::npos)
      << "the placeholders of the opening block nobody has written";

  // Block 2 written as the README says (item 7), then the letters again.
  const std::string write_block = "\"7\" \"2\" <Enter> <Ctrl-X> \"Dear customer,\" <Enter> "
                                  "<Ctrl-X> \"the items below are still open.\" <Enter> <Ctrl-X> \" \" <Enter> ";
  ASSERT_EQ(reminders_tests::run_plomet(dir, write_block + print_letters + "\"0\"").exit_status, 0);
  const std::string with_block = test_support::read_file(dir.file("lpt1"));
  EXPECT_NE(with_block.find("\nDear customer,\nthe items below are still open.\n \n"), std::string::npos)
      << "a single blank prints an empty row:\n" << with_block;
  EXPECT_EQ(with_block.find("rec("), std::string::npos);
}

}  // namespace
