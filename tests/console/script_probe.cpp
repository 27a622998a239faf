// A small program for the console tests: it reads keys under the script
// backend, writes what it got to the log named by PROBE_LOG and shows it on
// the screen. Keys with a role: 's' starts a child copy of this program,
// 'd' drops every key typed ahead, 'b' rings the bell, 'p' pauses 3
// seconds, 'q' ends with status 0.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/process.h"
#include "console/screen.h"

namespace {

void log_line(const std::string& line) {
  const char* path = std::getenv("PROBE_LOG");
  if (!path) return;
  if (std::FILE* f = std::fopen(path, "a")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

int read_full_key() {
  const int k = console::read_key_byte();
  return k == 0 ? console::read_key_byte() * 256 : k;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string role = argc > 1 ? argv[1] : "parent";
  console::init("probe-" + role);
  console::print("%s ready", role.c_str());
  for (;;) {
    const int key = read_full_key();
    log_line(role + " key " + std::to_string(key));
    console::go_to(1, 2);
    console::print("%s got %d   ", role.c_str(), key);
    switch (key) {
      case 's': {
        const int status = console::run_program("script_probe", {"script_probe", "child"});
        log_line(role + " child-exit " + std::to_string(status));
        break;
      }
      case 'd':
        while (console::key_available()) log_line(role + " dropped " + std::to_string(read_full_key()));
        break;
      case 'b': console::ring_bell(); break;
      case 'p': console::pause_seconds(3); break;
      case 'q': return 0;
      default: break;
    }
  }
}
