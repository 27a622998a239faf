/*
 * Table-driven tests of ui::date_field, which reads a day, then a month, then a year at column 20
 * of row 8 and stores the result as a PackedDate. Each DateCase sets a start date and a key script
 * for SnapshotConsole, then checks the key that ended the field, the stored date, the final row
 * and the row at each <Screen> marker. Every edit case runs in both edit modes. The display modes
 * only print the date, in the current attribute, and leave it unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/screen.h"
#include "records/packed_date.h"
#include "ui/date_field.h"
#include "ui/globals.h"
#include "ui_test_support.h"

namespace {

using records::pack_date;
using records::PackedDate;
using ui_test::row_text;
using ui_test::SnapshotConsole;

constexpr int kX = 20, kY = 8;

// One edit scenario. The script quotes typed text and names keys in angle brackets; <Screen>
// records a snapshot of the console.
struct DateCase {
  const char* name;
  PackedDate start;
  std::string script;
  // Enter ends with 13, Tab with 9 and Esc with 27. Other keys end with a zero low byte, as 0x4800
  // for Up and 0x3C00 for F2 show.
  int key;
  PackedDate date;     // the stored date afterwards
  std::string row;     // columns x to x + 7 afterwards; empty: not looked at
  // Places not yet entered read as '/', as in "2902////" while the year is asked again.
  std::vector<std::string> shots = {};  // columns x to x + 7 at each <Screen>
};

const PackedDate k5March2022 = pack_date(5, 3, 2022);

// The cases trace these rules. An impossible whole date (29-02-2023, 31-04) asks for the year
// again with the day and month kept, and Up goes back one part. An empty day clears the date to 0.
// An empty year keeps the whole old date, even though a day and month were typed. Enter on an
// empty month or year recalls the old part. Esc keeps the old date at every stage. A year must
// have four digits and lie from 1900 to 2775.
const DateCase kCases[] = {
    {"29-02-2024 is taken", 0, "\"29\" <Enter> \"02\" <Enter> \"2024\" <Enter>", 13,
     pack_date(29, 2, 2024), "29022024"},
    {"29-02-2023 asks for the year again", 0,
     "\"29\" <Enter> \"2\" <Enter> \"2023\" <Enter> <Screen> \"2024\" <Enter>", 13,
     pack_date(29, 2, 2024), "29022024", {"2902////"}},
    {"29-02-1900 asks again, 2000 is a leap year", 0,
     "\"29\" <Enter> \"2\" <Enter> \"1900\" <Enter> \"2000\" <Enter>", 13, pack_date(29, 2, 2000),
     "29022000"},
    {"31-04 asks for the year again; Up goes back to the month", k5March2022,
     "\"31\" <Enter> \"4\" <Enter> \"2022\" <Enter> <Screen> <Up> \"5\" <Enter> \"2022\" <Tab>", 9,
     pack_date(31, 5, 2022), "31052022", {"3104////"}},
    {"an empty day clears the date", k5March2022, "<Enter>", 0, 0, "  "},
    {"an empty year keeps the whole date", k5March2022, "\"7\" <Enter> \"8\" <Enter> <Tab>", 9,
     k5March2022, "0708    "},
    {"Enter recalls the old month and year", k5March2022,
     "\"7\" <Enter> <Enter> <Enter> <Enter> <Enter>", 13, pack_date(7, 3, 2022), "07032022"},
    {"Right on the empty day takes the old day", k5March2022,
     "<Right> <Enter> <Enter> <Enter> <Enter>", 13, k5March2022, "05032022"},
    {"Up in the day ends the field", k5March2022, "<Up>", 0x4800, k5March2022, ""},
    {"Left in the day ends the field", k5March2022, "<Left>", 0x4B00, k5March2022, ""},
    {"Down in the day ends the field", k5March2022, "\"9\" <Down>", 0x5000, k5March2022, ""},
    {"Esc in the day", k5March2022, "<Esc>", 27, k5March2022, ""},
    {"Esc in the month leaves the date", k5March2022, "\"9\" <Enter> \"4\" <Esc>", 27,
     k5March2022, ""},
    {"Esc in the year leaves the date", k5March2022, "\"9\" <Enter> \"4\" <Enter> \"2030\" <Esc>",
     27, k5March2022, ""},
    {"Up from the month to the day, from the year to the month", k5March2022,
     "\"7\" <Enter> <Up> <Screen> \"9\" <Enter> \"10\" <Enter> <Left> <Screen> \"11\" <Enter> "
     "\"2023\" <Enter>",
     13, pack_date(9, 11, 2023), "09112023", {"//", "09//"}},
    {"a day of 0 or above 31 is asked again", 0,
     "\"32\" <Enter> \"0\" <Enter> \"15\" <Enter> \"6\" <Enter> \"2022\" <F2>", 0x3C00,
     pack_date(15, 6, 2022), "15062022"},
    {"a month of 0 or above 12 is asked again", 0,
     "\"15\" <Enter> \"13\" <Enter> \"0\" <Enter> \"12\" <Enter> \"2022\" <Enter>", 13,
     pack_date(15, 12, 2022), "15122022"},
    {"years outside 1900 to 2775 and short years are asked again", 0,
     "\"1\" <Enter> \"1\" <Enter> \"999\" <Enter> \"1899\" <Enter> \"2776\" <Enter> \"2775\" "
     "<Enter>",
     13, pack_date(1, 1, 2775), "01012775"},
    {"1900 is the first year taken", 0, "\"1\" <Enter> \"1\" <Enter> \"1900\" <Enter>", 13,
     pack_date(1, 1, 1900), "01011900"},
    {"a kept month outside 1 to 12 is asked again", pack_date(5, 13, 2022),
     "\"5\" <Enter> <Tab> <Screen> \"12\" <Enter> \"2022\" <Enter>", 13, pack_date(5, 12, 2022),
     "05122022", {"05//"}},
};

class DateField : public ui_test::UiTest {};

TEST_F(DateField, EditCases) {
  // Both edit modes must give the same key, date and screen for every script.
  for (ui::DateMode mode : {ui::DateMode::edit, ui::DateMode::edit_in_form}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + " (mode " + std::to_string(static_cast<int>(mode)) + ")");
      // If the field asks for more keys than the script holds, ScriptUsedUp is thrown. That fails
      // the one case and moves on to the next.
      SnapshotConsole screen(c.script);
      PackedDate date = c.start;
      int key = -1;
      try {
        key = ui::date_field(mode, &date, kX, kY);
      } catch (const ui_test::ScriptUsedUp&) {
        ADD_FAILURE() << "the date field did not end";
        continue;
      }
      EXPECT_EQ(key, c.key);
      EXPECT_EQ(date, c.date);
      // An empty expected row marks cases that end before the field is redrawn.
      if (!c.row.empty()) {
        EXPECT_EQ(row_text(kY, kX, kX + static_cast<int>(c.row.size()) - 1), c.row);
      }
      const auto shots = screen.snapshots();
      // The number of snapshots must match the number of <Screen> markers in the script, or the
      // per-shot rows below are not compared.
      ASSERT_EQ(shots.size(), c.shots.size());
      for (std::size_t i = 0; i < shots.size(); ++i)
        EXPECT_EQ(shots[i].row(kY, kX, kX + static_cast<int>(c.shots[i].size()) - 1), c.shots[i])
            << "snapshot " << i;
    }
  }
}

struct ShowCase {
  ui::DateMode mode;
  PackedDate date;
  std::string text;
};

TEST_F(DateField, DisplayModes) {
  // A zero date is still formatted rather than left blank, as 00-00-1800 or 000000.
  const ShowCase cases[] = {
      {ui::DateMode::show, k5March2022, "05-03-2022"},
      {ui::DateMode::show_short, k5March2022, "050322"},
      {ui::DateMode::show, 0, "00-00-1800"},
      {ui::DateMode::show_short, 0, "000000"},
  };
  for (const auto& c : cases) {
    ui_test::start_console("");
    console::set_attribute(0x3B);
    PackedDate date = c.date;
    ui::date_field(c.mode, &date, kX, kY);
    // One column is read on each side, because the shown date is padded with a space before and
    // after.
    EXPECT_EQ(row_text(kY, kX - 1, kX + static_cast<int>(c.text.size())), " " + c.text + " ");
    EXPECT_EQ(console::cell_at(kX, kY).attr, 0x3B);
    EXPECT_EQ(date, c.date);
  }
}

}  // namespace
