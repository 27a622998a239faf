// Whole files as bytes, for tests that compare files or build odd ones.
#pragma once
#include <cstddef>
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

// Deterministic pseudo-random bytes (same seed, same bytes).
Bytes random_bytes(std::size_t size, unsigned seed);

}  // namespace test_support
