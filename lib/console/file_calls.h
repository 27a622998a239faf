// The system calls behind the file functions of this layer (record files,
// streams, replacements, renames, removals and syncs), each made in one
// place: it is traced for TAVIRO_TRACE_IO and counted as one call of its
// kind for TAVIRO_FAIL_IO (io_faults.h), where it may be failed before it
// is made. The file functions call only these, so that every file call of
// the suite can be failed and traced, and none twice. Nothing above this
// layer calls them.
//
// Each returns 0 or the bytes moved (a descriptor for an open), or -1 with
// errno set.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "console/io_result.h"

namespace console {

// The open flags of a C library mode ("r", "w", "a" with "b" and "+"), or
// -1 for a mode not known here.
[[nodiscard]] int open_flags(std::string_view mode);

[[nodiscard]] int open_call(const std::string& path, int flags);
// The descriptor is released even when the close reports a failure.
[[nodiscard]] int close_call(int fd, const std::string& path);
[[nodiscard]] int sync_call(int fd, const std::string& path);
// Reads up to size bytes at offset (or at the file position for offset
// -1); the bytes read, short only at the end of the file, or -1.
[[nodiscard]] long read_call(int fd, const std::string& path, long offset, void* buffer, std::size_t size);
// Writes size bytes at offset (or at the file position for offset -1); the
// bytes written, short or -1 when the disk refused the rest. A short write
// leaves errno at ENOSPC, as the disk refusing more means.
[[nodiscard]] long write_call(int fd, const std::string& path, long offset, const void* buffer, std::size_t size);
[[nodiscard]] int remove_call(const std::string& path);
[[nodiscard]] int rename_call(const std::string& from, const std::string& to);

// Cuts or extends an open file to size bytes (a write call).
[[nodiscard]] int truncate_call(int fd, const std::string& path, long size);
// Maps size bytes of an open file read-only, its pages read in at once (a
// read call); nullptr when it cannot be mapped.
[[nodiscard]] const unsigned char* map_call(int fd, const std::string& path, std::size_t size);
// Opens a file of no name held in memory, known as `name` in traces (an
// open call).
[[nodiscard]] int scratch_open_call(const std::string& name);
// Syncs a directory, its path ending with '/' (a sync call).
[[nodiscard]] int directory_sync_call(const std::string& directory);

// How a copy between two open files ended.
enum class CopyEnd { copied, read_failed, write_failed, source_ended };
// Copies size bytes from offset from_offset of one file to offset
// to_offset of another inside the system (a read call of the source, then
// a write call of the target).
[[nodiscard]] CopyEnd copy_call(int from_fd, const std::string& from_path, long from_offset, int to_fd,
                                const std::string& to_path, long to_offset, long size);

// The failure of a call on path, with the error errno holds.
IoResult failed(IoCall call, std::string_view path);

}  // namespace console
