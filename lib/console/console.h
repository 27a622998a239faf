// The console the programs talk to: key input, bell, pauses and showing the
// screen (screen.h holds the cells). At start a program calls init(), which
// picks the backend:
//  - TAVIRO_KEYS names a key script: the script backend (tests and scripted
//    use). Keys come from the script, the screen goes to the file named by
//    TAVIRO_SCREEN on request, pauses are recorded instead of slept.
//  - otherwise the terminal backend (ncurses), started when first needed.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Exit statuses of the script backend.
constexpr int kExitUnknownToken = 96;
constexpr int kExitScriptUsedUp = 97;

class Backend {
 public:
  virtual ~Backend() = default;
  // Blocks until a key byte is there: a character, or 0 and then the scan
  // code of an extended key.
  virtual int read_byte() = 0;
  // True when a key typed ahead is waiting.
  virtual bool key_available() = 0;
  // The same test made once per record of a long loop: it must cost next
  // to nothing when no key was typed.
  virtual bool key_available_in_loop() { return key_available(); }
  virtual void bell() {}
  virtual void pause(int seconds) = 0;
  // Shows the cells (when they changed).
  virtual void present() {}
  // True where long work is seen moving (the terminal): progress_due.
  virtual bool shows_progress() const { return false; }
  // Hands the terminal to a child program and takes it back.
  virtual void suspend() {}
  virtual void resume() {}
  virtual void shutdown() {}
  // Appends the screen to the screen file (script backend only).
  virtual void snapshot(std::string_view /*reason*/) {}
};

// Chooses the backend from the environment; the program name appears in
// screen snapshots.
void init(std::string_view program_name);
// Installs a backend of the caller's (tests).
void init_with_backend(std::string_view program_name, std::unique_ptr<Backend> backend);
// Restores the terminal; called at exit.
void shutdown();

const std::string& program_name();
Backend& backend();

// One key byte without echo (0 then the scan code for an extended key).
int read_key_byte();
bool key_available();
// The key-available test of a loop over thousands of records (a report
// that stops on Esc). The terminal looks at the keyboard every few
// milliseconds; a key script is looked at whenever it can have changed, so
// that the same script stops a loop at the same record on every run.
bool key_available_in_loop();

void ring_bell();
int bell_count();

void pause_seconds(int seconds);
// Every pause of this run, in seconds, in order.
const std::vector<int>& recorded_pauses();

// Makes the screen visible now.
void show();

// For long work whose screen tells where it stands (a progress bar, the
// record the import or the widening has come to): true when the terminal
// is due to show the screen again, a tenth of a second after it last did
// so for such work (at once the first time); the work then writes where
// it stands and calls show(). Without it the terminal would show nothing
// of the work until its end. Never true under a key script, whose screens
// are taken at its own tokens.
bool progress_due();

// Writes a line to the event file named by TAVIRO_EVENTS, when set:
// "PROGRAM what". Bells, pauses and commands run are reported there, so a
// test can see what a program did beyond its screen and files.
void record_event(std::string_view what);

// Around a child program or a command.
void suspend_for_child();
void resume_after_child();

}  // namespace console
