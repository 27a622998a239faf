// The company list of the login screen: one line per company record file
// of the data directory, 18 at a time, scrolled with Up and Down.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "console/directory_listing.h"
#include "menu/menu_test_support.h"
#include "records/text_slot.h"
#include "support/company_fixture.h"
#include "support/record_fields.h"
#include "support/temp_dir.h"

namespace {

using menu_test::prepare_installation;
using menu_test::run_taviro;
using test_support::Snapshot;
using test_support::TempDir;

constexpr int kFirstRow = 6;   // the list window: rows 6 to 23, columns 3 to 94
constexpr int kLastRow = 23;
constexpr int kNoteColumn = 34;
constexpr int kTimeColumn = 61;
constexpr int kMarkColumn = 80;

// Company record files DITTA.001 ... with the company name "Company n" and
// address line 4 "Street n", all last written on 28-07-2022 13:45:30.
void write_companies(const TempDir& dir, int count) {
  for (int n = 1; n <= count; ++n) {
    auto record = test_support::default_company_record();
    test_support::put_slot_text(record.address_lines[1], "Company " + std::to_string(n));
    test_support::put_slot_text(record.address_lines[3], "Street " + std::to_string(n));
    char name[32];
    std::snprintf(name, sizeof name, "DITTA.%03d", n);
    menu_test::write_company_record(dir.file(name), record);
    test_support::set_write_time(dir.file(name), 2022, 7, 28, 13, 45, 30);
  }
}

// The extensions of the listed files, in the order the list takes them.
std::vector<std::string> listed_extensions(const TempDir& dir) {
  std::vector<std::string> extensions;
  for (const auto& entry : console::list_files(dir.path(), "ditta.*")) extensions.push_back(entry.name.substr(6));
  return extensions;
}

// The extension shown at the start of each row of the list window ("" for
// a blank row).
std::vector<std::string> shown_extensions(const Snapshot& s) {
  std::vector<std::string> out;
  for (int y = kFirstRow; y <= kLastRow; ++y) {
    const std::string start = s.text(y, 3, 6);
    out.push_back(start == "    " ? "" : start.substr(0, 3));
  }
  return out;
}

std::vector<std::string> slice(const std::vector<std::string>& all, std::size_t first, std::size_t count) {
  std::vector<std::string> out(all.begin() + static_cast<long>(first), all.begin() + static_cast<long>(first + count));
  out.resize(kLastRow - kFirstRow + 1);
  return out;
}

TEST(CompanyList, TwentyFiveFilesScrollEighteenAtATime) {
  TempDir dir;
  prepare_installation(dir.path());
  write_companies(dir, 24);  // and the template: 25 files
  const auto all = listed_extensions(dir);
  ASSERT_EQ(all.size(), 25u);

  const std::string down7 = "<Down> <Down> <PgDn> <Down> <Down> <Down> <Down> ";
  const std::string up7 = "<Up> <Up> <PgUp> <Up> <Up> <Up> <Up> ";
  const auto result =
      run_taviro(dir.path(), "<Enter> <F1> <Screen> " + down7 + "<Screen> <Down> <Screen> " + up7 + "<Screen> <Esc> <Esc>");
  EXPECT_EQ(result.exit_status, 0);
  const auto shots = menu_test::screens_taken(result);
  ASSERT_EQ(shots.size(), 4u);

  EXPECT_EQ(shown_extensions(shots[0]), slice(all, 0, 18));
  EXPECT_EQ(shown_extensions(shots[1]), slice(all, 7, 18)) << "seven Downs reach the last file";
  EXPECT_EQ(shots[2].rows, shots[1].rows) << "one more Down does nothing";
  EXPECT_EQ(shown_extensions(shots[3]), slice(all, 0, 18)) << "seven Ups bring the first file back";
  for (int y = kFirstRow; y <= kLastRow; ++y) {
    const bool brought_in_by_up = y < kFirstRow + 7;
    EXPECT_EQ(shots[3].text(y, kMarkColumn, kMarkColumn), brought_in_by_up ? "+" : " ") << "row " << y;
  }

  // One line whole: number, company name, fourth address line, last write.
  for (int y = kFirstRow; y <= kLastRow; ++y) {
    if (shots[0].text(y, 3, 5) != "007") continue;
    EXPECT_EQ(shots[0].text(y, 3, 94), "007:Company 7                  Street 7                   28-07-2022 13:45:30" +
                                           std::string(15, ' '));
  }
  EXPECT_NE(shots[0].text(5).find(" Companies in the data directory "), std::string::npos);
}

TEST(CompanyList, ThreeFilesShowThreeLinesAndTheArrowsDoNothing) {
  TempDir dir;
  prepare_installation(dir.path());
  write_companies(dir, 2);
  const auto all = listed_extensions(dir);
  const auto result =
      run_taviro(dir.path(), "<Enter> <F1> <Screen> <Down> <PgDn> <Up> <PgUp> <Screen> <Esc> <Esc>");
  const auto shots = menu_test::screens_taken(result);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shown_extensions(shots[0]), slice(all, 0, 3));
  EXPECT_EQ(shots[1].rows, shots[0].rows);
}

