#include "io_failures/io_trace.h"

#include <algorithm>
#include <sstream>

namespace io_failures {

namespace {

// The same path as traced, with or without a leading "./".
std::string plain(std::string path) {
  while (path.rfind("./", 0) == 0 && path.size() > 2) path.erase(0, 2);
  return path;
}

}  // namespace

bool is_call(const TracedEvent& event, const char* call) { return event.what == "io" && event.call == call; }

std::string traced_directory(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

bool written_unsynced(const std::vector<TracedEvent>& events, const std::string& path, std::size_t before) {
  for (std::size_t i = std::min(before, events.size()); i-- > 0;) {
    const TracedEvent& e = events[i];
    if (e.what != "io" || plain(e.path) != plain(path)) continue;
    if (e.call == "sync") return false;
    if (e.call == "write") return true;
  }
  return false;
}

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

namespace {

// What came first after the event at `i` among the sync of `directory` and
// anything that relies on that event: "" when the sync did (other renames
// may come before it), else what relied on it, or the end of the run.
std::string relied_on_before_sync(const std::vector<TracedEvent>& events, std::size_t i, const std::string& directory) {
  std::size_t j = i + 1;
  for (; j < events.size(); ++j) {
    const TracedEvent& later = events[j];
    if (is_call(later, "sync") && plain(later.path) == directory) return "";
    if (is_call(later, "remove") || is_call(later, "write") || later.what == "bell" || later.what == "pause" ||
        later.what == "key")
      break;
  }
  return j < events.size() ? events[j].what + " " + events[j].call + " " + events[j].path : "the end of the run";
}

}  // namespace

std::vector<std::string> replacement_findings(const std::vector<TracedEvent>& events) {
  std::vector<std::string> findings;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const TracedEvent& e = events[i];
    if (!is_call(e, "rename")) continue;
    const std::string from = plain(e.path);
    if (written_unsynced(events, from, i))
      findings.push_back(from + " renamed to " + e.to + " without a sync after its last write");
    const std::string directory = plain(traced_directory(e.to));
    if (const std::string what = relied_on_before_sync(events, i, directory); !what.empty())
      findings.push_back("rename to " + e.to + ": " + what + " before the directory " + directory + " was synced");
  }
  return findings;
}

std::vector<std::string> commit_findings(const std::vector<TracedEvent>& events) {
  std::vector<std::string> findings;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const TracedEvent& e = events[i];
    const std::string name = e.path.substr(e.path.rfind('/') == std::string::npos ? 0 : e.path.rfind('/') + 1);
    if (!is_call(e, "remove") || name.rfind("CHANGE.", 0) != 0) continue;
    const std::string directory = plain(traced_directory(e.path));
    if (const std::string what = relied_on_before_sync(events, i, directory); !what.empty())
      findings.push_back("removal of " + e.path + ": " + what + " before the directory " + directory + " was synced");
  }
  return findings;
}

std::vector<std::string> safety_copy_findings(const std::vector<TracedEvent>& events, const std::string& copy,
                                              const std::string& guarded) {
  std::vector<std::string> findings;
  // The copy is written under its own name, or under its working name and
  // renamed to it once whole.
  const std::string working = copy + ".new";
  auto written = [&](const TracedEvent& e) {
    return is_call(e, "write") && (plain(e.path) == copy || plain(e.path) == working);
  };
  std::size_t first_copy_write = 0;
  while (first_copy_write < events.size() && !written(events[first_copy_write])) ++first_copy_write;
  if (first_copy_write == events.size()) return {"no copy " + copy + " was written"};
  const std::string written_as = plain(events[first_copy_write].path);
  for (std::size_t i = first_copy_write; i < events.size(); ++i) {
    const TracedEvent& e = events[i];
    if (is_call(e, "write") && plain(e.path) == guarded) {
      if (written_unsynced(events, written_as, i)) findings.push_back(guarded + " written before " + copy + " was synced");
      if (written_as == working && !renamed_to(std::vector<TracedEvent>(events.begin(), events.begin() + static_cast<long>(i)), copy))
        findings.push_back(guarded + " written before " + copy + " took its name");
      break;
    }
  }
  for (std::size_t i = first_copy_write; i < events.size(); ++i) {
    const TracedEvent& e = events[i];
    if (is_call(e, "remove") && plain(e.path) == copy && written_unsynced(events, guarded, i))
      findings.push_back(copy + " removed before " + guarded + " was synced after its last write");
  }
  return findings;
}

bool renamed_to(const std::vector<TracedEvent>& events, const std::string& to) {
  for (const auto& e : events)
    if (is_call(e, "rename") && plain(e.to) == plain(to)) return true;
  return false;
}

}  // namespace io_failures
