// The key test of long loops under a key script: it sees a key typed
// ahead exactly where the ordinary test sees it, and a key that is not
// typed ahead never, however often it looks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "console/script_backend.h"

namespace {

struct ScriptEnded {};

TEST(LoopKeys, ALoopSeesTypedAheadKeysWhereTheOrdinaryTestDoes) {
  struct Case {
    const char* script;
    // Per step: what the loop's test answers (three looks), then the byte
    // read when it answered yes or the step reads anyway.
    std::vector<std::pair<bool, int>> steps;
  };
  const Case cases[] = {
      {"\"a\" <Ahead> \"x\" \"b\"", {{false, 'a'}, {true, 'x'}, {false, 'b'}}},
      {"<Ahead> <Esc> <Ahead> \"y\"", {{true, 27}, {true, 'y'}}},
      {"<Screen> <Ahead> \"z\"", {{false, 'z'}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto backend = console::make_memory_script_backend(c.script, [] { throw ScriptEnded{}; });
    auto reference = console::make_memory_script_backend(c.script, [] { throw ScriptEnded{}; });
    for (const auto& [available, byte] : c.steps) {
      for (int look = 0; look < 3; ++look) {
        EXPECT_EQ(backend->key_available_in_loop(), available);
        EXPECT_EQ(reference->key_available(), available);
      }
      EXPECT_EQ(backend->read_byte(), byte);
      EXPECT_EQ(reference->read_byte(), byte);
    }
    EXPECT_FALSE(backend->key_available_in_loop()) << "the end of the script";
  }
}

}  // namespace
