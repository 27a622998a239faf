// The login fields and the password attempts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/company_change.h"
#include "console/guarded_change.h"
#include "console/record_file.h"
#include "menu/menu_test_support.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/file_bytes.h"
#include "support/program_in_help.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"

namespace {

using menu_test::login_keys;
using menu_test::prepare_installation;
using menu_test::run_taviro;
using menu_test::typed;
using test_support::parse_snapshots;
using test_support::TempDir;

// Company 001 with the login password given.
test_support::CompanyFiles write_company(const TempDir& dir, const std::string& password,
                                         const std::string& number = "001") {
  test_support::CompanyFixture company;
  company.company_number = number;
  test_support::put_slot_text(company.company.login_password, password);
  return company.write(dir.path());
}

std::string status_prompt(const test_support::Snapshot& shot) {
  std::string text = shot.text(25, 1, 40);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(Login, EscInAnyFieldEndsTheProgram) {
  TempDir dir;
  prepare_installation(dir.path());
  write_company(dir, "pw");
  for (const std::string keys : {"<Esc>", "<Enter> <Esc>", "<Enter> \"001\" <Enter> <Esc>",
                                 "<Enter> \"001\" <Enter> \"anna\" <Enter> <Esc>"}) {
    const auto result = run_taviro(dir.path(), keys);
    EXPECT_EQ(result.exit_status, 0) << keys;
    EXPECT_EQ(result.events.find("bell"), std::string::npos) << keys;
  }
}

TEST(Login, FieldsAskAgainOrGoBack) {
  TempDir dir;
  prepare_installation(dir.path());
  write_company(dir, "pw", "000");
  // A digit is no drive; Up goes back from the company to the drive, from
  // the user name to the company and from the password to the user name;
  // an empty user name is asked again; an empty company number is 000.
  const std::string keys = "\"1\" <Enter> <Screen> <Enter> <Screen> <Up> <Screen> <Enter> <Enter> <Screen> "
                           "<Up> <Screen> <Enter> <Enter> <Screen> \"anna\" <Enter> <Screen> <Up> <Screen> "
                           "\"anna\" <Enter> " + typed("pw") + "<Enter> \"0\" <Enter>";
  const auto result = run_taviro(dir.path(), keys);
  EXPECT_EQ(result.exit_status, 0);
  std::vector<std::string> prompts;
  for (const auto& s : parse_snapshots(result.screens))
    if (s.reason == "screen") prompts.push_back(status_prompt(s));
  const std::vector<std::string> expected = {"Drive letter",      "Company number", "Drive letter",
                                             "User name",         "Company number", "User name",
                                             "Password",          "User name"};
  EXPECT_EQ(prompts, expected);
  EXPECT_TRUE(std::filesystem::exists(dir.file("TASSE.000"))) << "logged in to company 000";
}

TEST(Login, ThreeWrongPasswordsEndTheProgramAndChangeNothing) {
  TempDir dir;
  prepare_installation(dir.path());
  // An old company: a right password would raise it to version 5.
  const auto files = write_company(dir, "right");
  auto record = menu_test::read_company_record(files.company);
  record.record_version = 4;
  menu_test::write_company_record(files.company, record);
  const auto company = test_support::read_file_bytes(files.company);
  const auto accounts = test_support::read_file_bytes(files.accounts);
  const auto journal = test_support::read_file_bytes(files.journal);
  std::filesystem::remove(files.vat_table);

  const auto result = run_taviro(dir.path(), login_keys("", "001", "anna", "wrong") + typed("Right") +
                                                 "<Enter> " + typed("righ") + "<Enter> " + typed("right") +
                                                 "<Enter>");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(menu_test::messages_shown(result),
            "Access not authorised !\nAccess not authorised !\nAccess not authorised !\n");
  // The third refusal's message, then four bells; the fourth password
  // is never asked for.
  const std::string tail = "taviro bell\ntaviro pause 3\ntaviro bell\ntaviro bell\ntaviro bell\ntaviro bell\n";
  ASSERT_GE(result.events.size(), tail.size());
  EXPECT_EQ(result.events.substr(result.events.size() - tail.size()), tail);
  EXPECT_EQ(menu_test::count_events(result.events, "taviro bell"), 7);
  EXPECT_EQ(test_support::read_file_bytes(files.company), company);
  EXPECT_EQ(test_support::read_file_bytes(files.accounts), accounts);
  EXPECT_EQ(test_support::read_file_bytes(files.journal), journal);
  EXPECT_FALSE(std::filesystem::exists(files.vat_table));
}

TEST(Login, GoingBackToTheUserNameStartsTheAttemptsAfresh) {
  TempDir dir;
  prepare_installation(dir.path());
  write_company(dir, "right");
  const std::string wrong = typed("x") + "<Enter> ";
  const auto result = run_taviro(dir.path(), login_keys("", "001", "anna", "x") + wrong + "<Up> <Enter> " +
                                                 wrong + wrong + typed("right") + "<Enter> \"0\" <Enter>");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_TRUE(std::filesystem::exists(dir.file("TASSE.001"))) << "the fifth password opened the company";
}

TEST(Login, ThePasswordIsComparedExactly) {
  struct Case {
    std::string stored, typed;
    bool opens;
  };
  for (const Case& c : {Case{"Secret", "Secret", true}, Case{"Secret", "secret", false},
                        Case{"Secret", "Secre", false}, Case{"Secret", "Secrets", false},
                        Case{"", "", true}, Case{"", "x", false}}) {
    TempDir dir;
    prepare_installation(dir.path());
    const auto files = write_company(dir, c.stored);
    std::filesystem::remove(files.vat_table);
    run_taviro(dir.path(), login_keys("", "001", "anna", c.typed) + "<Esc>");
    EXPECT_EQ(std::filesystem::exists(files.vat_table), c.opens) << c.stored << " / " << c.typed;
  }
}

// The login password set in the settings program can always be typed at
// the login: both fields take the 31 characters the record holds. A
// password of 31 characters set through the menu's item 3 opens the
// company at the next login; one stored without its end (32 characters,
// a damaged record) is none that can be typed, and the login refuses it.
TEST(Login, APasswordSetInTheSettingsCanBeTypedAtTheLogin) {
  TempDir dir;
  prepare_installation(dir.path());
  write_company(dir, "pw");
  std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/data/DAZEZID.ENG", dir.file("DAZEZID.ENG"));
  std::filesystem::create_symlink(test_support::built_program("dazezid"), dir.file("dazezid"));
  const std::string longest(31, 'k');
  // Item 3, its access data (item 6): the present password, the new one,
  // the access text, the note line and the operations password; then 0
  // back to the menu, F8 to the login, and the new password.
  const std::string settings = "\"3\" <Enter> \"6\" " + typed("pw") + "<Enter> " + typed(longest) + "<Enter> " +
                               typed("Text") + "<Enter> " + typed("Note") + "<Enter> " + typed("ops") + "<Enter> \"0\" ";
  const auto result = run_taviro(dir.path(), login_keys("", "001", "anna", "pw") + settings + "<F8> " +
                                                 login_keys("", "001", "anna", longest) + "<Screen> \"0\" <Enter>");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(records::slot_text(menu_test::read_company_record(dir.file("DITTA.001")).login_password), longest);
  EXPECT_EQ(menu_test::messages_shown(result), "") << "no refusal";
  const auto shots = menu_test::screens_taken(result);
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(shots.back().text(19, 40, 62), "31 - Backup to diskette") << "the menu after the second login";

  // A stored password that fills its slot without an end.
  auto record = menu_test::read_company_record(dir.file("DITTA.001"));
  std::memset(record.login_password, 'k', sizeof record.login_password);
  menu_test::write_company_record(dir.file("DITTA.001"), record);
  for (const std::string& password : {longest, longest + "k"}) {
    const auto refused = run_taviro(dir.path(), login_keys("", "001", "anna", password) + "<Esc>");
    EXPECT_EQ(menu_test::messages_shown(refused), "Access not authorised !\n") << password.size();
  }
}

TEST(Login, ThePasswordNeverShowsOnTheScreen) {
  TempDir dir;
  prepare_installation(dir.path());
  write_company(dir, "Zq7Kw");
  const auto result = run_taviro(dir.path(), "<Enter> \"001\" <Enter> \"anna\" <Enter> \"Zq7\" <Screen> "
                                             "\"Kw\" <Screen> <Enter> <Screen> \"0\" <Enter>");
  const auto shots = parse_snapshots(result.screens);
  ASSERT_GE(shots.size(), 3u);
  EXPECT_EQ(shots[1].text(17, 32, 36), "***//") << "typed characters show as '*'";
  for (const auto& shot : shots)
    for (const auto& row : shot.rows) {
      EXPECT_EQ(row.find("Zq"), std::string::npos) << row;
      EXPECT_EQ(row.find("Kw"), std::string::npos) << row;
    }
}

TEST(Login, AnUnreadableCompanyRecordIsLeftAsItIs) {
  TempDir dir;
  prepare_installation(dir.path());
  const auto files = write_company(dir, "pw");
  test_support::write_file(files.company, std::string(100, 'd'));
  const auto result = run_taviro(dir.path(), login_keys("", "001", "anna", "pw") + "<Screen> <Esc>");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(menu_test::messages_shown(result), "Company file cannot be read DITTA.001: read/write error\n");
  EXPECT_EQ(test_support::read_file(files.company), std::string(100, 'd'));
  EXPECT_EQ(status_prompt(parse_snapshots(result.screens).back()), "Drive letter") << "the login again";
}

TEST(Login, ACompanyInAnotherLanguageNeedsItsMenuTexts) {
  TempDir dir;
  prepare_installation(dir.path());
  test_support::CompanyFixture company;
  test_support::put_slot_text(company.company.language_code, "ITA");
  company.write(dir.path());
  const auto result = run_taviro(dir.path(), login_keys("", "001", "anna", "") + "\"0\" <Enter>");
  EXPECT_EQ(result.exit_status, 255);
  EXPECT_EQ(menu_test::messages_shown(result), "CAN'T OPEN FILE : TAVIRO.ITA\n");
}

// A change of the company's files that did not finish (its change file
// left by a program that was stopped) is put back before the login reads
// the company record, and one line says so.
TEST(Login, AChangeThatDidNotFinishIsPutBackBeforeTheCompanyIsRead) {
  TempDir dir;
  prepare_installation(dir.path());
  const auto files = write_company(dir, "pw");
  const std::string record_before = test_support::read_file(files.company);
  {
    console::RecordFile company;
    ASSERT_TRUE(company.open(files.company, "rb+"));
    console::GuardedChange change;
    change.guard(company);
    ASSERT_TRUE(change.begin(dir.file("CHANGE.001"), static_cast<int>(app::ChangeKind::import)));
    const std::string over(64, 'x');
    ASSERT_TRUE(company.write_at(0, over.data(), over.size()));
    std::filesystem::copy_file(dir.file("CHANGE.001"), dir.file("kept.001"));
    const std::string written = test_support::read_file(files.company);
    ASSERT_TRUE(change.undo());
    test_support::write_file(files.company, written);
    std::filesystem::rename(dir.file("kept.001"), dir.file("CHANGE.001"));
  }
  const auto result = run_taviro(dir.path(), login_keys("", "001", "anna", "pw") + "\"0\" <Enter>");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(menu_test::messages_shown(result), "Not finished, put back: import\n");
  // The bytes the change wrote over are back (the login itself may raise
  // the record's version and colours after it).
  EXPECT_EQ(test_support::read_file(files.company).substr(0, 64), record_before.substr(0, 64));
  EXPECT_FALSE(std::filesystem::exists(dir.file("CHANGE.001")));
}

// The company the menu program is logged in to is held: a second menu
// program is refused at the login of that company with the line naming it,
// and nothing of the company is read or written; it logs in to another
// company of the directory as ever. The first is kept logged in by its help
// viewer (support/program_in_help.h) while the second runs.
TEST(Login, ACompanyOpenInAnotherMenuProgramRefusesTheLogin) {
  TempDir dir;
  prepare_installation(dir.path());
  const auto files = write_company(dir, "pw");
  write_company(dir, "pw", "002");
  test_support::ProgramRun first;
  first.program = "taviro";
  first.directory = dir.path();
  first.keys = login_keys("", "001", "anna", "pw") + "<Ctrl-End> \"0\" <Enter>";
  first.timeout_seconds = 120;
  test_support::ProgramInHelp holder(first);
  const std::string record = test_support::read_file(files.company);

  const auto second =
      run_taviro(dir.path(), login_keys("", "001", "bob", "pw") + login_keys("", "002", "bob", "pw") + "\"0\" <Enter>");
  EXPECT_EQ(second.exit_status, 0);
  EXPECT_EQ(menu_test::messages_shown(second), "Company in another program: 001\n");
  EXPECT_EQ(test_support::read_file(files.company), record);
  std::string bobs_companies;
  for (std::istringstream log(test_support::read_file(dir.file("CRON.TAB"))); !log.eof();) {
    std::string line;
    std::getline(log, line);
    if (line.find(";bob") != std::string::npos) bobs_companies += line.substr(0, 1) + line.substr(line.find(";C:;") + 4, 3) + " ";
  }
  EXPECT_EQ(bobs_companies, "B002 Q002 ") << "bob worked on company 002 only";
  EXPECT_EQ(holder.finish().exit_status, 0);
}

// A directory where the lock file by which companies are held cannot be
// made (here read-only) refuses the login with the line naming that file
// and the reason: no company is worked on without its hold.
TEST(Login, ACompanyThatCannotBeHeldRefusesTheLogin) {
  TempDir dir;
  prepare_installation(dir.path());
  const auto files = write_company(dir, "pw");
  const std::string record = test_support::read_file(files.company);
  const auto run = menu_test::run_taviro_read_only(dir.path(), login_keys("", "001", "anna", "pw") + "<Esc>", false);
  if (!run) GTEST_SKIP() << "setpriv is needed to drop the superuser's right";
  EXPECT_EQ(run->exit_status, 0);
  EXPECT_TRUE(test_support::shows_message(*run, "Company lock failed: COMPANY.LCK: no permission")) << menu_test::messages_shown(*run);
  EXPECT_EQ(test_support::read_file(files.company), record);
  EXPECT_FALSE(std::filesystem::exists(dir.file("COMPANY.LCK")));
}

}  // namespace
