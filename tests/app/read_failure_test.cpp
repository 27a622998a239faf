// The message of a run stopped by a failed read stands alone on the bottom
// row: the prompt the run had shown there asks for nothing any more.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "app/program_profile.h"
#include "app/failed_call.h"
#include "console/io_result.h"
#include "program_profiles.h"
#include "ui/messages.h"
#include "ui_test_support.h"

namespace {

class ReadFailureMessage : public ui_test::UiTest {};

TEST_F(ReadFailureMessage, ThePromptOfTheStoppedRunGoesBeforeTheMessage) {
  constexpr int kPromptLine = 102;
  for (const char* program : {"vosk", "tresk", "lumbra", "plomet", "convert"}) {
    app::use_program_profile(*program_profiles::profile_named(program));
    const int line = app::profile_lines().read_failed;
    ASSERT_GE(line, 0);
    set_message(line, "Read failed, run stopped:");
    set_message(kPromptLine, "Open items: 1 debit, 2 credit");
    std::string row_at_bell;
    ui_test::start_console("", {.on_bell = [&] { row_at_bell = ui_test::row_text(25); }});
    ui::status_line(kPromptLine);
    app::show_failed_call(app::FailureKind::read, console::IoResult::failure(console::IoCall::read, "/data/VOSKNA.001", EIO));
    ASSERT_EQ(row_at_bell.size(), 96u);
    EXPECT_EQ(row_at_bell.substr(0, 40), std::string(40, ' ')) << program;
    EXPECT_EQ(row_at_bell.substr(40, 36), "Read failed, run stopped: VOSKNA.001") << program;
  }
}

}  // namespace
