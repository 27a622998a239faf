/*
 * Keeps one process-wide fault state that the tracing and counting functions fill from the
 * environment on their first call. It then counts file calls per kind, and large allocations,
 * against the parsed lists. io_call_fails checks the stop list before the fail list, so a call
 * named in both kills the program rather than failing. parse_list rejects a whole list when any
 * one item is bad.
 */
#include "console/io_faults.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include <signal.h>
#include <unistd.h>

#include "console/console.h"

namespace console {
namespace {

// Indexed by the IoCall value, so this order must match the enum: index 2 is write, the one kind
// io_call_fails gives ENOSPC.
constexpr std::array<std::string_view, kIoCallKinds> kCallNames = {"open",   "read",   "write", "rename",
                                                                   "sync",   "remove", "close"};

// calls holds one count per kind that both lists share, so "write:3" in either list means the same
// third write.
struct FaultState {
  bool taken = false;
  bool traced = false;
  std::vector<IoFault> faults;
  std::vector<IoFault> stops;
  std::array<long, kIoCallKinds> calls{};
  std::vector<long> allocation_faults;
  long allocations = 0;
};

// Never destroyed: files closed by destructors at exit still count.
FaultState& state() {
  static FaultState* s = new FaultState;
  return *s;
}

// A number from 1, the whole text.
std::optional<long> parse_count(std::string_view digits) {
  long number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole text must be digits: "12x" stops at the x and is rejected, and "0" parses but fails
  // number < 1.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || number < 1)
    return std::nullopt;
  return number;
}

// The items of a list "A,B,..." each read by parse; nothing when one is not.
template <typename Item, typename Parse>
std::optional<std::vector<Item>> parse_list(std::string_view text, Parse parse) {
  std::vector<Item> items;
  while (!text.empty()) {
    const auto comma = text.find(',');
    const auto item = parse(text.substr(0, comma));
    if (!item) return std::nullopt;
    items.push_back(*item);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    // An empty text gives an empty list, not nothing. A trailing comma as in "open:1," is rejected
    // here, and an empty item between commas fails parse.
    if (text.empty()) return std::nullopt;
  }
  return items;
}

std::optional<IoFault> parse_item(std::string_view item) {
  const auto colon = item.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view name = item.substr(0, colon);
  const std::string_view digits = item.substr(colon + 1);
  IoFault fault;
  bool known = false;
  // An unknown name such as "seek:1" leaves known false. "write:2" gives call write with number 2.
  for (int k = 0; k < kIoCallKinds; ++k) {
    if (kCallNames[static_cast<std::size_t>(k)] == name) {
      fault.call = static_cast<IoCall>(k);
      known = true;
    }
  }
  const auto number = parse_count(digits);
  if (!known || !number) return std::nullopt;
  fault.number = *number;
  return fault;
}

}  // namespace

std::string_view io_call_name(IoCall call) { return kCallNames[static_cast<std::size_t>(call)]; }

std::optional<std::vector<IoFault>> parse_io_faults(std::string_view text) {
  return parse_list<IoFault>(text, parse_item);
}

std::optional<std::vector<long>> parse_allocation_faults(std::string_view text) {
  return parse_list<long>(text, parse_count);
}

namespace {

// The list of the environment variable, read by parse into `list` and
// taken out of the environment; one that cannot be read is reported.
template <typename Item>
void take_list(const char* variable, std::optional<std::vector<Item>> (*parse)(std::string_view),
               std::vector<Item>& list, const char* what) {
  const char* text = std::getenv(variable);
  if (!text) return;
  // The variable is unset below whether or not it parsed, so the programs this one starts never
  // see it.
  if (auto items = parse(text)) {
    list = std::move(*items);
  } else {
    std::fprintf(stderr, "%s=%s is not a list of %s\n", variable, text, what);
  }
  ::unsetenv(variable);
}

}  // namespace

void take_io_faults_from_environment() {
  FaultState& s = state();
  if (s.taken) return;
  // Set before anything is read, so every later call returns at once, even when no variable is
  // set.
  s.taken = true;
  const char* trace = std::getenv("TAVIRO_TRACE_IO");
  // Only the exact text "1" turns tracing on; "0", "yes" or an empty value leave it off.
  s.traced = trace && std::string_view(trace) == "1";
  ::unsetenv("TAVIRO_TRACE_IO");
  // The last argument completes the report, e.g. "TAVIRO_FAIL_IO=x is not a list of OP:N; no call
  // fails".
  take_list("TAVIRO_FAIL_IO", parse_io_faults, s.faults, "OP:N; no call fails");
  take_list("TAVIRO_STOP_IO", parse_io_faults, s.stops, "OP:N; no call stops the program");
  take_list("TAVIRO_FAIL_ALLOC", parse_allocation_faults, s.allocation_faults, "numbers; no allocation fails");
}

void trace_io_call(IoCall call, std::string_view path, std::string_view to) {
  take_io_faults_from_environment();
  if (!state().traced) return;
  // A rename traces as "io rename FROM TO"; every other call has only its path.
  std::string line = "io " + std::string(io_call_name(call)) + " " + std::string(path);
  if (!to.empty()) line += " " + std::string(to);
  record_event(line);
}

void trace_key_read() {
  take_io_faults_from_environment();
  if (state().traced) record_event("key");
}

bool io_call_fails(IoCall call) {
  take_io_faults_from_environment();
  FaultState& s = state();
  // Counted before the lists are checked, so the first call of a kind is number 1. A call that
  // fails still counts: "read:2" fails the second read even after the first one failed.
  const long number = ++s.calls[static_cast<std::size_t>(call)];
  for (const IoFault& stop : s.stops) {
    if (stop.call != call || stop.number != number) continue;
    // The event is recorded before SIGKILL, since nothing runs after the kill.
    record_event("io-stop " + std::string(io_call_name(call)) + " " + std::to_string(number));
    ::kill(::getpid(), SIGKILL);
  }
  for (const IoFault& fault : s.faults) {
    if (fault.call != call || fault.number != number) continue;
    record_event("io-fail " + std::string(io_call_name(call)) + " " + std::to_string(number));
    // errno is set only when the call is to fail; a passing call leaves it as it was.
    errno = call == IoCall::write ? ENOSPC : EIO;
    return true;
  }
  return false;
}

bool allocation_fails() {
  take_io_faults_from_environment();
  FaultState& s = state();
  // Counted like the file calls: "3" in the list fails the third large allocation, whatever its
  // size.
  const long number = ++s.allocations;
  for (const long fault : s.allocation_faults) {
    if (fault != number) continue;
    record_event("alloc-fail " + std::to_string(number));
    return true;
  }
  return false;
}

}  // namespace console
