/*
 * Feeds keys from a key script to the program and appends screen snapshots to a file.
 * ScriptBackend takes tokens from a ScriptSource through next_script_token and queues the bytes of
 * each keys token, marked with whether an <Ahead> token came just before it. read_byte hands out
 * queued bytes and refills from the script; key_available reports only typed-ahead keys. Screen
 * tokens, the end of the script and, when enabled, pauses and bells append snapshot text built
 * from cell_at. DescriptorScriptSource reads at the descriptor's shared offset, so programs that
 * inherit it continue from where this one left that offset.
 */
#include "console/script_backend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/cp850.h"
#include "console/inherited_descriptor.h"
#include "console/screen.h"

namespace console {

std::optional<char> DescriptorScriptSource::peek(std::size_t i) {
  // pread reads at the current offset plus i without moving it: at offset 40, peek(2) reads byte
  // 42. A failed seek or end of file gives nullopt.
  const off_t here = ::lseek(fd_, 0, SEEK_CUR);
  if (here < 0) return std::nullopt;
  char c = 0;
  if (::pread(fd_, &c, 1, here + static_cast<off_t>(i)) != 1) return std::nullopt;
  return c;
}

// Only this moves the shared offset, and that is where an inheriting program will read on from.
void DescriptorScriptSource::advance(std::size_t n) {
  ::lseek(fd_, static_cast<off_t>(n), SEEK_CUR);
}

ScriptBackend::ScriptBackend(std::unique_ptr<ScriptSource> source, ScriptBackendOptions options)
    : source_(std::move(source)), options_(std::move(options)) {}

void ScriptBackend::queue(const std::vector<int>& bytes, bool ahead) {
  // Once every queued key has been taken, the queue is emptied and restarted rather than left to
  // grow.
  if (next_ == keys_.size()) {
    keys_.clear();
    next_ = 0;
  }
  for (int b : bytes) keys_.push_back(Key{b, ahead});
}

bool ScriptBackend::take_token() {
  for (;;) {
    ScriptToken token = next_script_token(*source_);
    switch (token.kind) {
      case ScriptToken::Kind::end:
        return false;
      case ScriptToken::Kind::error:
        // With a handler, control returns here and the script counts as ended; without one, the
        // program exits.
        if (options_.on_bad_token) {
          options_.on_bad_token(token.text);
        } else {
          std::fprintf(stderr, "%s: unknown key-script token: %s\n",
                       program_name().c_str(), token.text.c_str());
          std::exit(kExitUnknownToken);
        }
        return false;
      case ScriptToken::Kind::screen:
        // A screen token snapshots the screen and reading goes on to the next token.
        snapshot("screen");
        continue;
      case ScriptToken::Kind::ahead:
        // The flag marks only the next keys token and is reset once that token is queued.
        next_is_ahead_ = true;
        continue;
      case ScriptToken::Kind::keys:
        queue(token.bytes, next_is_ahead_);
        next_is_ahead_ = false;
        return true;
    }
  }
}

int ScriptBackend::read_byte() {
  // Reading a key can change what lies ahead, so a cached "no key ahead" no longer holds.
  no_key_ahead_ = false;
  // This is a loop because a keys token may queue no bytes.
  while (next_ == keys_.size()) {
    if (!take_token()) {
      snapshot("end");
      // A handler of the caller's (tests) does not come back; it throws.
      if (options_.on_script_end) options_.on_script_end();
      // Reached when there is no handler, or the handler returns.
      std::exit(kExitScriptUsedUp);
    }
  }
  return keys_[next_++].byte;
}

bool ScriptBackend::key_available() {
  // A queued key counts only when it was typed ahead; a queued plain key answers false.
  if (next_ < keys_.size()) return keys_[next_].ahead;
  // Look at the next token without taking it: only an <Ahead> key is
  // taken now, so a loop that drops typed-ahead keys never eats the script.
  for (;;) {
    ScriptToken token = next_script_token(*source_, false);
    if (token.kind == ScriptToken::Kind::ahead) {
      // Takes the <Ahead> just looked at.
      static_cast<void>(next_script_token(*source_));
      next_is_ahead_ = true;
      continue;
    }
    if (token.kind == ScriptToken::Kind::keys && next_is_ahead_) {
      // The keys token just looked at is there to be taken.
      static_cast<void>(take_token());
      return next_ < keys_.size() && keys_[next_].ahead;
    }
    // Any other token, such as a plain keys token or the end, answers false and nothing is taken.
    return false;
  }
}

bool ScriptBackend::key_available_in_loop() {
  if (next_ < keys_.size()) return keys_[next_].ahead;
  // A cached "no" is answered without looking at the script again.
  if (no_key_ahead_) return false;
  const bool available = key_available();
  no_key_ahead_ = !available;
  return available;
}

std::string snapshot_text(std::string_view reason, bool with_attributes) {
  std::string out = "@@ " + program_name() + " " + std::string(reason) +
                    " bells=" + std::to_string(bell_count()) + "\n";
  for (int y = 1; y <= kScreenRows; ++y) {
    // Each cell's code page 850 byte is appended as UTF-8, so a row holds 96 characters but may
    // take more bytes.
    for (int x = 1; x <= kScreenColumns; ++x) append_utf8(out, cp850_to_unicode(cell_at(x, y).ch));
    out += '\n';
  }
  if (with_attributes) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (int y = 1; y <= kScreenRows; ++y) {
      for (int x = 1; x <= kScreenColumns; ++x) {
        const int a = cell_at(x, y).attr;
        // Two hexadecimal digits per cell, high nibble first: attribute 0x1E gives "1E".
        out += hex[a >> 4];
        out += hex[a & 15];
      }
      out += '\n';
    }
  }
  return out;
}

