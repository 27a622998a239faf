#include "menu/company_list.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "console/screen.h"
#include "menu/taviro_lines.h"
#include "menu/startup.h"
#include "records/company_record.h"
#include "records/record_file.h"
#include "records/text_slot.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/keys.h"
#include "ui/message_table.h"
#include "ui/screen_primitives.h"

namespace taviro {
namespace {

constexpr const char* kCompanyPattern = "ditta.*";
constexpr int kVisibleLines = 18;
constexpr int kListColour = 977;
constexpr int kNoteColour = 979;
// Record versions of this system's company records; a file above it is
// some other file that happens to have the name.
constexpr int kLastKnownVersion = 9;
// The company number is the extension after "DITTA.".
constexpr std::size_t kExtensionStart = 6;

// The files of the last listing, kept until the next one.
std::vector<console::FileEntry> listed;

// How a line ends: the line brought in at the top by Up carries a '+'.
enum class LineEnd { none, new_line, marked_at_top };

// The line of entry e at the cursor of the list window; nothing for a
// file that cannot be read whole or holds no company record of ours.
void write_entry_line(const console::FileEntry& entry, LineEnd end) {
  console::RecordFile file;
  records::CompanyRecord record{};
  if (!file.open(entry.name, "rb") || !records::read_record(file, record, 0)) return;
  // Only read: the close has nothing to tell.
  static_cast<void>(file.close());
  if (record.record_version > kLastKnownVersion) return;

  const std::string extension = entry.name.size() > kExtensionStart ? entry.name.substr(kExtensionStart) : "";
  const std::string name = records::slot_string(record.address_lines[1]);
  const std::string note = records::slot_string(record.note_line);
  const std::string when = format_file_time(entry);
  console::set_attribute(ui::colour(kListColour));
  console::print("%3.3s:%-26.26s ", extension.c_str(), name.c_str());
  if (!note.empty()) {
    console::set_attribute(ui::colour(kNoteColour));
    console::print("%-26.26s ", note.c_str());
  } else {
    console::print("%-26.26s ", records::slot_string(record.address_lines[3]).c_str());
  }
  console::set_attribute(ui::colour(kListColour));
  console::print("%19.19s", when.c_str());
  if (end == LineEnd::marked_at_top) console::print("+");
  if (end != LineEnd::none) console::print("\n\r");
}

// Blanks row y of the list window (the row a scroll freed) and puts the
// cursor at its start, so that an entry that shows nothing leaves a blank
// row, not a copy of its neighbour.
void free_row(int y) {
  console::set_attribute(ui::colour(kListColour));
  console::go_to(1, y);
  console::clear_to_end_of_line();
  console::go_to(1, y);
}

}  // namespace

std::string format_file_time(const console::FileEntry& entry) {
  const int day = entry.fat_date & 0x1F;
  const int month = (entry.fat_date >> 5) & 0x0F;
  const int year = (entry.fat_date >> 9) + 1980;
  const int hour = entry.fat_time >> 11;
  const int minute = (entry.fat_time >> 5) & 0x3F;
  const int second = (entry.fat_time & 0x1F) * 2;
  char text[32];
  std::snprintf(text, sizeof text, "%2.2d-%2.2d-%4.4d %2.2d:%2.2d:%2.2d", day, month, year, hour, minute, second);
  return text;
}

app::ProgramEnd show_company_list() {
  const int w = ui::screen_width;
  const int h = ui::screen_height;
  listed = console::list_files(".", kCompanyPattern);
  const int count = listed.empty() ? -1 : static_cast<int>(listed.size());

  ui::draw_box(ui::box_frame, 2, 5, w - 1, h - 1, ui::colour(kListColour), ui::message(line::company_list_title));
  console::set_window(3, 6, w - 2, h - 2);
  int bottom = std::min(count - 1, kVisibleLines - 1);
  for (int e = 0; e <= bottom; ++e)
    write_entry_line(listed[static_cast<std::size_t>(e)], e < bottom ? LineEnd::new_line : LineEnd::none);

  for (;;) {
    const int key = ui::read_key();
    if (key == ui::key::esc || key == ui::key::enter) break;
    if ((key == ui::key::up || key == ui::key::page_up) && bottom > kVisibleLines - 1) {
      --bottom;
      ui::scroll_area_line(1, ui::colour(kListColour), 2, 6, w - 1, h - 2, 0);
      free_row(1);
      write_entry_line(listed[static_cast<std::size_t>(bottom - (kVisibleLines - 1))], LineEnd::marked_at_top);
    } else if ((key == ui::key::down || key == ui::key::page_down) && bottom < count - 1) {
      ++bottom;
      ui::scroll_area_line(0, ui::colour(kListColour), 2, 6, w - 1, h - 2, 0);
      free_row(kVisibleLines);
      write_entry_line(listed[static_cast<std::size_t>(bottom)], LineEnd::none);
    }
  }
  console::reset_window();
  return reload_template();
}

}  // namespace taviro
