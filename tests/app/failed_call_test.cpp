// A failed file call said on the bottom row: the reason chosen from the
// error, the reason lines every program ships, and the message kept whole
// on the row.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/failed_call.h"
#include "app/program_profile.h"
#include "app/shared_lines.h"
#include "console/io_result.h"
#include "program_profiles.h"
#include "support/shipped_texts.h"
#include "ui/messages.h"
#include "ui_test_support.h"

namespace {

using app::FailureReason;
using console::IoCall;
using console::IoResult;

TEST(FailureReasons, EachErrorIsToldAsTheReasonAUserActsOn) {
  const struct {
    IoResult failure;
    FailureReason reason;
  } cases[] = {
      {IoResult::failure(IoCall::write, "MASDAT.001", ENOSPC), FailureReason::disk_full},
      {IoResult::failure(IoCall::close, "lpt1", EDQUOT), FailureReason::disk_full},
      {IoResult::failure(IoCall::open, "MASDAT.001", EACCES), FailureReason::no_permission},
      {IoResult::failure(IoCall::rename, "MASDAT.001", EPERM), FailureReason::no_permission},
      {IoResult::failure(IoCall::write, "MASDAT.001", EROFS), FailureReason::no_permission},
      {IoResult::failure(IoCall::open, "TASSE.001", ENOENT), FailureReason::file_missing},
      {IoResult::failure(IoCall::open, "nofolder/lpt1", ENOTDIR), FailureReason::file_missing},
      {IoResult::failure(IoCall::read, "VOSKNA.001", EIO), FailureReason::read_write_error},
      {IoResult::past_end_of("VOSKNA.001"), FailureReason::read_write_error},
      {IoResult::failure(IoCall::open, "VOSKNA.001", EMFILE), FailureReason::other},
  };
  for (const auto& c : cases) EXPECT_EQ(app::failure_reason(c.failure), c.reason) << c.failure.describe();
}

// Every program ships the five reasons at the line its profile names, in
// the order of FailureReason.
TEST(FailureReasons, EveryProgramShipsTheReasonLines) {
  const std::vector<std::string> reasons = {"disk full", "no permission", "file missing", "read/write error",
                                            "other failure"};
  const struct {
    const char* program;
    const char* text_file;
  } programs[] = {
      {"taviro", "TAVIRO.ENG"}, {"vosk", "VOSK.ENG"},         {"voridi", "VORIDI.ENG"},
      {"dazezid", "DAZEZID.ENG"}, {"quorvent", "QUORVENT.ENG"}, {"conti", "ZIZEZ.ENG"},
      {"tresk", "TRESK.ENG"},   {"lumbra", "LUMBRA.ENG"},     {"darvik", "DARVIK.ENG"},
      {"fespo", "FESPO.ENG"},   {"plomet", "PLOMET.ENG"},     {"convert", "CONVERT.ENG"},
  };
  ASSERT_EQ(program_profiles::every_profile().size(), std::size(programs));
  for (const auto& p : programs) {
    const int first = program_profiles::profile_named(p.program)->lines.shared_line(app::first_failure_reason);
    ASSERT_GE(first, 0) << p.text_file;
    for (std::size_t i = 0; i < reasons.size(); ++i)
      EXPECT_EQ(test_support::shipped_text_line(p.text_file, first + static_cast<int>(i)), reasons[i]) << p.text_file;
  }
}

class FailedCallMessage : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    app::use_program_profile(*program_profiles::profile_named("vosk"));
    const int first = app::profile_lines().shared_line(app::first_failure_reason);
    set_message(first, "disk full");
    set_message(first + 3, "read/write error");
  }
};

TEST_F(FailedCallMessage, NamesThePlaceTheFileAndTheReason) {
  set_message(210, "Posting failed: file error");
  EXPECT_EQ(app::failed_call_text(210, IoResult::failure(IoCall::write, "/data/MASDAT.001", ENOSPC)),
            "Posting failed: file error MASDAT.001: disk full");
  // A step that names no file stopped the work: the place's line alone.
  EXPECT_EQ(app::failed_call_text(210, IoResult{}), "Posting failed: file error");
}

// A message longer than the row's message half starts further left so
// that it is read whole, and no end of it stays on the row after it.
TEST_F(FailedCallMessage, ALongMessageIsShownWholeAndLeavesNothingBehind) {
  set_message(216, "Account not shown, read failed:");
  std::string at_bell;
  ui_test::start_console("", {.on_bell = [&] { at_bell = ui_test::row_text(25); }});
  app::show_failed_call(216, IoResult::failure(IoCall::read, "/data/MASDAT.001", EIO));
  const std::string text = "Account not shown, read failed: MASDAT.001: read/write error";
  ASSERT_EQ(at_bell.size(), 96u);
  EXPECT_EQ(at_bell.substr(96 - text.size()), text);
  EXPECT_EQ(ui_test::row_text(25).substr(96 - text.size()), std::string(text.size(), ' '));
}

}  // namespace
