/*
 * Holds the program's single QuorventState and returns class names, rejecting digits outside 0 to
 * 9 and forcing a terminator.
 */
#include "statements/quorvent/quorvent_state.h"

#include "records/text_slot.h"

namespace statements {

QuorventState quorvent;

const char* class_name(int c) {
  if (c < 0 || c >= kClassCount) return "";
  auto& name = quorvent.class_names[static_cast<std::size_t>(c)];
  name.back() = '\0';
  return name.data();
}

}  // namespace statements
