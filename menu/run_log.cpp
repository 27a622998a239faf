/*
 * Appends one run log line for each menu draw, item start and menu exit, and reads the log back
 * while counting depth: B and S raise it, and E and Q lower it. A B above depth 1 or an S above
 * depth 2 opens an error window, and the depth is then reset so later lines are judged afresh. The
 * screen under the check is saved and restored around it.
 */
#include "menu/run_log.h"

#include <cstdio>
#include <string>

#include "app/failed_call.h"
#include "console/clock.h"
#include "console/console.h"
#include "console/file_streams.h"
#include "console/screen.h"
#include "menu/taviro_lines.h"
#include "menu/taviro_state.h"
#include "ui/box.h"
#include "ui/globals.h"
#include "ui/message_table.h"
#include "ui/saved_area.h"

namespace taviro {
namespace {

constexpr const char* kRunLogName = "CRON.TAB";
constexpr int kLineBuffer = 80;
constexpr int kReportPauseSeconds = 5;

enum class ReportType { none = 0, menu_left_wrongly = 1, program_not_back = 2 };

struct Check {
  int depth = 0;
  int errors = 0;
  ReportType type = ReportType::none;
  std::string previous;
};

void print_lines(int first, int last) {
  for (int n = first; n <= last; ++n) console::print("%s ", ui::message(n));
}

// The error window for the line that went too deep.
void report(Check& check) {
  const int w = ui::screen_width;
  ++check.errors;
  // A window 60 columns wide, centred on the screen; the report is printed inside its frame.
  ui::draw_box(ui::box_frame, w / 2 - 30, 6, w / 2 + 30, 21, ui::colour(994), "Run log error");
  console::set_window(w / 2 - 29, 7, w / 2 + 29, 20);
  console::put_char('\a');
  // The last counted line tells the case: after a B the menu was entered again without a Q;
  // otherwise an S was not followed by an E.
  if (!check.previous.empty() && check.previous[0] == static_cast<char>(RunLogFlag::begin)) {
    console::print("Menu not left properly!\n\r");
    check.type = ReportType::menu_left_wrongly;
    print_lines(line::menu_left_wrongly_first, line::menu_left_wrongly_last);
  } else {
    console::print("Program not left properly!\n\r");
    check.type = ReportType::program_not_back;
    print_lines(line::program_not_back_first, line::program_not_back_last);
  }
  console::print("no.err: %d, type:%d, flag:%d\n\r", check.errors, static_cast<int>(check.type), check.depth);
  console::print("%s", check.previous.c_str());
  console::pause_seconds(kReportPauseSeconds);
  console::reset_window();
}

}  // namespace

void append_run_log(int item, RunLogFlag flag) {
  const console::CalendarDate date = console::today();
  const console::TimeOfDay time = console::now();
  std::FILE* log = nullptr;
  // The log is opened and closed for each line, so every entry is on the file before an item's
  // program runs.
  if (console::IoResult opened = console::open_file(kRunLogName, "a+", log); !opened) {
    app::show_failed_call(line::run_log_not_written, opened);
    return;
  }
  std::fprintf(log, "%c;%02d-%02d-%d;%02d:%02d:%02d;%s;%s;%s;%d;%s\n", static_cast<char>(flag), date.day, date.month,
               date.year, time.hour, time.minute, time.second, ui::path_prefix.data(), ui::company_number.data(),
               text_language.data(), item, user_name.data());
  if (console::IoResult closed = console::close_file(log); !closed) app::show_failed_call(line::run_log_not_written, closed);
}

void check_run_log() {
  const int w = ui::screen_width;
  const int h = ui::screen_height;
  const int left = 2, top = 5, right = w - 1, bottom = h - 4;
  const ui::SavedArea saved(left, top, right, bottom);
  std::FILE* log = nullptr;
  // A log that cannot be opened, such as one not yet written, is skipped without a message.
  if (console::open_file(kRunLogName, "r+", log)) {
    Check check;
    char line[kLineBuffer];
    while (console::read_text_line(line, kLineBuffer, log)) {
      const char c = line[0];
      if (c == 'B' || c == 'S') {
        ++check.depth;
        // Example: B, S, S reaches depth 3 and is reported, and the depth is set back to 2 as if
        // the open S had closed.
        if ((c == 'B' && check.depth > 1) || (c == 'S' && check.depth > 2)) {
          report(check);
          check.depth = c == 'B' ? 1 : 2;
        }
      } else if (c == 'E' || c == 'Q') {
        --check.depth;
      } else {
        // Lines that start with any other character change nothing and are not kept as previous.
        continue;
      }
      check.previous = line;
    }
    // A log that could not be read to its end may hide a run left wrongly.
    if (console::IoResult read = console::close_file(log); !read) app::show_failed_call(line::run_log_unreadable, read);
  }
  saved.restore();
}

}  // namespace taviro
