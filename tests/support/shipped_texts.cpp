/*
 * Reads a numbered line of a text file in the suite's data folder, or copies that file into a
 * test's directory; both find the file under SUITE_SOURCE_DIR/data/.
 */
#include "support/shipped_texts.h"

#include <filesystem>
#include <fstream>

namespace test_support {

namespace {

std::string shipped_path(const std::string& file_name) { return std::string(SUITE_SOURCE_DIR) + "/data/" + file_name; }

}  // namespace

std::string shipped_text_line(const std::string& file_name, int n) {
  std::ifstream in(shipped_path(file_name));
  std::string line;
  for (int i = 0; i <= n; ++i)
    if (!std::getline(in, line)) return "";
  return line;
}

void install_shipped_text(const TempDir& dir, const std::string& file_name) {
  std::filesystem::copy_file(shipped_path(file_name), dir.file(file_name),
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace test_support
