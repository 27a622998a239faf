// Every editor that writes the company record says so when the write
// fails: the message line shows, the program goes on with the record in
// memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "settings/colours.h"
#include "settings/company_data_editors.h"
#include "settings/printer_settings.h"
#include "settings/register_editors.h"
#include "settings/settings_harness.h"

namespace {

using settings_test::keys_times;
using settings_test::SettingsHarness;
using settings_test::record_not_written_message;

// Each editor runs under its own key script in a harness whose writes fail; it must finish and
// leave exactly one message, the record-not-written text.
TEST(WriteFailure, EachEditorShowsItsMessage) {
  // Two Enter presses, used alone or repeated through keys_times to build several of the scripts
  // below.
  const std::string keep = "<Enter> <Enter>";
  struct Case {
    const char* name;
    std::function<void()> editor;
    // The empty script for the defaults case means that editor is run without any keys.
    std::string keys;
  };
  const Case cases[] = {
      {"entry options", settings::edit_general_options, "<Enter>"},
      {"letter options", settings::edit_extra_options, "<Enter>"},
      {"language", [] { settings::edit_language(4); }, keep},
      {"open-item classes", [] { settings::edit_digit_settings(8); }, keys_times(keep, 8)},
      {"printer devices", settings::edit_printer_devices, "<Enter> <Enter>"},
      {"printer codes", [] { settings::edit_printer_codes(); }, "<Enter> " + keys_times("<Enter>", 20)},
      {"profile row", [] { settings::edit_printer_profiles(); }, "<End>"},
      {"profile bytes", [] { settings::edit_second_printer_table(); }, "<Enter> " + keys_times(keep, 8)},
      {"VAT registers", settings::edit_print_options, "<Enter> " + keep + " " + keys_times(keep, 8)},
      {"class map row", [] { settings::edit_class_map(5); }, "<End>"},
      {"class map", [] { settings::edit_class_map(5); }, "<Enter> " + keys_times(keep, 10)},
      {"currencies", [] { settings::edit_currencies(7); }, keys_times("<Enter>", 24)},
      {"defaults", settings::init_colours, ""},
      {"colour", [] { settings::edit_colour_group(2); }, "<Enter> <Enter>"},
  };
  for (const Case& c : cases) {
    // A fresh harness per case, so no message or failing write carries over into the next case.
    SettingsHarness h(c.keys);
    // Set before run, so the editor's write of the record is the one that fails.
    h.make_writes_fail();
    // ASSERT stops at the first broken case; the streamed name tells which editor it was.
    ASSERT_TRUE(h.run(c.editor)) << c.name;
    ASSERT_EQ(h.messages().size(), 1u) << c.name;
    EXPECT_EQ(h.messages()[0], record_not_written_message()) << c.name;
  }
}

}  // namespace
