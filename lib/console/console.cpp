/*
 * Keeps one console state for the whole process: program name, backend, bells and pauses, reached
 * through state(). Key reads, bells, pauses and showing go through the backend it holds. Bells and
 * pauses are also counted and written to the event file.
 */
#include "console/console.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>

#include "console/io_faults.h"
#include "console/screen.h"
#include "console/script_backend.h"
#include "console/signal_hold.h"
#include "console/terminal_backend.h"

namespace console {
namespace {

// Bells and pauses are reset whenever a backend is installed, so they count from the last one
// installed.
struct ConsoleState {
  std::string name = "program";
  std::unique_ptr<Backend> backend;
  int bells = 0;
  std::vector<int> pauses;
};

// Never destroyed: handlers that run at exit (restoring the terminal, a
// last snapshot) still find the console.
ConsoleState& state() {
  static ConsoleState* s = new ConsoleState;
  return *s;
}

void shutdown_at_exit() { shutdown(); }

}  // namespace

void init(std::string_view program_name) {
  take_io_faults_from_environment();
  std::unique_ptr<Backend> chosen;
  if (const char* script = std::getenv("TAVIRO_KEYS"); script && *script) {
    chosen = make_script_backend_from_environment(script);
  } else {
    chosen = make_terminal_backend();
  }
  init_with_backend(program_name, std::move(chosen));
}

void init_with_backend(std::string_view program_name, std::unique_ptr<Backend> new_backend) {
  // The exit handler is registered once, however often a backend is installed, so exit shuts down
  // only the current backend.
  static bool registered = false;
  if (!registered) {
    std::atexit(shutdown_at_exit);
    registered = true;
  }
  auto& s = state();
  // The old backend is shut down before it is replaced, so a terminal backend gives the terminal
  // back first.
  if (s.backend) s.backend->shutdown();
  s.name = std::string(program_name);
  s.backend = std::move(new_backend);
  s.bells = 0;
  s.pauses.clear();
  reset_screen();
}

void shutdown() {
  if (state().backend) state().backend->shutdown();
}

const std::string& program_name() { return state().name; }

Backend& backend() {
  auto& s = state();
  if (!s.backend) s.backend = make_terminal_backend();
  return *s.backend;
}

int read_key_byte() {
  trace_key_read();
  // The screen is shown before blocking, so the user sees what the key answers.
  backend().present();
  // A wait for the user inside a change is no write: a signal that stops
  // the program acts here, and the next start puts the change back.
  const StopSignalsWhileWaiting waiting;
  return backend().read_byte();
}

bool key_available() { return backend().key_available(); }

bool key_available_in_loop() { return backend().key_available_in_loop(); }

void ring_bell() {
  ++state().bells;
  record_event("bell");
  backend().bell();
}

int bell_count() { return state().bells; }

void pause_seconds(int seconds) {
  state().pauses.push_back(seconds);
  record_event("pause " + std::to_string(seconds));
  backend().present();
  backend().pause(seconds);
}

const std::vector<int>& recorded_pauses() { return state().pauses; }

void show() { backend().present(); }

bool progress_due() {
  constexpr auto kEvery = std::chrono::milliseconds(100);
  // The time of the last due call is shared by all callers, so one work's showing delays the next
  // work's.
  static std::chrono::steady_clock::time_point last{};
  if (!backend().shows_progress()) return false;
  const auto now = std::chrono::steady_clock::now();
  if (last != std::chrono::steady_clock::time_point{} && now - last < kEvery) return false;
  last = now;
  return true;
}

void record_event(std::string_view what) {
  const char* path = std::getenv("TAVIRO_EVENTS");
  if (!path || !*path) return;
  // Opened and closed for each line, with O_APPEND so that each write lands at the file's end even
  // when several programs share it.
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  std::string line = state().name + " " + std::string(what) + "\n";
  // A failed write is ignored, so the event file never stops the program.
  [[maybe_unused]] auto written = ::write(fd, line.data(), line.size());
  ::close(fd);
}

void suspend_for_child() { backend().suspend(); }
void resume_after_child() { backend().resume(); }

}  // namespace console
