#include "io_failures/io_trace.h"

#include <algorithm>
#include <map>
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

namespace {

std::string name_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool is_change_file(const std::string& path) { return name_of(path).rfind("CHANGE.", 0) == 0; }

// The company number a file's name ends in ("MASDAT.001.new": "001"), ""
// for a file of no company.
std::string company_of(const std::string& path) {
  std::string name = name_of(path);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".new") == 0) name.resize(name.size() - 4);
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || name.size() - dot != 4) return "";
  const std::string number = name.substr(dot + 1);
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) ? number : "";
}

// The calls of one change: from the first write of its change file to the
// removal of that file (events.size() when it stays).
struct ChangeSpan {
  std::string change;
  std::size_t first = 0, removal = 0;
};

std::vector<ChangeSpan> change_spans(const std::vector<TracedEvent>& events) {
  std::vector<ChangeSpan> spans;
  std::map<std::string, std::size_t> running;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const TracedEvent& e = events[i];
    if (e.what != "io" || !is_change_file(e.path)) continue;
    const std::string path = plain(e.path);
    if (e.call == "write" && !running.count(path)) running[path] = i;
    if (e.call == "remove" && running.count(path)) {
      spans.push_back({path, running[path], i});
      running.erase(path);
    }
  }
  for (const auto& [path, first] : running) spans.push_back({path, first, events.size()});
  return spans;
}

// The change file's calls (writes and syncs) before `at`, the last first.
std::vector<std::string> change_calls_before(const std::vector<TracedEvent>& events, const ChangeSpan& span,
                                             std::size_t at, std::size_t how_many) {
  std::vector<std::string> calls;
  for (std::size_t i = at; i-- > span.first && calls.size() < how_many;) {
    const TracedEvent& e = events[i];
    if (e.what == "io" && plain(e.path) == span.change && (e.call == "write" || e.call == "sync"))
      calls.push_back(e.call);
  }
  return calls;
}

// Whether the change file's last calls before `at` are a sync, a write and
// a sync: a seal written after the parts it covers were synced, and synced
// in turn.
bool sealed_before(const std::vector<TracedEvent>& events, const ChangeSpan& span, std::size_t at) {
  return change_calls_before(events, span, at, 3) == std::vector<std::string>{"sync", "write", "sync"};
}

}  // namespace

