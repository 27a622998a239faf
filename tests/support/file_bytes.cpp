/*
 * File helpers for tests. They read and write whole files as byte images, write in place at an
 * offset, take snapshots of a directory as name-to-contents maps and report how a directory
 * changed since a snapshot. The read and write helpers throw runtime_error naming the path when
 * the stream fails.
 */
#include "support/file_bytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "console/company_hold.h"

namespace test_support {

Bytes read_file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file_bytes(const std::string& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  // The state is checked after close, so a failure to open, write or flush is caught by this one
  // test.
  if (!out) throw std::runtime_error("cannot write " + path);
}

void write_file_bytes(const std::string& path, const Bytes& bytes) {
  write_file_bytes(path, bytes.data(), bytes.size());
}

void write_file_bytes_at(const std::string& path, long offset, const Bytes& bytes) {
  // Opening for both input and output neither creates nor truncates the file, so a missing file
  // fails and throws, and writing past the end extends it.
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(offset);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

DirectoryFiles directory_files(const std::string& dir) {
  DirectoryFiles files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // The lock file is left out of snapshots, so taking or releasing the company lock is not
    // reported as a change.
    if (name == console::kCompanyLockFile) continue;
    if (!entry.is_regular_file()) {
      // A non-regular entry is recorded by a marker instead of its contents, so its appearing or
      // vanishing still counts.
      files[name] = "(not a file)";
      continue;
    }
    const Bytes bytes = read_file_bytes(entry.path().string());
    files[name] = std::string(bytes.begin(), bytes.end());
  }
  return files;
}

std::string changed_files(const DirectoryFiles& before, const std::string& dir) {
  const DirectoryFiles after = directory_files(dir);
  std::string changed;
  for (const auto& [name, bytes] : after) {
    const auto was = before.find(name);
    if (was == before.end()) {
      changed += name + " made\n";
    } else if (was->second != bytes) {
      changed += name + " changed\n";
    }
  }
  for (const auto& entry : before)
    if (!after.count(entry.first)) changed += entry.first + " removed\n";
  return changed;
}

Bytes random_bytes(std::size_t size, unsigned seed) {
  std::mt19937 generator(seed);
  Bytes bytes(size);
  // A given seed always yields the same bytes because mt19937 is fully specified; only the low 8
  // bits of each 32-bit output are kept.
  for (auto& byte : bytes) byte = static_cast<unsigned char>(generator() & 0xFF);
  return bytes;
}

}  // namespace test_support
