// The four files of company 001 in a directory, byte for byte, for tests
// that must find them exactly as they were.
#pragma once
#include <string>
#include <vector>

#include "support/company_fixture.h"
#include "support/file_bytes.h"

namespace vosk_test {

inline std::vector<test_support::Bytes> company_bytes(const std::string& directory) {
  const auto files = test_support::company_files_in(directory, "001");
  std::vector<test_support::Bytes> out;
  for (const auto& path : {files.company, files.accounts, files.journal, files.vat_table})
    out.push_back(test_support::read_file_bytes(path));
  return out;
}

}  // namespace vosk_test
