// The key-script language.
#include <gtest/gtest.h>

#include <vector>

#include "console/key_script.h"

namespace {

using Kind = console::ScriptToken::Kind;

// Tokenizes a whole script from memory and stops at the first end or error token. The end token is
// dropped, but an error token is kept as the last element, so a script that goes wrong partway
// gives the tokens read before it followed by the error.
std::vector<console::ScriptToken> tokens(const std::string& script) {
  console::MemoryScriptSource source(script);
  std::vector<console::ScriptToken> out;
  for (;;) {
    auto t = console::next_script_token(source);
    if (t.kind == Kind::end || t.kind == Kind::error) {
      if (t.kind == Kind::error) out.push_back(t);
      return out;
    }
    out.push_back(t);
  }
}

TEST(KeyScript, KeyNamesGiveTheKeyTableCodes) {
  struct Case {
    const char* token;
    std::vector<int> bytes;
  };
  // Each entry pairs one key name with the exact byte sequence expected: one value for plain keys,
  // or a leading zero and a second code for extended keys.
  const Case cases[] = {
      {"<Enter>", {13}},          {"<Esc>", {27}},           {"<Tab>", {9}},
      {"<Bksp>", {8}},            {"<Space>", {32}},         {"<Del>", {0, 0x53}},
      {"<Ins>", {0, 0x52}},       {"<Home>", {0, 0x47}},     {"<End>", {0, 0x4F}},
      {"<PgUp>", {0, 0x49}},      {"<PgDn>", {0, 0x51}},     {"<Up>", {0, 0x48}},
      {"<Down>", {0, 0x50}},      {"<Left>", {0, 0x4B}},     {"<Right>", {0, 0x4D}},
      {"<F1>", {0, 0x3B}},        {"<F10>", {0, 0x44}},      {"<F11>", {0, 0x85}},
      {"<F12>", {0, 0x86}},       {"<Shift-F1>", {0, 0x54}}, {"<Shift-F10>", {0, 0x5D}},
      {"<Shift-F11>", {0, 0x87}}, {"<Shift-F12>", {0, 0x88}}, {"<Ctrl-F1>", {0, 0x5E}},
      {"<Ctrl-F10>", {0, 0x67}},  {"<Ctrl-F11>", {0, 0x89}}, {"<Ctrl-F12>", {0, 0x8A}},
      {"<Alt-F1>", {0, 0x68}},    {"<Alt-F10>", {0, 0x71}},  {"<Alt-F11>", {0, 0x8B}},
      {"<Alt-F12>", {0, 0x8C}},   {"<Ctrl-End>", {0, 0x75}}, {"<Ctrl-Del>", {0, 0x93}},
      {"<Ctrl-A>", {1}},          {"<Ctrl-C>", {3}},         {"<Ctrl-X>", {24}},
      {"<Ctrl-Z>", {26}},         {"<Ctrl-\\>", {28}},       {"<Ctrl-_>", {31}},
  };
  for (const auto& c : cases) {
    auto t = tokens(c.token);
    // ASSERT rather than EXPECT, so t[0] is never read from an empty vector when a name fails to
    // tokenize.
    ASSERT_EQ(t.size(), 1u) << c.token;
    EXPECT_EQ(t[0].kind, Kind::keys) << c.token;
    EXPECT_EQ(t[0].bytes, c.bytes) << c.token;
  }
}

TEST(KeyScript, QuotedTextCommentsAndMarkers) {
  // The script mixes several things. A quoted text has a space inside it. A comment runs to the
  // newline, so its bracketed name and unmatched quote are never parsed. Two markers are separated
  // by a tab. One quoted text holds escaped quotes and a backslash. The last is a non-ASCII
  // character. The comment yields no token, which leaves five.
  auto t = tokens("\"a b\" # a comment with <Nonsense> \"x\n<Screen>\t<Ahead> \"say \\\"hi\\\" \\\\\" \"é\"");
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].bytes, (std::vector<int>{'a', ' ', 'b'}));
  EXPECT_EQ(t[1].kind, Kind::screen);
  EXPECT_EQ(t[2].kind, Kind::ahead);
  EXPECT_EQ(t[3].bytes, (std::vector<int>{'s', 'a', 'y', ' ', '"', 'h', 'i', '"', ' ', '\\'}));
  // The single multi-byte character in the script comes out as one byte, the code-page value the
  // message names.
  EXPECT_EQ(t[4].bytes, (std::vector<int>{0x82})) << "typed in code page 850";
}

TEST(KeyScript, UnknownTokensAreErrors) {
  // Each script fails differently: unknown names, a modifier with a key it does not take, bare
  // text outside quotes, an unterminated quote, empty brackets, and an escape other than quote or
  // backslash. Only the last token is checked.
  for (const char* bad : {"<Nonsense>", "<F13>", "<Ctrl-1>", "plain", "\"open", "<>", "\"bad \\n escape\""}) {
    auto t = tokens(bad);
    ASSERT_FALSE(t.empty()) << bad;
    EXPECT_EQ(t.back().kind, Kind::error) << bad;
  }
}

TEST(KeyScript, PeekingLeavesTheTokenInPlace) {
  console::MemoryScriptSource source("  <Up> \"a\"");
  // Passing false peeks: the Up token is returned but left in the source, so the next ordinary
  // call returns it again. The leading spaces are skipped either way.
  EXPECT_EQ(console::next_script_token(source, false).bytes, (std::vector<int>{0, 0x48}));
  EXPECT_EQ(console::next_script_token(source).bytes, (std::vector<int>{0, 0x48}));
  EXPECT_EQ(console::next_script_token(source).bytes, (std::vector<int>{'a'}));
  // Once the last token has been taken, the source reports end.
  EXPECT_EQ(console::next_script_token(source).kind, Kind::end);
}

}  // namespace