std::vector<std::string> write_ahead_findings(const std::vector<TracedEvent>& events,
                                              const std::vector<std::string>& existing) {
  std::vector<std::string> findings;
  const auto was_there = [&](const std::string& path) {
    return std::find(existing.begin(), existing.end(), plain(path)) != existing.end();
  };
  // A call that changes the disk: a write, a rename, a removal, a file made.
  const auto changes_disk = [&](const TracedEvent& e) {
    return is_call(e, "write") || is_call(e, "rename") || is_call(e, "remove") ||
           (is_call(e, "open") && !was_there(e.path));
  };
  // A call that relies on a change's file being sealed: a write over a file
  // of the change's company that was there, a file of it made, renamed or
  // removed.
  const auto relies = [&](const TracedEvent& e, const ChangeSpan& span) {
    if (e.what != "io" || is_change_file(e.path) || company_of(e.path) != company_of(span.change)) return false;
    return (is_call(e, "write") && was_there(e.path)) || (is_call(e, "open") && !was_there(e.path)) ||
           is_call(e, "rename") || is_call(e, "remove");
  };
  const std::vector<ChangeSpan> spans = change_spans(events);
  for (const ChangeSpan& span : spans) {
    if (span.removal == events.size()) findings.push_back(span.change + " not removed by the end of the run");
    // The change file's name on the disk with its first seal, before the
    // next call that changes the disk.
    const std::string directory = plain(traced_directory(span.change));
    std::size_t sealed = span.first + 1;
    while (sealed < span.removal && !sealed_before(events, span, sealed)) ++sealed;
    bool named = false;
    std::size_t next = sealed;
    for (; next < events.size() && !named && !changes_disk(events[next]); ++next)
      named = is_call(events[next], "sync") && plain(events[next].path) == directory;
    if (!named)
      findings.push_back(span.change + ": " +
                         (next < events.size() ? events[next].call + " " + events[next].path : "the end") +
                         " before its directory was synced after its creation");
    // Each call that relies on the change after a synced seal.
    for (std::size_t i = span.first + 1; i < span.removal; ++i)
      if (relies(events[i], span) && !sealed_before(events, span, i))
        findings.push_back(events[i].call + " " + events[i].path + " without a synced seal of " + span.change +
                           " before it");
    // A file made under the change and renamed after a seal that relies on
    // it: its name on the disk before that seal.
    for (std::size_t i = span.first + 1; i < span.removal; ++i) {
      if (!is_call(events[i], "rename") || company_of(events[i].path) != company_of(span.change)) continue;
      const std::string made = plain(events[i].path);
      std::size_t making = i, seal = i;
      for (std::size_t j = span.first; j < i; ++j) {
        const TracedEvent& e = events[j];
        if (making == i && is_call(e, "open") && plain(e.path) == made && !was_there(made)) making = j;
        if (is_call(e, "write") && plain(e.path) == span.change) seal = j;
      }
      if (making == i || seal == i || seal < making) continue;
      bool on_disk = false;
      for (std::size_t j = making + 1; j < seal && !on_disk; ++j)
        on_disk = is_call(events[j], "sync") && plain(events[j].path) == plain(traced_directory(events[i].path));
      if (!on_disk)
        findings.push_back(made + " made and renamed after a seal written before its name was on the disk");
    }
    // Every file of the change written on the disk before the change file
    // goes.
    if (span.removal < events.size()) {
      std::vector<std::string> written;
      for (std::size_t i = span.first; i < span.removal; ++i) {
        const TracedEvent& e = events[i];
        if (is_call(e, "write") && !is_change_file(e.path) && company_of(e.path) == company_of(span.change) &&
            std::find(written.begin(), written.end(), plain(e.path)) == written.end())
          written.push_back(plain(e.path));
      }
      for (const std::string& path : written) {
        bool removed = false;
        for (std::size_t i = span.removal; i-- > span.first && !removed;) {
          const TracedEvent& e = events[i];
          if (e.what != "io" || plain(e.path) != path) continue;
          if (e.call == "write") break;
          removed = e.call == "remove";
        }
        if (!removed && written_unsynced(events, path, span.removal))
          findings.push_back(span.change + " removed before " + path + " was synced after its last write");
      }
    }
  }
  return findings;
}

std::vector<std::string> aside_findings(const std::vector<TracedEvent>& events) {
  std::vector<std::string> findings;
  std::size_t first_new = events.size();
  for (std::size_t i = 0; i < events.size() && first_new == events.size(); ++i)
    if (is_call(events[i], "rename") && name_of(events[i].path).rfind("NEW", 0) == 0) first_new = i;
  bool any_aside = false;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (!is_call(events[i], "rename") || name_of(events[i].to).rfind("OLD", 0) != 0) continue;
    any_aside = true;
    if (i > first_new) {
      findings.push_back(events[i].to + " put aside after a new file took a name");
      continue;
    }
    bool synced = false;
    for (std::size_t j = i + 1; j < first_new && !synced; ++j)
      synced = is_call(events[j], "sync") && events[j].path == traced_directory(events[i].to);
    if (!synced) findings.push_back(events[i].to + " not synced before a new file took a name");
  }
  if (!any_aside) findings.push_back("no file was put aside");
  return findings;
}

bool renamed_to(const std::vector<TracedEvent>& events, const std::string& to) {
  for (const auto& e : events)
    if (is_call(e, "rename") && plain(e.to) == plain(to)) return true;
  return false;
}

}  // namespace io_failures
