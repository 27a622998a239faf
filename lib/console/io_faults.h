// Failing file calls and large allocations on demand, so that tests can show what a program does
// when its disk fails. The environment variable TAVIRO_FAIL_IO holds a list
// "OP:N,OP:N,..." with OP one of open, read, write, rename, sync, remove and
// close, N counted from 1: the N-th call of that kind that the program
// makes through the file functions of this layer fails as the real failure
// would, a write with ENOSPC (no space left on the device), every other
// kind with EIO. Each failure made so is written to the event file as
// "io-fail OP N".
//
// The list belongs to the program started with it: it is taken out of the
// environment when the program starts, so the programs it starts run with
// sound files.
//
// TAVIRO_STOP_IO holds a list of the same form: before the N-th call of
// that kind is made, the program is stopped with SIGKILL, as a power cut
// or a killed process would stop it, after the event "io-stop OP N" is
// written. Tests stop a change of the company's files at each of its calls
// in turn and then show what the next start finds. Calls are counted once
// for both lists.
//
// In the same way TAVIRO_FAIL_ALLOC holds a list "N,N,...": the N-th large
// allocation the program asks of this layer (large_buffer.h), counted from
// 1, fails as when the memory cannot be had, and is written to the event
// file as "alloc-fail N".
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

enum class IoCall { open, read, write, rename, sync, remove, close };
constexpr int kIoCallKinds = 7;

// "open", "read", ... as in TAVIRO_FAIL_IO.
std::string_view io_call_name(IoCall call);

// The calls to fail: a kind and its number, counted from 1.
struct IoFault {
  IoCall call = IoCall::open;
  long number = 0;
  bool operator==(const IoFault&) const = default;
};

// The list of TAVIRO_FAIL_IO, or nothing when an item is not OP:N with a
// known OP and N from 1.
[[nodiscard]] std::optional<std::vector<IoFault>> parse_io_faults(std::string_view text);

// The numbers of TAVIRO_FAIL_ALLOC, or nothing when an item is not a
// number from 1.
[[nodiscard]] std::optional<std::vector<long>> parse_allocation_faults(std::string_view text);

// Reads TAVIRO_FAIL_IO, TAVIRO_STOP_IO, TAVIRO_FAIL_ALLOC and TAVIRO_TRACE_IO once and
// takes them out of the environment; later calls do nothing. A list that
// cannot be read fails nothing and is reported on the standard error.
void take_io_faults_from_environment();

// With TAVIRO_TRACE_IO=1 in the environment, every file call the program
// makes through this layer is written to the event file as "io OP PATH"
// ("io rename FROM TO" for a rename; a directory's path ends with '/'), in
// the order the calls are made, among the program's other events: a test
// can then tell that a file reached the disk before it took another's
// name, and before the program said the work was done. Read calls are
// traced too. Like the failures, the trace belongs to the program started
// with it.
void trace_io_call(IoCall call, std::string_view path, std::string_view to = {});
// Under the same setting, a key read is written as "key": the program
// waits for the user there, so what the screen shows by then has been said.
void trace_key_read();

// Counts one call of the kind. Stops the program when this call is one
// TAVIRO_STOP_IO names. True when this call is to fail: errno holds the
// error it fails with and the event is recorded.
[[nodiscard]] bool io_call_fails(IoCall call);

// Counts one large allocation. True when it is to fail: the event is
// recorded.
[[nodiscard]] bool allocation_fails();

}  // namespace console
