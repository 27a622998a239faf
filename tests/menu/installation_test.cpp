// The installation files generated from their readable sources, and the
// operations password setting that preparing an installation requires.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "menu/menu_test_support.h"
#include "support/byte_fields.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

using test_support::Bytes;
using test_support::f64_at;
using test_support::i32_at;
using test_support::read_file_bytes;
using test_support::TempDir;
using test_support::text_at;

TEST(InstallationFiles, TheTemplateCompanyRecord) {
  TempDir dir;
  ASSERT_EQ(menu_test::run_make_installation(dir.path(), {{"TAVIRO_OPERATIONS_PASSWORD", "op pass;1"}}), 0);
  const Bytes t = read_file_bytes(dir.file("DITTA.DEF"));
  ASSERT_EQ(t.size(), 1024u);
  EXPECT_EQ(text_at(t, 0, 32), "Bookkeeping suite");
  EXPECT_EQ(text_at(t, 64, 32), "New company");
  EXPECT_EQ(text_at(t, 224, 32), "") << "no login password";
  EXPECT_EQ(text_at(t, 288, 32), "op pass;1") << "the operations password of the setting";
  EXPECT_EQ(text_at(t, 320, 32), "lpt1");
  EXPECT_EQ(text_at(t, 352, 32), "lpt2");
  EXPECT_EQ(text_at(t, 400, 4), "EUR");
  EXPECT_EQ(f64_at(t, 448), 1.0);
  for (std::size_t i = 1; i < 12; ++i) EXPECT_EQ(text_at(t, 400 + 4 * i, 4), "") << "currency " << i;
  // Code sets: empty but for the rule character in slot 8.
  for (std::size_t set = 0; set < 2; ++set)
    for (std::size_t slot = 0; slot < 20; ++slot)
      EXPECT_EQ(text_at(t, 544 + 8 * (20 * set + slot), 8), slot == 8 ? "-" : "") << set << "/" << slot;
  EXPECT_EQ(text_at(t, 864, 4), "ENG");
  EXPECT_EQ(t[868], 0) << "active profile";
  EXPECT_EQ(t[869], 6) << "version";
  const Bytes profiles(t.begin() + 870, t.begin() + 886);
  EXPECT_EQ(profiles, (Bytes{0, 136, 72, 66, 0, 0, 0, 0, 0, 136, 72, 66, 1, 1, 0, 0}));
  const Bytes class_map(t.begin() + 902, t.begin() + 912);
  EXPECT_EQ(class_map, (Bytes{0, 1, 1, 2, 2, 0, 0, 0, 0, 0}));
  EXPECT_EQ(t[942], 0) << "class map row";
  EXPECT_EQ(t[955], 0) << "display mode: the first start asks";
  EXPECT_EQ(t[960], 0) << "no colours yet";
}

TEST(InstallationFiles, TheDefaultVatTable) {
  TempDir dir;
  ASSERT_EQ(menu_test::run_make_installation(dir.path(), {{"TAVIRO_OPERATIONS_PASSWORD", "x"}}), 0);
  const Bytes v = read_file_bytes(dir.file("tasse.def"));
  ASSERT_EQ(v.size(), 480u);
  EXPECT_EQ(f64_at(v, 0), 0.0);
  EXPECT_EQ(text_at(v, 80, 32), "No VAT");
  EXPECT_EQ(f64_at(v, 8), 20.0);
  EXPECT_EQ(text_at(v, 112, 32), "Standard rate");
  EXPECT_EQ(f64_at(v, 16), 10.0);
  EXPECT_EQ(text_at(v, 144, 32), "Reduced rate");
  EXPECT_EQ(text_at(v, 80 + 32 * 9, 32), "");
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(i32_at(v, 400 + 4 * i), 0);
}