TEST(CompanyList, ANoteLineShowsInItsOwnColourInPlaceOfTheFourthAddressLine) {
  TempDir dir;
  prepare_installation(dir.path());
  write_companies(dir, 2);
  auto record = menu_test::read_company_record(dir.file("DITTA.002"));
  test_support::put_slot_text(record.note_line, "Closed in 2023");
  menu_test::write_company_record(dir.file("DITTA.002"), record);
  const auto result = run_taviro(dir.path(), "<Enter> <F1> <Screen> <Esc> <Esc>", {}, true);
  const auto shots = menu_test::screens_taken(result);
  ASSERT_EQ(shots.size(), 1u);
  const auto& s = shots[0];
  const auto palette = records::kDefaultColours;
  const int list_colour = palette[977 - 960];
  const int note_colour = palette[979 - 960];
  int seen = 0;
  for (int y = kFirstRow; y <= kFirstRow + 2; ++y) {
    const std::string number = s.text(y, 3, 5);
    if (number == "002") {
      EXPECT_EQ(s.text(y, kNoteColumn, kNoteColumn + 13), "Closed in 2023");
      EXPECT_EQ(s.attribute(kNoteColumn, y), note_colour);
    } else if (number == "001") {
      EXPECT_EQ(s.text(y, kNoteColumn, kNoteColumn + 7), "Street 1");
      EXPECT_EQ(s.attribute(kNoteColumn, y), list_colour);
    } else {
      continue;
    }
    ++seen;
    EXPECT_EQ(s.attribute(7, y), list_colour);
    EXPECT_EQ(s.attribute(kTimeColumn, y), list_colour);
  }
  EXPECT_EQ(seen, 2);
}

