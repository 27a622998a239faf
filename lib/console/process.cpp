#include "console/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/file_lookup.h"
#include "console/io_faults.h"

extern char** environ;

namespace console {
namespace {

int spawn_and_wait(const std::string& path, const std::vector<std::string>& arguments, char** env) {
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  suspend_for_child();
  pid_t pid = 0;
  const int started = ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), env);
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

int run_command(const std::string& command_line) {
  take_io_faults_from_environment();
  record_event("run " + command_line);
  // The child's environment, with the current directory first on the path.
  std::vector<std::string> entries;
  char cwd[4096];
  const std::string here = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
  bool path_seen = false;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    if (entry.rfind("PATH=", 0) == 0) {
      entry = "PATH=" + here + ":" + entry.substr(5);
      path_seen = true;
    }
    entries.push_back(entry);
  }
  if (!path_seen) entries.push_back("PATH=" + here + ":/usr/bin:/bin");
  std::vector<char*> env;
  for (auto& e : entries) env.push_back(e.data());
  env.push_back(nullptr);
  return spawn_and_wait("/bin/sh", {"sh", "-c", command_line}, env.data());
}

}  // namespace console
