// Whole files as bytes, for tests that compare files or build odd ones.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace test_support {

using Bytes = std::vector<unsigned char>;

// The file's bytes; throws when it cannot be read.
Bytes read_file_bytes(const std::string& path);
// Writes (creates or empties) the file; throws when it cannot be written.
void write_file_bytes(const std::string& path, const void* data, std::size_t size);
void write_file_bytes(const std::string& path, const Bytes& bytes);
// Writes bytes at offset of an existing file, which grows as needed (a
// hole where it grows past its end); throws when it cannot be written.
void write_file_bytes_at(const std::string& path, long offset, const Bytes& bytes);

// Every file of a directory with its bytes ("(not a file)" for anything
// else), by name; the lock file by which the programs hold companies
// (console/company_hold.h) is left out: it holds no data and stays once
// made.
using DirectoryFiles = std::map<std::string, std::string>;
DirectoryFiles directory_files(const std::string& dir);
// The files made, changed or removed since `before`, one a line ("NAME
// made", ...); empty when the directory is as it was.
std::string changed_files(const DirectoryFiles& before, const std::string& dir);

// Deterministic pseudo-random bytes (same seed, same bytes).
Bytes random_bytes(std::size_t size, unsigned seed);

}  // namespace test_support
