// The company settings program's editors with failing file calls: each
// writes the company record whole.
#include <gtest/gtest.h>

#include "io_failures/failure_runs.h"
#include "io_failures/standard_company.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

WritePath dazezid_path(const std::string& name, const std::string& keys) {
  return company_path(name, "dazezid", keys);
}

// Builds the key string with a space after each Enter. For example, enters(2) gives "<Enter>
// <Enter> ", and 0 gives "".
std::string enters(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "<Enter> ";
  return keys;
}

TEST(SettingsFailingDisk, AddressLines) {
  check_write_path(dazezid_path("dazezid address lines",
                                "\"1\" <Enter> <Ctrl-X> \"New line one\" <Enter> <Enter> <Enter> <Enter> <Ctrl-X> "
                                "\"Line five\" <Enter> <Esc> \"0\""));
}

TEST(SettingsFailingDisk, AccessData) {
  check_write_path(dazezid_path("dazezid access data",
                                "\"6\" <Enter> \"NewPass1\" <Enter> <Ctrl-X> \"Back door\" <Enter> <Ctrl-X> \"Note\" "
                                "<Enter> \"Op2x\" <Enter> \"0\""));
}

TEST(SettingsFailingDisk, Currencies) {
  // The twenty Enters step on through the editor's remaining prompts before "0" leaves it.
  check_write_path(dazezid_path("dazezid currencies", "\"7\" <Enter> <Enter> <Ctrl-X> \"CHF\" <Enter> <Ctrl-X> \"0.9\" "
                                                      "<Enter> " +
                                                          enters(20) + "\"0\""));
}

TEST(SettingsFailingDisk, BalanceMapRow) {
  check_write_path(dazezid_path("dazezid balance map row", "\"5\" <Down> <End> \"0\""));
}

TEST(SettingsFailingDisk, LanguageWithItsCheckFile) {
  WritePath path = dazezid_path("dazezid language", "\"4\" \"FRA\" <Enter> \"0\"");
  // The standard prepare is copied into the lambda. A lambda that called path.prepare would call
  // itself once it is assigned there.
  const auto standard = path.prepare;
  path.prepare = [standard](const std::string& directory) {
    auto environment = standard(directory);
    // The file is written after the standard layout, so it sits beside the company when "FRA" is
    // chosen.
    test_support::write_file(directory + "/SETUP.FRA", "French texts are installed.\n");
    return environment;
  };
  check_write_path(path);
}

}  // namespace
}  // namespace io_failures
