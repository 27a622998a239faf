// The access data editor inside the test process: the present login
// password guards it, every password is typed unseen, empty answers are
// asked again, and what Esc leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "records/text_slot.h"
#include "settings/company_data_editors.h"
#include "settings/settings_harness.h"
#include "ui/globals.h"

namespace {

using settings_test::same_record;
using settings_test::SettingsHarness;
using settings_test::record_not_written_message;
using settings_test::text_line;

// Runs settings::edit_access_data inside the test process with typed key scripts against the
// settings company, whose stored login password is "Secret7", note line "Note" and operations
// password "Oper9x". Each test then compares three things: ui::company_record (the record in
// memory), h.file_record() (the record read back from the company file) and h.original(). It also
// checks the messages and screens the harness collected. The login password must come first and
// must match exactly, and the record is written only when the last field, the operations password,
// is taken.
constexpr int kAccessItem = 6;


// No screen shown while the keys were read, nor the last one, holds the text.
void expect_never_shown(const SettingsHarness& h, const std::string& text) {
  // Both the screens gathered at pauses and every row of the final 25-line screen are searched, so
  // a password echoed at any moment fails the test.
  for (const auto& screen : h.screens()) ASSERT_EQ(screen.find(text), std::string::npos) << text << " shown";
  for (int y = 1; y <= 25; ++y) ASSERT_EQ(SettingsHarness::row_text(y).find(text), std::string::npos) << text;
}

// Trace: "Secret7" unlocks, "NewPass1" becomes the login password, Ctrl-X clears the access text
// before "Back door", and Enter keeps the shown note. "Op2x" on the operations field then writes
// the whole record.
TEST(AccessData, ThePresentPasswordOpensEveryFieldAndTheLastOneWrites) {
  SettingsHarness h(
      "\"Secret7\" <Enter> \"NewPass1\" <Enter> <Ctrl-X> \"Back door\" <Enter> <Enter>"
      " \"Op2x\" <Enter>",
      settings_test::settings_company());
  ASSERT_TRUE(h.run([] { return settings::edit_access_data(kAccessItem); }));
  const auto file = h.file_record();
  EXPECT_EQ(records::slot_text(file.login_password), "NewPass1");
  EXPECT_EQ(records::slot_text(file.access_text), "Back door");
  EXPECT_EQ(records::slot_text(file.note_line), "Note") << "Enter takes the text shown";
  EXPECT_EQ(records::slot_text(file.operations_password), "Op2x");
  EXPECT_TRUE(same_record(file, ui::company_record));
  EXPECT_TRUE(h.messages().empty());
  // "Oper9x" is also checked: the operations field never shows the stored password.
  for (const char* secret : {"Secret7", "NewPass1", "Op2x", "Oper9x"}) expect_never_shown(h, secret);
  // The fields are blanked once taken; the prompt is cleared at the end.
  for (int row = 14; row <= 17; ++row) EXPECT_EQ(SettingsHarness::row_text(row, 25, 55), std::string(31, ' ')) << row;
  EXPECT_EQ(SettingsHarness::row_text(25, 1, 40), std::string(40, ' '));
}

// The script ends in the middle of the first field, so run reports false; the four typed letters
// fill columns 25 to 28 with stars.
TEST(AccessData, PasswordsAreTypedAsStars) {
  SettingsHarness h("\"Secr\"", settings_test::settings_company());
  EXPECT_FALSE(h.run([] { return settings::edit_access_data(kAccessItem); }));
  EXPECT_EQ(SettingsHarness::row_text(14, 25, 29), "****/");
  EXPECT_EQ(SettingsHarness::row_text(25, 1, static_cast<int>(text_line(73).size())), text_line(73));
}

TEST(AccessData, AnotherPasswordEndsTheEditorSilently) {
  // One letter in another case, a longer text, an empty one.
  for (const std::string typed : {"secret7", "Secret77", "Secret", ""}) {
    SettingsHarness h("\"" + typed + "\" <Enter> \"Taken\" <Enter>", settings_test::settings_company());
    EXPECT_TRUE(h.run([] { return settings::edit_access_data(kAccessItem); })) << typed;
    EXPECT_TRUE(h.messages().empty()) << typed;
    EXPECT_TRUE(same_record(ui::company_record, h.original())) << typed;
    EXPECT_TRUE(same_record(h.file_record(), h.original())) << typed;
  }
}

TEST(AccessData, EscOrBackingOutOfTheFirstFieldLeaves) {
  // Esc on the first field, Up after typing in it, and Left on it each leave without taking the
  // password.
  for (const char* keys : {"<Esc>", "\"Secret7\" <Up>", "<Left>"}) {
    SettingsHarness h(keys, settings_test::settings_company());
    EXPECT_TRUE(h.run([] { return settings::edit_access_data(kAccessItem); })) << keys;
    EXPECT_TRUE(same_record(ui::company_record, h.original())) << keys;
  }
}

TEST(AccessData, EmptyAnswersAreAskedAgain) {
  // Trace: Enter on the empty new password is asked again before "P". Ctrl-X then Enter is asked
  // again on the access text, and again on the note, before "T" and "N". Enter on the empty
  // operations field is asked again before "O".
  SettingsHarness h(
      "\"Secret7\" <Enter> <Enter> \"P\" <Enter> <Ctrl-X> <Enter> <Ctrl-X> \"T\" <Enter> <Ctrl-X> <Enter>"
      " <Ctrl-X> \"N\" <Enter> <Enter> \"O\" <Enter>",
      settings_test::settings_company());
  ASSERT_TRUE(h.run([] { return settings::edit_access_data(kAccessItem); }));
  const auto file = h.file_record();
  EXPECT_EQ(records::slot_text(file.login_password), "P");
  EXPECT_EQ(records::slot_text(file.access_text), "T");
  EXPECT_EQ(records::slot_text(file.note_line), "N");
  EXPECT_EQ(records::slot_text(file.operations_password), "O");
}

// Esc after the login password keeps "Changed" in memory only. The extra options editor's Enter
// then writes the whole record, carrying it into the file.
TEST(AccessData, ANewPasswordLeftWithEscLaterStaysInMemoryUntilTheNextWrite) {
  SettingsHarness h(
      "\"Secret7\" <Enter> \"Changed\" <Enter> <Esc>"
      " <Enter>",  // then the letter options, stored with Enter
      settings_test::settings_company());
  ASSERT_TRUE(h.run([] { return settings::edit_access_data(kAccessItem); }));
  EXPECT_EQ(records::slot_text(ui::company_record.login_password), "Changed");
  EXPECT_EQ(records::slot_text(h.file_record().login_password), "Secret7");
  ASSERT_TRUE(h.run(settings::edit_extra_options));
  EXPECT_EQ(records::slot_text(h.file_record().login_password), "Changed");
}

// Trace: Enter keeps the access text and the note, and Enter on the empty operations field is
// asked again until "Z". With writes failing, memory holds "Z", the file keeps "Oper9x" and one
// message is shown.
TEST(AccessData, TheOperationsPasswordFieldStartsEmptyAndAFailedWriteIsReported) {
  // Enter on the empty operations field does not bring the stored password
  // back: it is asked again.
  SettingsHarness h("\"Secret7\" <Enter> \"P\" <Enter> <Enter> <Enter> <Enter> \"Z\" <Enter>",
                    settings_test::settings_company());
  h.make_writes_fail();
  ASSERT_TRUE(h.run([] { return settings::edit_access_data(kAccessItem); }));
  EXPECT_EQ(records::slot_text(ui::company_record.operations_password), "Z");
  ASSERT_EQ(h.messages().size(), 1u);
  EXPECT_EQ(h.messages()[0], record_not_written_message());
  EXPECT_EQ(records::slot_text(h.file_record().operations_password), "Oper9x");
}

}  // namespace
