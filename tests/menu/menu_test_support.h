// Helpers of the menu program's tests: an installation laid out in a
// temporary data directory as ./run --prepare lays it out, and Taviro run
// there under the script backend.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/company_record.h"
#include "support/company_fixture.h"
#include "support/file_bytes.h"
#include "support/program_run.h"

namespace menu_test {

inline constexpr const char* kOperationsPassword = "ops-Secret7";

// The generated template, the default VAT table, the operations password
// setting, the shipped menu text file and the shipped stand-ins for the
// outside commands of the backup and the editor, in dir. With
// display_chosen the template already has colour display and its palette,
// so that Taviro starts straight with the login screen.
void prepare_installation(const std::string& dir, bool display_chosen = true);

// The stand-ins for the outside commands (format, lharc, edit), copied
// from the sources into dir as the installation copies them.
void install_outside_commands(const std::string& dir);

// Company 001 (the fixture's company) with the login password, written
// into dir.
test_support::CompanyFiles write_company(const std::string& dir, const std::string& password);

// What the command line writes on its standard output.
std::string command_output(const std::string& command_line);

// The names in a gzip-compressed tar archive, sorted, one a line.
std::string archive_names(const std::string& path);

// Runs make_installation from the shipped sources into dir with the given
// environment (the password setting); its exit status.
int run_make_installation(const std::string& dir, const std::map<std::string, std::string>& environment);

// Taviro in dir with the key script; a snapshot at every pause.
test_support::ProgramResult run_taviro(const std::string& dir, const std::string& keys,
                                       const std::map<std::string, std::string>& environment = {},
                                       bool attributes = false);

// Taviro in dir with the key script while dir is read-only (for the
// superuser, by running it without the right to ignore that); nothing
// when that right cannot be dropped here. The lock file by which the
// programs hold companies is made first, as any earlier run in the
// directory leaves it, unless with_lock_file is false.
std::optional<test_support::ProgramResult> run_taviro_read_only(const std::string& dir, const std::string& keys,
                                                               bool with_lock_file = true);

// The keys of one login: drive, company, user name and password, each
// ended with Enter (an empty text is Enter alone).
std::string login_keys(const std::string& drive, const std::string& company, const std::string& user,
                       const std::string& password);

// A key script token that types the text.
std::string typed(const std::string& text);

// The company record in the file (1024 bytes).
records::CompanyRecord read_company_record(const std::string& path);
void write_company_record(const std::string& path, const records::CompanyRecord& record);

// The events of a run, one per line ("taviro bell", "taviro pause 3", ...).
int count_events(const std::string& events, const std::string& what);

// The snapshots taken by <Screen> in the key script, in order.
std::vector<test_support::Snapshot> screens_taken(const test_support::ProgramResult& result);

// The texts shown from (41, 25) to the row's end during the pauses of a
// run, in order.
std::string messages_shown(const test_support::ProgramResult& result);

}  // namespace menu_test
