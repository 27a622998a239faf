// The put-off heads of the lines an import writes leave the screen as
// writing every head at once does (cells, attributes, cursor): a shorter
// field after longer ones keeps their tails, fields past what is shown, a
// last line without its record field, output of another kind between the
// heads, and a window too narrow for them to be put off.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/screen.h"
#include "convert/import_echo.h"
#include "support/echo_screen.h"

namespace {

struct Head {
  int attribute;
  std::vector<std::string_view> fields;
};

// What the import wrote for each line before its heads were put off.
void write_head(const Head& h) {
  console::set_attribute(h.attribute);
  if (!h.fields.empty()) {
    console::go_to(1, 1);
    console::print("type : %.10s", std::string(h.fields[0]).c_str());
  }
  if (h.fields.size() > 1) {
    console::go_to(20, 1);
    console::print("record : %.12s", std::string(h.fields[1]).c_str());
  }
}

// Lines of one kind numbered from first on; their texts live as long as
// the test.
std::vector<Head> heads(char kind, int attribute, int first, int count) {
  static std::deque<std::string> texts;
  std::vector<Head> out;
  for (int n = first; n < first + count; ++n) {
    const std::string& type = texts.emplace_back(1, kind);
    const std::string& record = texts.emplace_back(std::to_string(n));
    out.push_back(Head{attribute, {type, record}});
  }
  return out;
}

std::vector<Head> joined(std::initializer_list<std::vector<Head>> parts) {
  std::vector<Head> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

TEST(ImportHeads, LeaveTheScreenAsWritingEveryHeadDoes) {
  // A marker in the list between heads: output of another kind.
  const Head other{-1, {}};
  struct Case {
    const char* what;
    std::vector<Head> heads;
    int right = 96;  // the window's right column
  };
  const Case cases[] = {
      {"accounts, then entries numbered from 1 again", joined({heads('M', 0x02, 1, 1200), heads('G', 0x0F, 1, 30)})},
      {"the company line first", joined({heads('D', 0x3E, 0, 1), heads('M', 0x02, 98, 5), heads('G', 0x0F, 7, 3)})},
      {"fields past what is shown",
       {Head{0x02, {"MMMMMMMMMMMMMMM", "123456789012345678"}}, Head{0x0F, {"G", "5"}}}},
      {"the last line without its record field", joined({heads('G', 0x0F, 990, 20), {Head{0x02, {"M"}}}})},
      {"other output between the heads", joined({heads('G', 0x0F, 1, 120), {other}, heads('G', 0x0F, 5, 3)})},
      {"a window too narrow", joined({heads('M', 0x02, 1, 200), heads('G', 0x0F, 1, 3)}), 35},
  };
  for (const Case& c : cases) {
    const auto run = [&c](const std::function<void()>& write) {
      const std::string screen = test_support::screen_after(1, 5, c.right, 20, 7, 9, write);
      const console::ConsoleInfo info = console::console_info();
      return screen + " cursor " + std::to_string(info.cursor_x) + "," + std::to_string(info.cursor_y) +
             " attribute " + std::to_string(info.attribute);
    };
    const std::string each = run([&c] {
      for (const Head& h : c.heads) {
        if (h.attribute < 0) {
          console::print("*");
          continue;
        }
        write_head(h);
        console::set_attribute(0x02);
      }
    });
    const std::string put_off = run([&c] {
      convert::ImportHeads echo;
      for (const Head& h : c.heads) {
        if (h.attribute < 0) {
          console::print("*");
          continue;
        }
        echo.show(h.attribute, h.fields);
        echo.set_attribute(0x02);
      }
    });
    EXPECT_EQ(put_off, each) << c.what;
  }
}

}  // namespace
