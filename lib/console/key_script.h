// The key-script language of the script backend. A script is a sequence of
// tokens separated by white space:
//   "text"     types its characters (\" and \\ escape; other characters are
//              UTF-8 and typed in code page 850)
//   <Name>     one key: Enter Esc Tab Bksp Del Ins Home End PgUp PgDn Up Down
//              Left Right Space F1..F12 Shift-F1.. Ctrl-F1.. Alt-F1..
//              Ctrl-End Ctrl-Del Ctrl-A..Ctrl-Z, Ctrl-[ Ctrl-\ Ctrl-] Ctrl-^ Ctrl-_
//   <Screen>   appends a snapshot of the screen to the screen file
//   <Ahead>    marks the next token's keys as typed ahead
//   # ...      a comment to the end of the line (outside quotes)
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Where script text comes from, read one character at a time so that a
// source shared with child programs is never read past the token in hand.
class ScriptSource {
 public:
  virtual ~ScriptSource() = default;
  // The character i places ahead of the read position, or nothing at the end.
  virtual std::optional<char> peek(std::size_t i) = 0;
  // Moves the read position n characters on.
  virtual void advance(std::size_t n) = 0;
};

class MemoryScriptSource : public ScriptSource {
 public:
  explicit MemoryScriptSource(std::string text) : text_(std::move(text)) {}
  std::optional<char> peek(std::size_t i) override;
  void advance(std::size_t n) override;
  void append(std::string_view more) { text_ += more; }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

struct ScriptToken {
  enum class Kind { keys, screen, ahead, end, error };
  Kind kind = Kind::end;
  std::vector<int> bytes;  // the key bytes of a keys token
  std::string text;        // the token as written (for messages)
};

// Reads the next token; with consume false the read position stays where it
// was (comments and white space before the token are always passed over).
[[nodiscard]] ScriptToken next_script_token(ScriptSource& source, bool consume = true);

// The key bytes of a <Name>, or nothing for an unknown name.
[[nodiscard]] std::optional<std::vector<int>> key_bytes_for_name(std::string_view name);

}  // namespace console