// A file that is too short for a company record, or one whose version no
// company record of this system has, takes no row when the list is drawn,
// and leaves a blank row when it is scrolled in.
TEST(CompanyList, FilesThatAreNoCompanyRecordsShowNothing) {
  TempDir dir;
  prepare_installation(dir.path());
  write_companies(dir, 19);  // and the template: 20 files
  const auto all = listed_extensions(dir);
  const auto company_file = [&dir, &all](std::size_t e) { return dir.file("DITTA." + all[e]); };
  // Two companies of the first screen, not the template.
  std::vector<std::size_t> broken;
  for (std::size_t e = 0; e < 18 && broken.size() < 2; ++e)
    if (all[e] != "DEF") broken.push_back(e);
  const auto whole = test_support::read_file(company_file(broken[0]));
  test_support::write_file(company_file(broken[0]), "short");
  auto foreign = menu_test::read_company_record(company_file(broken[1]));
  foreign.record_version = 10;
  menu_test::write_company_record(company_file(broken[1]), foreign);

  auto shots = menu_test::screens_taken(run_taviro(dir.path(), "<Enter> <F1> <Screen> <Esc> <Esc>"));
  ASSERT_EQ(shots.size(), 1u);
  std::vector<std::string> shown;
  for (std::size_t e = 0; e < 18; ++e)
    if (e != broken[0] && e != broken[1]) shown.push_back(all[e]);
  EXPECT_EQ(shown_extensions(shots[0]), slice(shown, 0, shown.size()));

  // The first screen whole again; the first file after it is no company.
  test_support::write_file(company_file(broken[0]), whole);
  menu_test::write_company_record(company_file(broken[1]), test_support::default_company_record());
  std::size_t scrolled_in = 18;
  if (all[scrolled_in] == "DEF") ++scrolled_in;
  test_support::write_file(company_file(scrolled_in), "short");
  std::string downs;
  for (std::size_t e = 17; e < scrolled_in; ++e) downs += "<Down> ";
  shots = menu_test::screens_taken(run_taviro(dir.path(), "<Enter> <F1> " + downs + "<Screen> <Esc> <Esc>"));
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].text(kLastRow - 1, 3, 5), all[scrolled_in - 1]);
  EXPECT_EQ(shots[0].text(kLastRow, 3, 94), std::string(92, ' ')) << "the row scrolled in stays blank";
  EXPECT_EQ(shots[0].text(kLastRow, 2, 2), "│");
}

TEST(CompanyList, EnterClosesTheListAndTheLoginScreenStartsAgainWithTheTemplate) {
  TempDir dir;
  prepare_installation(dir.path());
  const auto files = menu_test::write_company(dir.path(), "pw");
  auto record = menu_test::read_company_record(files.company);
  record.record_version = 5;
  menu_test::write_company_record(files.company, record);
  // A wrong password reads the company's record (version 5); Up twice
  // goes back to the company field, where Down opens the list.
  const auto result = run_taviro(dir.path(), menu_test::login_keys("", "001", "anna", "wrong") +
                                                 "<Up> <Up> <Down> <Screen> <Enter> <Screen> <Esc>");
  EXPECT_EQ(result.exit_status, 0);
  const auto shots = menu_test::screens_taken(result);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NE(shots[0].text(5).find(" Companies in the data directory "), std::string::npos);
  const auto& login = shots[1];
  EXPECT_EQ(login.text(25, 1, 12), "Drive letter") << "from the first field";
  EXPECT_NE(login.text(24).find(" Installation: Bookkeeping suite 6"), std::string::npos)
      << "the template is in memory again: " << login.text(24);
  EXPECT_EQ(menu_test::count_events(result.events, "taviro pause 1"), 2) << "the banner shows again";
  EXPECT_EQ(menu_test::read_company_record(dir.file("DITTA.001")).record_version, 5) << "the list only reads";
}

TEST(CompanyList, ATemplateLostWhileTheProgramRanEndsTheProgramAfterTheList) {
  TempDir dir;
  prepare_installation(dir.path());
  menu_test::write_company(dir.path(), "pw");
  // Item 1 starts a program that removes the template.
  test_support::write_file(dir.file("vosk"), "#!/bin/sh\nrm -f DITTA.DEF\n");
  std::filesystem::permissions(dir.file("vosk"), std::filesystem::perms::owner_all);
  const auto result = run_taviro(dir.path(), menu_test::login_keys("", "001", "anna", "pw") +
                                                 "\"1\" <Enter> <F8> <Enter> <F1> <Screen> <Esc> <Esc>");
  EXPECT_EQ(result.exit_status, 255);
  const auto shots = menu_test::screens_taken(result);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].text(kFirstRow, 3, 6), "001:") << "the company is still listed";
  EXPECT_EQ(shots[0].text(kFirstRow + 1, 3, 6), "    ");
  EXPECT_EQ(menu_test::messages_shown(result), "Error file DITTA.DEF lost\n");
}

}  // namespace
