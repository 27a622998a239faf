#include "app/failed_call.h"

#include <cerrno>
#include <cstdint>
#include <vector>

#include "app/named_message.h"
#include "app/printout.h"
#include "app/program_profile.h"
#include "app/shared_lines.h"
#include "app/startup.h"
#include "app/unfinished_change.h"
#include "console/screen.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace app {
namespace {

// Blanks the prompt's 40 columns of the bottom row in the attribute the
// message leaves its own half in, whatever window the run left.
void clear_prompt() {
  constexpr int kPromptColumns = 40;
  constexpr std::uint8_t kBlankAttribute = 0x02;
  const std::vector<console::Cell> blanks(kPromptColumns, console::Cell{' ', kBlankAttribute});
  console::put_cells(1, 25, blanks.data(), kPromptColumns);
}

// The program's own line for a kind that has one; -1 for none.
int program_line(FailureKind kind) {
  const ProfileLines& lines = profile_lines();
  switch (kind) {
    case FailureKind::read:
    case FailureKind::report_read:
      return lines.read_failed;
    case FailureKind::printout_not_opened:
      return lines.printer_open_failed;
    case FailureKind::printout_not_written:
      return lines.printout_failed;
    case FailureKind::change_not_put_back:
      return change_not_put_back_line();
    case FailureKind::stopped:
    case FailureKind::replaced_not_on_disk:
      break;
  }
  return -1;
}

}  // namespace

FailureReason failure_reason(const console::IoResult& failure) {
  // A read that met the end of the file too soon found a file shorter than
  // its header says: the disk gave less than was written.
  if (failure.past_end()) return FailureReason::read_write_error;
  switch (failure.error()) {
    case ENOSPC:
    case EDQUOT:
      return FailureReason::disk_full;
    case EACCES:
    case EPERM:
    case EROFS:
      return FailureReason::no_permission;
    case ENOENT:
    case ENOTDIR:
      return FailureReason::file_missing;
    case EIO:
      return FailureReason::read_write_error;
    default:
      return FailureReason::other;
  }
}

std::string failed_call_text(int place_line, const console::IoResult& failure, FailureKind kind) {
  if (kind == FailureKind::replaced_not_on_disk) return message_naming(place_line, failure.file());
  if (failure.ok()) return message_naming(place_line, "");
  std::string text = message_naming(place_line, failure.file());
  const int first_reason = profile_lines().shared_line(first_failure_reason);
  if (first_reason < 0) return text;
  const char* reason = ui::message(first_reason + static_cast<int>(failure_reason(failure)));
  if (*reason) text.append(text.empty() ? "" : ": ").append(reason);
  return text;
}

std::string failed_call_text_before_texts(const char* fixed_text, const console::IoResult& failure) {
  // In the order of FailureReason.
  static constexpr const char* kReasons[] = {"disk full", "no permission", "file missing", "read/write error",
                                             "other failure"};
  return fixed_text_naming(fixed_text, failure.file()) + kReasons[static_cast<int>(failure_reason(failure))];
}

void show_failed_call(int place_line, const console::IoResult& failure, FailureKind kind) {
  console::IoResult printout_ended;
  switch (kind) {
    case FailureKind::report_read:
      console::reset_window();
      printout_ended = end_open_printout_incomplete(failure);
      [[fallthrough]];
    case FailureKind::read:
      // The run has stopped: the prompt beside the message goes first.
      clear_prompt();
      break;
    case FailureKind::printout_not_opened:
    case FailureKind::change_not_put_back:
      if (place_line < 0) return;
      break;
    case FailureKind::stopped:
    case FailureKind::printout_not_written:
    case FailureKind::replaced_not_on_disk:
      break;
  }
  ui::show_whole_message(failed_call_text(place_line, failure, kind));
  if (!printout_ended) show_failed_call(FailureKind::printout_not_written, printout_ended);
}

void show_failed_call(FailureKind kind, const console::IoResult& failure) {
  show_failed_call(program_line(kind), failure, kind);
}

}  // namespace app
