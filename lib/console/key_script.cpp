/*
 * Turns key-script text into tokens, reading a ScriptSource one character at a time.
 * next_script_token skips blanks and comments, then reads either a quoted text, converted from
 * UTF-8 to code page 850 bytes, or a bracketed word. That word is looked up as <Screen>, <Ahead>
 * or a key name. A token is measured by peeking alone, and the source is advanced only for a valid
 * token with consume set.
 */
#include "console/key_script.h"

#include <array>
#include <cctype>

#include "console/cp850.h"

namespace console {

std::optional<char> MemoryScriptSource::peek(std::size_t i) {
  // Any position at or past the end gives nothing rather than failing.
  if (pos_ + i >= text_.size()) return std::nullopt;
  return text_[pos_ + i];
}

// Clamped to the text size, so an advance past the end leaves pos_ at the end and later peeks
// report the end.
void MemoryScriptSource::advance(std::size_t n) { pos_ = std::min(text_.size(), pos_ + n); }

namespace {

struct NamedKey {
  std::string_view name;
  int first;   // 0 for an extended key
  int second;  // scan code of an extended key, -1 for a plain character
};

// Plain keys and the extended keys outside the function-key rows.
constexpr std::array<NamedKey, 16> named_keys = {{
    {"Enter", 13, -1},    {"Esc", 27, -1},      {"Tab", 9, -1},       {"Bksp", 8, -1},
    {"Space", 32, -1},    {"Del", 0, 0x53},     {"Ins", 0, 0x52},     {"Home", 0, 0x47},
    {"End", 0, 0x4F},     {"PgUp", 0, 0x49},    {"PgDn", 0, 0x51},    {"Up", 0, 0x48},
    {"Down", 0, 0x50},    {"Left", 0, 0x4B},    {"Right", 0, 0x4D},   {"Ctrl-End", 0, 0x75},
}};

// Scan codes of F1 to F12 with no modifier, Shift, Ctrl and Alt.
int function_key_scan(int modifier, int n) {
  // Shift-F3 is modifier 1: 0x54 + 3 - 1 = 0x56. F11 and F12 sit in pairs from 0x85, so Ctrl-F12
  // is 0x85 + 4 + 1 = 0x8A.
  static constexpr int first_ten[4] = {0x3B, 0x54, 0x5E, 0x68};
  if (n <= 10) return first_ten[modifier] + n - 1;
  return 0x85 + 2 * modifier + (n - 11);
}

std::optional<int> parse_small_number(std::string_view digits) {
  // At most two digits, so "F123" fails here. "F0" parses to 0 and the caller's 1 to 12 check
  // rejects it.
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Passes over white space and comments.
void skip_blanks(ScriptSource& source) {
  for (;;) {
    auto c = source.peek(0);
    if (!c) return;
    if (is_space(*c)) {
      source.advance(1);
    } else if (*c == '#') {
      // A comment is passed over through its newline; one on the last line without a newline runs
      // to the end of the text.
      std::size_t i = 0;
      while (auto d = source.peek(i)) {
        ++i;
        if (*d == '\n') break;
      }
      source.advance(i);
    } else {
      return;
    }
  }
}

ScriptToken error_token(std::string text) {
  ScriptToken t;
  t.kind = ScriptToken::Kind::error;
  t.text = std::move(text);
  return t;
}

// A quoted text starting at the source's position; length gets the number
// of characters it spans.
ScriptToken quoted_token(ScriptSource& source, std::size_t& length) {
  std::string raw;
  // Starts at 1 past the opening quote. i ends one past the closing quote, so length covers both
  // quotes.
  std::size_t i = 1;
  for (;;) {
    auto c = source.peek(i);
    if (!c) return error_token("\"" + raw + " (no closing quote)");
    ++i;
    if (*c == '"') break;
    if (*c == '\\') {
      auto d = source.peek(i);
      if (!d || (*d != '"' && *d != '\\')) return error_token("\"" + raw + "\\ (unknown escape)");
      raw += *d;
      ++i;
      continue;
    }
    raw += *c;
  }
  length = i;
  ScriptToken t;
  t.kind = ScriptToken::Kind::keys;
  t.text = "\"" + raw + "\"";
  // The text is converted only after its closing quote is found, so a missing quote is reported
  // before any encoding error.
  std::string_view rest(raw);
  while (!rest.empty()) {
    char32_t ch = 0;
    const int used = decode_utf8(rest, ch);
    if (used == 0) return error_token(t.text + " (not UTF-8)");
    const int byte = unicode_to_cp850(ch);
    if (byte < 0) return error_token(t.text + " (a character outside code page 850)");
    t.bytes.push_back(byte);
    rest.remove_prefix(static_cast<std::size_t>(used));
  }
  return t;
}

}  // namespace

// Tries the table, then Ctrl-Del, then the four function-key prefixes, then Ctrl with one
// character. "Ctrl-[" gives 0x5B - 0x41 + 1 = 27, while a lower-case "Ctrl-a" matches nothing.
std::optional<std::vector<int>> key_bytes_for_name(std::string_view name) {
  for (const auto& key : named_keys) {
    if (key.name == name) {
      if (key.second < 0) return std::vector<int>{key.first};
      return std::vector<int>{0, key.second};
    }
  }
  if (name == "Ctrl-Del") return std::vector<int>{0, 0x93};
  static constexpr std::string_view prefixes[4] = {"F", "Shift-F", "Ctrl-F", "Alt-F"};
  for (int m = 0; m < 4; ++m) {
    if (name.substr(0, prefixes[m].size()) == prefixes[m]) {
      auto n = parse_small_number(name.substr(prefixes[m].size()));
      if (n && *n >= 1 && *n <= 12) return std::vector<int>{0, function_key_scan(m, *n)};
    }
  }
  // Ctrl with a letter or with one of [ \ ] ^ _ : codes 1 to 31.
  if (name.size() == 6 && name.substr(0, 5) == "Ctrl-" && name[5] >= 'A' && name[5] <= '_')
    return std::vector<int>{name[5] - 'A' + 1};
  return std::nullopt;
}

ScriptToken next_script_token(ScriptSource& source, bool consume) {
  skip_blanks(source);
  auto first = source.peek(0);
  // At the end of the text the token keeps its default kind end.
  if (!first) return ScriptToken{};
  std::size_t length = 0;
  ScriptToken token;
  if (*first == '"') {
    token = quoted_token(source, length);
  } else {
    std::string word;
    // A word runs to the next white space, so <Enter>"x" with no space between is one word, ends
    // with a quote and is an error.
    while (auto c = source.peek(length)) {
      if (is_space(*c)) break;
      word += *c;
      ++length;
    }
    token.text = word;
    // "<>" is too short: a name needs at least one character between the brackets.
    if (word.size() < 3 || word.front() != '<' || word.back() != '>') {
      token.kind = ScriptToken::Kind::error;
    } else {
      const std::string_view name = std::string_view(word).substr(1, word.size() - 2);
      if (name == "Screen") {
        token.kind = ScriptToken::Kind::screen;
      } else if (name == "Ahead") {
        token.kind = ScriptToken::Kind::ahead;
      } else if (auto bytes = key_bytes_for_name(name)) {
        token.kind = ScriptToken::Kind::keys;
        token.bytes = *bytes;
      } else {
        token.kind = ScriptToken::Kind::error;
      }
    }
  }
  // An error token leaves the source where it was, so the same bad text is still next.
  if (consume && token.kind != ScriptToken::Kind::error) source.advance(length);
  return token;
}

}  // namespace console
