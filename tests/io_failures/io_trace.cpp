#include "io_failures/io_trace.h"

#include <sstream>

namespace io_failures {

namespace {

std::string directory_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

// The same path as traced, with or without a leading "./".
std::string plain(std::string path) {
  while (path.rfind("./", 0) == 0 && path.size() > 2) path.erase(0, 2);
  return path;
}

bool is_io(const TracedEvent& e, const char* call) { return e.what == "io" && e.call == call; }

// Index of the last write of path before `before`, or -1.
long last_write_before(const std::vector<TracedEvent>& events, const std::string& path, long before) {
  for (long i = before - 1; i >= 0; --i)
    if (is_io(events[static_cast<std::size_t>(i)], "write") && plain(events[static_cast<std::size_t>(i)].path) == path)
      return i;
  return -1;
}

// Whether path was synced between the two indexes (exclusive).
bool synced_between(const std::vector<TracedEvent>& events, const std::string& path, long after, long before) {
  for (long i = after + 1; i < before; ++i)
    if (is_io(events[static_cast<std::size_t>(i)], "sync") && plain(events[static_cast<std::size_t>(i)].path) == path)
      return true;
  return false;
}

}  // namespace

std::vector<TracedEvent> traced_events(const std::string& events) {
  std::vector<TracedEvent> out;
  std::istringstream in(events);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    TracedEvent e;
    words >> e.program >> e.what;
    if (e.what == "io") words >> e.call >> e.path >> e.to;
    out.push_back(e);
  }
  return out;
}

std::vector<std::string> replacement_findings(const std::vector<TracedEvent>& events) {
  std::vector<std::string> findings;
  const long n = static_cast<long>(events.size());
  for (long i = 0; i < n; ++i) {
    const TracedEvent& e = events[static_cast<std::size_t>(i)];
    if (!is_io(e, "rename")) continue;
    const std::string from = plain(e.path);
    const long written = last_write_before(events, from, i);
    if (written >= 0 && !synced_between(events, from, written, i))
      findings.push_back(from + " renamed to " + e.to + " without a sync after its last write");
    // The directory's sync must come before anything that relies on the
    // rename; other renames may come first.
    const std::string directory = plain(directory_of(e.to));
    bool synced = false;
    long j = i + 1;
    for (; j < n; ++j) {
      const TracedEvent& later = events[static_cast<std::size_t>(j)];
      if (is_io(later, "sync") && plain(later.path) == directory) {
        synced = true;
        break;
      }
      if (is_io(later, "remove") || is_io(later, "write") || later.what == "bell" || later.what == "pause") break;
    }
    if (!synced) {
      std::string what = j < n ? events[static_cast<std::size_t>(j)].what + " " +
                                     events[static_cast<std::size_t>(j)].call + " " +
                                     events[static_cast<std::size_t>(j)].path
                               : "the end of the run";
      findings.push_back("rename to " + e.to + ": " + what + " before the directory " + directory + " was synced");
    }
  }
  return findings;
}

std::vector<std::string> safety_copy_findings(const std::vector<TracedEvent>& events, const std::string& copy,
                                              const std::string& guarded) {
  std::vector<std::string> findings;
  const long n = static_cast<long>(events.size());
  long first_copy_write = -1;
  for (long i = 0; i < n && first_copy_write < 0; ++i)
    if (is_io(events[static_cast<std::size_t>(i)], "write") && plain(events[static_cast<std::size_t>(i)].path) == copy)
      first_copy_write = i;
  if (first_copy_write < 0) return {"no copy " + copy + " was written"};
  for (long i = first_copy_write; i < n; ++i) {
    const TracedEvent& e = events[static_cast<std::size_t>(i)];
    if (is_io(e, "write") && plain(e.path) == guarded) {
      const long copied = last_write_before(events, copy, i);
      if (!synced_between(events, copy, copied, i))
        findings.push_back(guarded + " written before " + copy + " was synced");
      break;
    }
  }
  for (long i = first_copy_write; i < n; ++i) {
    const TracedEvent& e = events[static_cast<std::size_t>(i)];
    if (is_io(e, "remove") && plain(e.path) == copy) {
      const long written = last_write_before(events, guarded, i);
      if (written >= 0 && !synced_between(events, guarded, written, i))
        findings.push_back(copy + " removed before " + guarded + " was synced after its last write");
    }
  }
  return findings;
}

bool renamed_to(const std::vector<TracedEvent>& events, const std::string& to) {
  for (const auto& e : events)
    if (is_io(e, "rename") && plain(e.to) == plain(to)) return true;
  return false;
}

}  // namespace io_failures
