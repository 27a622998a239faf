#include "app/failed_call.h"

#include <cerrno>

#include "app/named_message.h"
#include "app/program_profiles.h"
#include "app/shared_lines.h"
#include "ui/message_table.h"
#include "ui/messages.h"

namespace app {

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

std::string failed_call_text(int place_line, const console::IoResult& failure) {
  if (failure.ok()) return message_naming(place_line, "");
  std::string text = message_naming(place_line, failure.file());
  const int first_reason = startup_profile().shared_line(first_failure_reason);
  if (first_reason < 0) return text;
  const char* reason = ui::message(first_reason + static_cast<int>(failure_reason(failure)));
  if (*reason) text.append(text.empty() ? "" : ": ").append(reason);
  return text;
}

void show_failed_call(int place_line, const console::IoResult& failure) {
  ui::show_whole_message(failed_call_text(place_line, failure));
}

}  // namespace app
