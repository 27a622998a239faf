#include "console/io_faults.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "console/console.h"

namespace console {
namespace {

constexpr std::array<std::string_view, kIoCallKinds> kCallNames = {"open",   "read",   "write", "rename",
                                                                   "sync",   "remove", "close"};

struct FaultState {
  bool taken = false;
  bool traced = false;
  std::vector<IoFault> faults;
  std::array<long, kIoCallKinds> calls{};
};

// Never destroyed: files closed by destructors at exit still count.
FaultState& state() {
  static FaultState* s = new FaultState;
  return *s;
}

std::optional<IoFault> parse_item(std::string_view item) {
  const auto colon = item.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view name = item.substr(0, colon);
  const std::string_view digits = item.substr(colon + 1);
  IoFault fault;
  bool known = false;
  for (int k = 0; k < kIoCallKinds; ++k) {
    if (kCallNames[static_cast<std::size_t>(k)] == name) {
      fault.call = static_cast<IoCall>(k);
      known = true;
    }
  }
  if (!known || digits.empty()) return std::nullopt;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fault.number);
  if (error != std::errc() || end != digits.data() + digits.size() || fault.number < 1) return std::nullopt;
  return fault;
}

}  // namespace

std::string_view io_call_name(IoCall call) { return kCallNames[static_cast<std::size_t>(call)]; }

std::optional<std::vector<IoFault>> parse_io_faults(std::string_view text) {
  std::vector<IoFault> faults;
  while (!text.empty()) {
    const auto comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    const auto fault = parse_item(item);
    if (!fault) return std::nullopt;
    faults.push_back(*fault);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    if (text.empty()) return std::nullopt;
  }
  return faults;
}

void take_io_faults_from_environment() {
  FaultState& s = state();
  if (s.taken) return;
  s.taken = true;
  const char* trace = std::getenv("TAVIRO_TRACE_IO");
  s.traced = trace && std::string_view(trace) == "1";
  ::unsetenv("TAVIRO_TRACE_IO");
  const char* text = std::getenv("TAVIRO_FAIL_IO");
  if (!text) return;
  if (auto faults = parse_io_faults(text)) {
    s.faults = std::move(*faults);
  } else {
    std::fprintf(stderr, "TAVIRO_FAIL_IO=%s is not a list of OP:N; no call fails\n", text);
  }
  ::unsetenv("TAVIRO_FAIL_IO");
}

void trace_io_call(IoCall call, std::string_view path, std::string_view to) {
  take_io_faults_from_environment();
  if (!state().traced) return;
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
  const long number = ++s.calls[static_cast<std::size_t>(call)];
  for (const IoFault& fault : s.faults) {
    if (fault.call != call || fault.number != number) continue;
    record_event("io-fail " + std::string(io_call_name(call)) + " " + std::to_string(number));
    errno = call == IoCall::write ? ENOSPC : EIO;
    return true;
  }
  return false;
}

}  // namespace console
