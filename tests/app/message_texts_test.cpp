// Loading text files into the message table.
#include <gtest/gtest.h>

#include <string>

#include "app/message_texts.h"
#include "support/temp_dir.h"
#include "ui/message_table.h"

namespace {

using test_support::TempDir;
using test_support::write_file;

// The file holds 300 lines but only the first 260 are kept, so index 260 reads as an empty text,
// the same as any index at or past the count or below zero; the last argument is the size B that
// the long-line test below varies.
TEST(MessageTexts, AtMost260LinesAndEmptyTextsBeyondTheCount) {
  TempDir dir;
  std::string text;
  for (int i = 0; i < 300; ++i) text += "line " + std::to_string(i) + "\n";
  write_file(dir.file("T.ENG"), text);
  ui::MessageTable& table = ui::message_table();
  // The shared table is loaded here, the one that ui::message reads from.
  EXPECT_TRUE(app::load_message_table(dir.file("T.ENG"), 33, table));
  EXPECT_EQ(table.count, 260);
  EXPECT_STREQ(ui::message(0), "line 0");
  EXPECT_STREQ(ui::message(259), "line 259");
  EXPECT_STREQ(ui::message(260), "");

  // Loading a second file into the same table resets the count to 2 after the 260 above, so index
  // 2 reads empty again.
  write_file(dir.file("S.ENG"), "title\r\nitem\n");
  EXPECT_TRUE(app::load_message_table(dir.file("S.ENG"), 33, table));
  EXPECT_EQ(table.count, 2);
  EXPECT_STREQ(ui::message(1), "item") << "CRLF reads as LF";
  EXPECT_STREQ(ui::message(2), "");
  EXPECT_STREQ(ui::message(-1), "");
  EXPECT_FALSE(app::load_message_table(dir.file("MISSING.ENG"), 33, table));
}

// With B = 33 the lines come out as 31 a's, 31 b's, an empty rest, "next", 30 c's and "las", which
// makes the six entries counted below.
TEST(MessageTexts, LongLinesAreReadInPiecesAsTheProgramsAlwaysDid) {
  TempDir dir;
  const std::string l31(31, 'a'), l32(32, 'b'), l30(30, 'c');
  write_file(dir.file("T"), l31 + "\n" + l32 + "\nnext\n" + l30 + "\nlast");
  ui::MessageTable table;
  ASSERT_TRUE(app::load_message_table(dir.file("T"), 33, table));
  ASSERT_EQ(table.count, 6);
  EXPECT_EQ(std::string(table.lines[0].data()), l31) << "31 characters fit whole with B = 33";
  EXPECT_EQ(std::string(table.lines[1].data()), std::string(31, 'b'));
  EXPECT_EQ(std::string(table.lines[2].data()), "") << "the rest of the 32-character line";
  EXPECT_EQ(std::string(table.lines[3].data()), "next");
  EXPECT_EQ(std::string(table.lines[5].data()), "las") << "a last line without newline loses a character";

  // The same file read with B = 31 is cut into more pieces: eight entries, and the first line's
  // first piece keeps only 29 of its 31 characters.
  ASSERT_TRUE(app::load_message_table(dir.file("T"), 31, table));
  ASSERT_EQ(table.count, 8);
  EXPECT_EQ(std::string(table.lines[0].data()), std::string(29, 'a'));

  // At B = 31 a 30-character line gives three entries: 29 characters, an empty rest, then the next
  // line.
  write_file(dir.file("U"), l30 + "\nx\n");
  ASSERT_TRUE(app::load_message_table(dir.file("U"), 31, table));
  ASSERT_EQ(table.count, 3);
  EXPECT_EQ(std::string(table.lines[0].data()), std::string(29, 'c')) << "B = 31 cuts a 30-character line";
  EXPECT_EQ(std::string(table.lines[1].data()), "");
  EXPECT_EQ(std::string(table.lines[2].data()), "x");
}

}  // namespace