TEST(InstallationFiles, TheOperationsPasswordIsASettingKeptForTheOwnerOnly) {
  TempDir dir;
  ASSERT_EQ(menu_test::run_make_installation(dir.path(), {{"TAVIRO_OPERATIONS_PASSWORD", "Kept-1"}}), 0);
  EXPECT_EQ(test_support::read_file(dir.file("operpass.def")), "Kept-1\n");
  struct stat st {};
  ASSERT_EQ(::stat(dir.file("operpass.def").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Without a valid setting nothing is written.
  for (const std::string& bad : {std::string(), std::string(32, 'p'), std::string("tab\there")}) {
    TempDir empty;
    std::map<std::string, std::string> env;
    if (!bad.empty()) env["TAVIRO_OPERATIONS_PASSWORD"] = bad;
    EXPECT_NE(menu_test::run_make_installation(empty.path(), env), 0) << bad;
    EXPECT_TRUE(std::filesystem::is_empty(empty.path())) << bad;
  }
}

TEST(InstallationFiles, PreparingWithoutAPasswordOffATerminalIsRefused) {
  TempDir dir;
  const std::string target = dir.file("data");
  const std::string script = std::string(SUITE_SOURCE_DIR) + "/tools/prepare_installation.sh";
  const std::string bin = SUITE_BIN_DIR;
  const std::string sources = std::string(SUITE_SOURCE_DIR) + "/data";
  const std::string refused = "env -u TAVIRO_OPERATIONS_PASSWORD " + script + " " + bin + " " + sources + " " + target +
                              " </dev/null >/dev/null 2>&1";
  EXPECT_NE(std::system(refused.c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(target));

  const std::string prepared = "TAVIRO_OPERATIONS_PASSWORD=given " + script + " " + bin + " " + sources + " " +
                               target + " </dev/null >/dev/null 2>&1";
  EXPECT_EQ(std::system(prepared.c_str()), 0);
  for (const char* name : {"DITTA.DEF", "tasse.def", "TAVIRO.ENG", "SETUP.ENG", "operpass.def", "taviro"})
    EXPECT_TRUE(std::filesystem::exists(target + "/" + name)) << name;
  // The stand-ins for the outside commands, runnable under their names.
  for (const char* name : {"readme", "format", "lharc", "edit"}) {
    const auto perms = std::filesystem::status(target + "/" + name).permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none) << name;
  }
  EXPECT_EQ(text_at(read_file_bytes(target + "/DITTA.DEF"), 288, 32), "given");
}

// The installation sources are never a data directory, and a prepared
// directory holds copies of them: what the programs rewrite there (the
// menu texts) leaves the sources alone.
TEST(InstallationFiles, TheSourcesAreCopiedAndNeverUsedAsTheDataDirectory) {
  TempDir dir;
  const std::string sources = dir.file("sources");
  std::filesystem::copy(std::string(SUITE_SOURCE_DIR) + "/data", sources, std::filesystem::copy_options::recursive);
  const std::string script = std::string(SUITE_SOURCE_DIR) + "/tools/prepare_installation.sh";
  const std::string bin = SUITE_BIN_DIR;
  const auto prepare = [&](const std::string& target) {
    const std::string command = "TAVIRO_OPERATIONS_PASSWORD=ops " + script + " " + bin + " " + sources + " " +
                                target + " </dev/null >" + dir.file("out") + " 2>&1";
    return std::system(command.c_str());
  };
  EXPECT_NE(prepare(sources), 0);
  EXPECT_NE(test_support::read_file(dir.file("out")).find("holds the installation sources"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(sources + "/DITTA.DEF")) << "nothing written into the sources";

  ASSERT_EQ(prepare(dir.file("data")), 0);
  for (const char* name : {"TAVIRO.ENG", "VOSK.ENG", "fendax.hlp", "readme"}) {
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("data/") + name)) << name;
    EXPECT_EQ(test_support::read_file(dir.file("data/") + name), test_support::read_file(sources + "/" + name)) << name;
  }
}

// Preparing turns the directory's addresses.txt into the address files; a
// bad line stops the preparation with the line named.
TEST(InstallationFiles, AnAddressSourceIsTurnedIntoTheAddressFiles) {
  const std::string script = std::string(SUITE_SOURCE_DIR) + "/tools/prepare_installation.sh";
  const auto prepare = [&](const TempDir& dir) {
    const std::string command = "TAVIRO_OPERATIONS_PASSWORD=ops " + script + " " + SUITE_BIN_DIR + " " +
                                SUITE_SOURCE_DIR + "/data " + dir.file("data") + " </dev/null >" + dir.file("out") +
                                " 2>&1";
    return std::system(command.c_str());
  };
  TempDir good;
  std::filesystem::create_directory(good.file("data"));
  test_support::write_file(good.file("data/addresses.txt"), "4010;Anna Berg;Mill Lane 4;;;;;;;;;0;1;0;0;Since 2019\n");
  ASSERT_EQ(prepare(good), 0) << test_support::read_file(good.file("out"));
  EXPECT_EQ(read_file_bytes(good.file("data/INDIR.DAT")).size(), 2u * 536);
  EXPECT_EQ(text_at(read_file_bytes(good.file("data/INFO.DAT")), 32, 32), "Since 2019");

  TempDir bad;
  std::filesystem::create_directory(bad.file("data"));
  test_support::write_file(bad.file("data/addresses.txt"), "# customers\n4010;Anna Berg\n");
  EXPECT_NE(prepare(bad), 0);
  EXPECT_NE(test_support::read_file(bad.file("out")).find("line 2:"), std::string::npos)
      << test_support::read_file(bad.file("out"));
  EXPECT_FALSE(std::filesystem::exists(bad.file("data/INDIR.DAT")));
}

// Runs tools/prepare_installation.sh into target with the operations
// password; its exit status, and what it said in out.
int prepare_into(const std::string& target, const std::string& password, std::string& out) {
  const std::string said = target + ".out";
  const std::string command = "TAVIRO_OPERATIONS_PASSWORD=" + password + " " + SUITE_SOURCE_DIR +
                              "/tools/prepare_installation.sh " + SUITE_BIN_DIR + " " + SUITE_SOURCE_DIR + "/data " +
                              target + " </dev/null >" + said + " 2>&1";
  const int status = std::system(command.c_str());
  out = test_support::read_file(said);
  return status;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Preparing an installation again keeps what was made or changed there
// (the menu item changed with F9, the colour answer in the template, the
// function-key texts, the companies) and says so; the new operations
// password reaches the template all the same, and so every company made
// from then on.
TEST(InstallationFiles, PreparingAgainKeepsWhatWasMadeOrChangedThere) {
  TempDir dir;
  const std::string data = dir.file("data");
  std::string out;
  ASSERT_EQ(prepare_into(data, "old-ops", out), 0) << out;
  // The first start: colours, company 001 made and logged in to, item 1's
  // title changed with F9.
  const std::string first_day = "\"y\" " + menu_test::login_keys("", "001", "anna", "pw") + "\"Y\" " +
                                menu_test::login_keys("", "001", "anna", "pw") +
                                "<Down> <F9> <Ctrl-X> \"My own journal\" <Enter> <Enter> \"0\" <Enter>";
  ASSERT_EQ(menu_test::run_taviro(data, first_day).exit_status, 0);
  ASSERT_EQ(lines_of(test_support::read_file(data + "/TAVIRO.ENG")).at(13), "My own journal");
  test_support::write_file(data + "/fkey.def", "My F1\n");
  const Bytes company = read_file_bytes(data + "/DITTA.001");

  ASSERT_EQ(prepare_into(data, "new-ops", out), 0) << out;
  EXPECT_NE(out.find("Kept in TAVIRO.ENG: the menu items' titles and commands as they are here (changed with F9),"
                     " line 13."),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Kept DITTA.DEF"), std::string::npos) << out;
  EXPECT_NE(out.find("Kept fkey.def"), std::string::npos) << out;
  EXPECT_EQ(out.find("tasse.def"), std::string::npos) << "the default VAT table was not changed: laid anew";

  // Every line of the menu texts is the shipped one but the item changed.
  auto expected = lines_of(test_support::read_file(std::string(SUITE_SOURCE_DIR) + "/data/TAVIRO.ENG"));
  expected[13] = "My own journal";
  EXPECT_EQ(lines_of(test_support::read_file(data + "/TAVIRO.ENG")), expected);
  const Bytes templ = read_file_bytes(data + "/DITTA.DEF");
  EXPECT_EQ(templ[955], 2) << "the colour answer is kept";
  EXPECT_EQ(text_at(templ, 288, 32), "new-ops");
  EXPECT_EQ(Bytes(templ.begin() + 288 + 8, templ.begin() + 320), Bytes(24, 0)) << "nothing of the old password";
  EXPECT_EQ(test_support::read_file(data + "/operpass.def"), "new-ops\n");
  EXPECT_EQ(test_support::read_file(data + "/fkey.def"), "My F1\n");
  EXPECT_EQ(read_file_bytes(data + "/DITTA.001"), company);

  // No colour question at the next start; a new company gets the new
  // operations password.
  const auto next_day = menu_test::run_taviro(data, menu_test::login_keys("", "002", "anna", "pw") + "\"Y\" <Esc>");
  EXPECT_EQ(next_day.exit_status, 0);
  EXPECT_EQ(text_at(read_file_bytes(data + "/DITTA.002"), 288, 32), "new-ops");
}

// Preparing again keeps a default VAT table changed there byte for byte,
// and the template changed there with exactly the new operations password
// in its slot, as a fresh template has it (nothing of a longer old one
// behind it); the files the programs wrote stay as they are; the suite's
// own files changed there are laid anew; a kept file deleted is laid anew
// at the next prepare.
TEST(InstallationFiles, PreparingAgainKeepsAChangedVatTableAndTemplateWholeAndLaysTheSuitesFilesAnew) {
  TempDir dir;
  const std::string data = dir.file("data");
  std::string out;
  ASSERT_EQ(prepare_into(data, "a-long-old-operations-password", out), 0) << out;
  TempDir fresh;
  ASSERT_EQ(prepare_into(fresh.file("data"), "new-ops", out), 0) << out;
  const auto shipped = [&](const std::string& name) { return read_file_bytes(fresh.file("data/") + name); };

  // Changed there: the template (a byte of its own) and the VAT table (a
  // rate); written there by the programs: the run log, a printout, the
  // text blocks, address files of their own; the suite's: a text file, the
  // help file, a stand-in.
  Bytes templ = read_file_bytes(data + "/DITTA.DEF");
  templ[955] = 2;
  test_support::write_file_bytes(data + "/DITTA.DEF", templ);
  Bytes vat = read_file_bytes(data + "/tasse.def");
  const double rate = 7.7;
  std::memcpy(vat.data() + 8, &rate, sizeof rate);
  test_support::write_file_bytes(data + "/tasse.def", vat);
  const std::vector<std::string> written = {"CRON.TAB", "lpt1", "PLOMET.DEF", "INDIR.DAT", "INFO.DAT"};
  for (const std::string& name : written) test_support::write_file(data + "/" + name, "the user's " + name);
  for (const char* name : {"VOSK.ENG", "fendax.hlp", "readme"}) test_support::write_file(data + "/" + name, "mine");

  ASSERT_EQ(prepare_into(data, "new-ops", out), 0) << out;
  EXPECT_NE(out.find("Kept tasse.def: the default VAT table as it is here."), std::string::npos) << out;
  EXPECT_NE(out.find("Kept DITTA.DEF"), std::string::npos) << out;
  EXPECT_EQ(read_file_bytes(data + "/tasse.def"), vat) << "the changed table, byte for byte";
  const Bytes kept = read_file_bytes(data + "/DITTA.DEF");
  const Bytes fresh_template = shipped("DITTA.DEF");
  ASSERT_EQ(kept.size(), 1024u);
  EXPECT_EQ(Bytes(kept.begin() + 288, kept.begin() + 320), Bytes(fresh_template.begin() + 288, fresh_template.begin() + 320))
      << "the password slot as a fresh template has it";
  Bytes expected = templ;
  std::copy(fresh_template.begin() + 288, fresh_template.begin() + 320, expected.begin() + 288);
  EXPECT_EQ(kept, expected) << "every other byte of the template as it was changed there";
  for (const std::string& name : written)
    EXPECT_EQ(test_support::read_file(data + "/" + name), "the user's " + name) << name;
  for (const char* name : {"VOSK.ENG", "fendax.hlp", "readme"})
    EXPECT_EQ(read_file_bytes(data + "/" + name), shipped(name)) << name;
  EXPECT_EQ(::access((data + "/readme").c_str(), X_OK), 0) << "the stand-in runs";

  // A kept file deleted comes back as shipped.
  std::filesystem::remove(data + "/tasse.def");
  ASSERT_EQ(prepare_into(data, "new-ops", out), 0) << out;
  EXPECT_EQ(out.find("tasse.def"), std::string::npos) << out;
  EXPECT_EQ(read_file_bytes(data + "/tasse.def"), shipped("tasse.def"));
}

// Prepared again with nothing changed, the installation is laid anew
// whole, with the new operations password, and nothing is said kept.
TEST(InstallationFiles, PreparingAnUnchangedInstallationAgainLaysItAnew) {
  TempDir dir;
  const std::string data = dir.file("data");
  std::string out;
  ASSERT_EQ(prepare_into(data, "old-ops", out), 0) << out;
  ASSERT_EQ(prepare_into(data, "new-ops", out), 0) << out;
  EXPECT_EQ(out.find("Kept"), std::string::npos) << out;
  TempDir fresh;
  ASSERT_EQ(prepare_into(fresh.file("data"), "new-ops", out), 0) << out;
  for (const char* name : {"DITTA.DEF", "tasse.def", "TAVIRO.ENG", "operpass.def", "fkey.def"})
    EXPECT_EQ(read_file_bytes(data + "/" + name), read_file_bytes(fresh.file("data/") + name)) << name;
}

}  // namespace