void ScriptBackend::pause(int) {
  if (options_.snapshot_on_pause) snapshot("pause");
}

void ScriptBackend::bell() {
  if (options_.snapshot_on_bell) snapshot("bell");
}

void ScriptBackend::snapshot(std::string_view reason) {
  if (options_.screen_file.empty()) return;
  const std::string text = snapshot_text(reason, options_.with_attributes);
  // The file is opened in append mode and closed again for each snapshot, so snapshots pile up in
  // order.
  const int fd = ::open(options_.screen_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // Partial writes are continued; an error or a zero write ends the loop with the rest not
    // written.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

std::unique_ptr<Backend> make_script_backend_from_environment(const char* script_path) {
  // A descriptor handed down by a parent is used first, so this program reads on from the parent's
  // position.
  int fd = inherited_descriptor("TAVIRO_KEYS_FD", script_path);
  if (fd < 0) {
    // Opened without close-on-exec: the programs this one starts read on
    // from the same position.
    fd = ::open(script_path, O_RDONLY);
    if (fd < 0) {
      std::fprintf(stderr, "cannot open the key script %s\n", script_path);
      std::exit(kExitUnknownToken);
    }
    ::setenv("TAVIRO_KEYS_FD", descriptor_tag(fd).c_str(), 1);
  }
  ScriptBackendOptions options;
  if (const char* screen = std::getenv("TAVIRO_SCREEN")) options.screen_file = screen;
  // Only the exact value "1" turns an option on; any other value turns it off.
  if (const char* attrs = std::getenv("TAVIRO_SCREEN_ATTRS")) options.with_attributes = std::string(attrs) == "1";
  if (const char* on_pause = std::getenv("TAVIRO_SCREEN_ON_PAUSE")) options.snapshot_on_pause = std::string(on_pause) == "1";
  if (const char* on_bell = std::getenv("TAVIRO_SCREEN_ON_BELL")) options.snapshot_on_bell = std::string(on_bell) == "1";
  return std::make_unique<ScriptBackend>(std::make_unique<DescriptorScriptSource>(fd), std::move(options));
}

std::unique_ptr<ScriptBackend> make_memory_script_backend(std::string script, std::function<void()> on_end,
                                                          std::string screen_file) {
  ScriptBackendOptions options;
  options.screen_file = std::move(screen_file);
  options.on_script_end = std::move(on_end);
  return std::make_unique<ScriptBackend>(std::make_unique<MemoryScriptSource>(std::move(script)),
                                         std::move(options));
}

}  // namespace console
