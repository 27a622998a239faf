// The script backend: keys from a key script, the screen to a file.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/key_script.h"

namespace console {

// A script read through a file descriptor whose read position is shared
// with child programs (they inherit the descriptor): each token is read
// unbuffered, so a child continues where its parent stopped.
class DescriptorScriptSource : public ScriptSource {
 public:
  explicit DescriptorScriptSource(int fd) : fd_(fd) {}
  std::optional<char> peek(std::size_t i) override;
  void advance(std::size_t n) override;

 private:
  int fd_;
};

struct ScriptBackendOptions {
  std::string screen_file;     // empty: snapshots go nowhere
  bool with_attributes = false;
  bool snapshot_on_pause = false;  // TAVIRO_SCREEN_ON_PAUSE=1
  bool snapshot_on_bell = false;   // TAVIRO_SCREEN_ON_BELL=1
  // What happens when a key is needed and the script is used up, after the
  // "end" snapshot; the default exits with kExitScriptUsedUp.
  std::function<void()> on_script_end;
  // What happens on an unknown token; the default reports on standard
  // error and exits with kExitUnknownToken.
  std::function<void(const std::string&)> on_bad_token;
};

class ScriptBackend : public Backend {
 public:
  ScriptBackend(std::unique_ptr<ScriptSource> source, ScriptBackendOptions options);
  int read_byte() override;
  bool key_available() override;
  // The script can change only when this program reads a key or a child
  // program reads from it, so the answer "no key typed ahead" is kept
  // until then.
  bool key_available_in_loop() override;
  void suspend() override { no_key_ahead_ = false; }
  void resume() override { no_key_ahead_ = false; }
  // A pause is not slept; with snapshot_on_pause the screen as it stands
  // during the pause is appended (reason "pause").
  void pause(int) override;
  // With snapshot_on_bell the screen as it stands at the bell is appended
  // (reason "bell"): a message shown without a pause can be read back.
  void bell() override;
  void snapshot(std::string_view reason) override;

 private:
  struct Key {
    int byte;
    bool ahead;
  };
  // Takes the next token; false at the end of the script.
  [[nodiscard]] bool take_token();
  void queue(const std::vector<int>& bytes, bool ahead);

  std::unique_ptr<ScriptSource> source_;
  ScriptBackendOptions options_;
  std::vector<Key> keys_;  // queued bytes, front first
  std::size_t next_ = 0;
  bool next_is_ahead_ = false;
  bool no_key_ahead_ = false;  // the last look found no key typed ahead
};

// The screen as snapshot text: the header line "@@ PROGRAM REASON bells=N",
// 25 rows of 96 UTF-8 characters, and with attributes 25 rows of 96
// two-digit hexadecimal attributes.
std::string snapshot_text(std::string_view reason, bool with_attributes);

// The backend for TAVIRO_KEYS: the script file, or the descriptor that the
// parent program opened on it (TAVIRO_KEYS_FD), with TAVIRO_SCREEN and
// TAVIRO_SCREEN_ATTRS.
std::unique_ptr<Backend> make_script_backend_from_environment(const char* script_path);

// A script backend over script text in memory (tests): the end of the
// script calls on_end instead of exiting.
std::unique_ptr<ScriptBackend> make_memory_script_backend(std::string script,
                                                          std::function<void()> on_end,
                                                          std::string screen_file = {});

}  // namespace console
