// The order of the file calls on every path of the closing and of the
// maintenance program that renames a file into place, as the platform
// layer traces them (TAVIRO_TRACE_IO=1): each file is synced after its
// last write before it takes its name; the directory is synced after the
// renames before anything relies on them (removing the files put aside, a
// message, the end of the run); and the closing's files put aside are on
// the disk under their aside names before any new file takes a name.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "io_failures/failure_runs.h"
#include "io_failures/io_trace.h"
#include "io_failures/standard_company.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace io_failures {
namespace {

struct OrderPath {
  std::string name;
  std::string program;
  // Lays out the data directory; returns the environment to add.
  std::function<std::map<std::string, std::string>(const std::string& directory)> prepare;
  std::string keys;
  // The names the run must rename files to, relative to the data
  // directory.
  std::vector<std::string> renamed;
  // A closing over a company: its files must be put aside first.
  bool puts_files_aside = false;
};

void check_order(const OrderPath& path) {
  test_support::TempDir dir;
  test_support::ProgramRun run;
  run.program = path.program;
  run.arguments = {"C:", "001", "ENG"};
  run.directory = dir.path();
  run.keys = path.keys;
  run.environment = path.prepare(dir.path());
  run.environment["TAVIRO_TRACE_IO"] = "1";
  run.timeout_seconds = 60;
  const auto result = test_support::run_program(run);
  ASSERT_EQ(result.exit_status, 0) << path.name << "\n" << result.stderr_text;
  const auto events = traced_events(result.events);
  for (const auto& name : path.renamed)
    EXPECT_TRUE(renamed_to(events, dir.path() + "/" + name) || renamed_to(events, name))
        << path.name << ": nothing renamed to " << name;
  for (const auto& finding : replacement_findings(events)) ADD_FAILURE() << path.name << ": " << finding;
  if (path.puts_files_aside)
    for (const auto& finding : aside_findings(events)) ADD_FAILURE() << path.name << ": " << finding;
}

// The closing of company 001 into company 005 on `drive` (the directory
// "drive_d" below the data directory for D:), over an existing company
// 005 when `replacing`.
OrderPath closing(const std::string& name, const std::string& drive, bool replacing) {
  OrderPath path;
  path.name = name;
  path.program = "darvik";
  const std::string target = drive == "C" ? "" : "drive_d/";
  path.prepare = [target, replacing](const std::string& directory) {
    write_standard_company(directory);
    install_text(directory, "DARVIK.ENG");
    std::filesystem::create_directory(directory + "/drive_d");
    if (replacing) write_standard_company(directory + "/" + target, "005");
    return std::map<std::string, std::string>{{"TAVIRO_DRIVE_D", directory + "/drive_d"}};
  };
  path.keys = "\"1\" \"" + drive + "\" <Enter> \"005\" <Enter> " + std::string(replacing ? "\"Y\" " : "") +
              "\"31\" <Enter> \"12\" <Enter> \"2024\" <Enter> <Ctrl-X> \"2000\" <Enter> \"0\"";
  for (const char* stem : {"DITTA.005", "MASDAT.005", "VOSKNA.005", "TASSE.005"}) path.renamed.push_back(target + stem);
  path.puts_files_aside = replacing;
  return path;
}

TEST(RenamingOrder, ClosingIntoANewCompany) {
  check_order(closing("closing into a new company", "C", false));
  check_order(closing("closing into a new company on another drive", "D", false));
}

TEST(RenamingOrder, ClosingOverACompanyItReplaces) {
  check_order(closing("closing over a company", "C", true));
  check_order(closing("closing over a company on another drive", "D", true));
}

// A maintenance item on company 001 that replaces its journal.
OrderPath fespo(const std::string& name, const std::string& keys,
                const std::function<void(const std::string& directory)>& write_company) {
  OrderPath path;
  path.name = name;
  path.program = "fespo";
  path.prepare = [write_company](const std::string& directory) {
    write_company(directory);
    install_text(directory, "FESPO.ENG");
    return std::map<std::string, std::string>{};
  };
  path.keys = keys;
  path.renamed = {"VOSKNA.001"};
  return path;
}

void reversed_company(const std::string& directory) { write_unbuilt_company(directory, true); }
void standard_company(const std::string& directory) { write_standard_company(directory); }

TEST(RenamingOrder, JournalSortsRenumberingAndAccountReplacement) {
  for (const OrderPath& path : {
           fespo("date sort", "\"2\" <Enter> \"0\"", reversed_company),
           fespo("date sort, latest first", "\"2\" <Down> <Enter> \"0\"", standard_company),
           fespo("stable date sort", "\"3\" \"0\"", reversed_company),
           fespo("document sort", "\"6\" \"y\" \"0\"", standard_company),
           fespo("renumbering", "\"7\" \"Secret\" <Enter> \"0\"", standard_company),
           fespo("account replacement", "\"5\" \"Secret\" <Enter> \"4000\" <Enter> \"4100\" <Enter> \"0\"",
                 standard_company),
       })
    check_order(path);
}

// The rebuild replaces the journal when it drops an entry without amounts
// that stands before one it keeps.
TEST(RenamingOrder, RebuildThatCompactsTheJournal) {
  check_order(fespo("rebuild dropping an entry", "\"1\" \"0\"", [](const std::string& directory) {
    test_support::CompanyFixture company = standard_fixture();
    records::JournalRecord empty = company.entries.front();
    empty.amount = empty.debit_side_amount = empty.credit_side_amount = 0;
    company.entries.insert(company.entries.begin(), empty);
    company.write(directory);
  }));
}

}  // namespace
}  // namespace io_failures
