#include "console/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "console/company_hold.h"
#include "console/console.h"
#include "console/drive_paths.h"
#include "console/file_lookup.h"
#include "console/io_faults.h"

extern char** environ;

namespace console {
namespace {

// Starts the file with the arguments and environment and waits; `closed`,
// when not -1, is a descriptor the child does not get; `directory`, when
// not empty, the directory it starts in.
int spawn_and_wait(const std::string& path, const std::vector<std::string>& arguments, char** env, int closed = -1,
                   const std::string& directory = {}) {
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  if (closed >= 0) ::posix_spawn_file_actions_addclose(&actions, closed);
  if (!directory.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  suspend_for_child();
  pid_t pid = 0;
  const int started = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), env);
  ::posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (started == 0) {
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  resume_after_child();
  if (started != 0) return kStartFailed;
  if (WIFEXITED(status)) {
    // posix_spawn reports a failed exec as exit status 127 of the child.
    return WEXITSTATUS(status);
  }
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

int run_program(const std::string& file, const std::vector<std::string>& arguments) {
  take_io_faults_from_environment();
  if (file.empty() || file.find('/') != std::string::npos) return kStartFailed;
  const std::string path = "./" + resolve_path(file);
  if (::access(path.c_str(), X_OK) != 0) return kStartFailed;
  record_event("start " + file);
  return spawn_and_wait(path, arguments, environ);
}

int run_command(const std::string& command_line, const std::string& directory) {
  take_io_faults_from_environment();
  record_event("run " + command_line);
  // The child's environment, with the current directory first on the path.
  // The company's hold stays with the programs of the suite: the command
  // gets neither its descriptor nor the variable naming it. A drive's
  // directory given relative to this one is given whole, so that it names
  // the same directory wherever the command runs.
  std::vector<std::string> entries;
  char cwd[4096];
  const std::string here = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
  bool path_seen = false;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    if (entry.rfind(std::string(kHoldVariable) + "=", 0) == 0) continue;
    if (entry.rfind("PATH=", 0) == 0) {
      entry = "PATH=" + here + ":" + entry.substr(5);
      path_seen = true;
    }
    const std::size_t equals = entry.find('=');
    if (entry.rfind(kDriveVariablePrefix, 0) == 0 && equals != std::string::npos && equals + 1 < entry.size() &&
        entry[equals + 1] != '/')
      entry = entry.substr(0, equals + 1) + here + "/" + entry.substr(equals + 1);
    entries.push_back(entry);
  }
  if (!path_seen) entries.push_back("PATH=" + here + ":/usr/bin:/bin");
  std::vector<char*> env;
  for (auto& e : entries) env.push_back(e.data());
  env.push_back(nullptr);
  return spawn_and_wait("/bin/sh", {"sh", "-c", command_line}, env.data(), handed_on_hold_descriptor(), directory);
}

}  // namespace console
