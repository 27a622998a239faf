/*
 * Sets up temporary data directories for the built maintenance program and reads what it leaves
 * there. A run writes a company fixture and the shipped text file into the directory, runs fespo
 * with a key script through the test-support runner, and loads company 001 back. Companies can
 * also be rebuilt with the reference rebuild instead of fespo, compared as raw file bytes, or
 * checked against the invariants a rebuild must leave. start_fespo launches the program as a child
 * process without waiting, for callers that want to wait for it or stop it themselves.
 */
#include "rebuild/fespo_run.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "rebuild/reference_rebuild.h"
#include "support/invariants.h"

namespace rebuild_tests {

namespace {

// The path is fixed at compile time from SUITE_SOURCE_DIR.
std::string shipped_texts() { return std::string(SUITE_SOURCE_DIR) + "/data/FESPO.ENG"; }

}  // namespace

std::string fespo_line(int n) {
  std::ifstream in(shipped_texts());
  std::string line;
  for (int i = 0; i <= n; ++i)
    if (!std::getline(in, line)) return "";
  return line;
}

void install_fespo_texts(const test_support::TempDir& dir) {
  // Overwrites, so a directory can be set up again over an earlier copy.
  std::filesystem::copy_file(shipped_texts(), dir.file("FESPO.ENG"),
                             std::filesystem::copy_options::overwrite_existing);
}

test_support::ProgramResult run_fespo(const test_support::TempDir& dir, const std::string& keys, bool attributes) {
  test_support::ProgramRun run = test_support::company_program_run("fespo", dir.path(), keys, attributes);
  return test_support::run_program(run);
}

namespace {

// A whole file in one read (the journals of these tests run to megabytes).
test_support::Bytes whole_file(const std::string& path) {
  // Opened at the end so that tellg gives the size for a single read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("cannot read " + path);
  test_support::Bytes bytes(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

}  // namespace

CompanyBytes read_company_bytes(const std::string& directory) {
  return {whole_file(directory + "/MASDAT.001"), whole_file(directory + "/VOSKNA.001")};
}

void copy_company(const std::string& from, const std::string& to) {
  // The same four file stems, each with suffix 001.
  for (const char* stem : {"DITTA.", "MASDAT.", "VOSKNA.", "TASSE."})
    std::filesystem::copy_file(from + "/" + stem + "001", to + "/" + stem + "001",
                               std::filesystem::copy_options::overwrite_existing);
}

void run_fespo_on(FespoRun& run, const test_support::CompanyFixture& before, const std::string& keys,
                  bool attributes) {
  before.write(run.dir.path());
  install_fespo_texts(run.dir);
  run.result = run_fespo(run.dir, keys, attributes);
  // Loaded after the run, so `after` holds the files as the program left them.
  run.after = test_support::load_company(run.dir.path(), "001");
}

bool write_rebuilt_company(const test_support::TempDir& dir, const test_support::CompanyFixture& company) {
  company.write(dir.path());
  install_fespo_texts(dir);
  return reference_rebuild(dir.path()) == ReferenceResult::rebuilt;
}

std::string rebuilt_invariants(const test_support::CompanyFixture& company) {
  test_support::InvariantOptions linked;
  // Expects the one-sided entries chained through the header, as a rebuild leaves them.
  linked.suspense_chain = test_support::SuspenseChain::linked;
  return test_support::invariant_report(company, {}, linked);
}

std::string entry_without_links(const records::JournalRecord& entry) {
  records::JournalRecord copy = entry;
  // With the four links zeroed, two entries give the same bytes when they differ only in their
  // links.
  copy.prev_debit = copy.prev_credit = copy.next_debit = copy.next_credit = 0;
  return std::string(reinterpret_cast<const char*>(&copy), sizeof copy);
}

}  // namespace rebuild_tests

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace rebuild_tests {

int start_fespo(const test_support::TempDir& dir, const std::string& keys) {
  const std::string key_file = dir.file("keys.txt");
  test_support::write_file(key_file, keys);
  const std::string program = test_support::built_program("fespo");
  // The parent gets the child's id back, or -1 when fork fails; everything below runs only in the
  // child.
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // 126 when the directory cannot be entered, 127 when exec fails.
  if (chdir(dir.path().c_str()) != 0) _exit(126);
  const int null_fd = open("/dev/null", O_WRONLY);
  if (null_fd >= 0) {
    // The child's output and errors are discarded.
    dup2(null_fd, 1);
    dup2(null_fd, 2);
  }
  // Set in the child only, so the test process's own environment stays as it was.
  setenv("TAVIRO_KEYS", key_file.c_str(), 1);
  setenv("TAVIRO_SCREEN", "screen.txt", 1);
  setenv("TAVIRO_TODAY", "2024-02-01", 1);
  setenv("TAVIRO_NOW", "10:00:00", 1);
  execl(program.c_str(), program.c_str(), "C:", "001", "ENG", static_cast<char*>(nullptr));
  _exit(127);
}

}  // namespace rebuild_tests
