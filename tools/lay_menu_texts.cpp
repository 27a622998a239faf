// Lays the shipped menu text file over an installation's copy, keeping the
// menu items the user changed there:
//   lay_menu_texts SOURCE_FILE TARGET_FILE
// Every line comes from SOURCE_FILE but the items' titles and commands
// (the lines F9 edits in the menu program), which keep the text of
// TARGET_FILE wherever it differs from the shipped one. The lines kept are
// said on the standard output. The file is written whole under a working
// name and renamed into place, so a stop leaves the old file or the new.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/file_replacement.h"
#include "menu/taviro_lines.h"

namespace {

// The file's lines (without their '\n'); false when it cannot be read.
bool read_lines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return false;
  std::istringstream text(bytes.str());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lay_menu_texts SOURCE_FILE TARGET_FILE\n");
    return 2;
  }
  const std::string source_path = argv[1];
  const std::string target_path = argv[2];
  std::vector<std::string> shipped;
  std::vector<std::string> installed;
  if (!read_lines(source_path, shipped)) {
    std::fprintf(stderr, "lay_menu_texts: cannot read %s\n", source_path.c_str());
    return 1;
  }
  if (!read_lines(target_path, installed)) {
    std::fprintf(stderr, "lay_menu_texts: cannot read %s; it was left as it is\n", target_path.c_str());
    return 1;
  }

  std::vector<std::string> laid = shipped;
  std::string kept;
  int kept_count = 0;
  for (int n = 0; n < static_cast<int>(installed.size()); ++n) {
    if (!taviro::line::is_item_line(n)) continue;
    const auto i = static_cast<std::size_t>(n);
    const std::string shipped_line = i < shipped.size() ? shipped[i] : std::string();
    if (installed[i] == shipped_line) continue;
    if (laid.size() <= i) laid.resize(i + 1);
    laid[i] = installed[i];
    kept += (kept.empty() ? "" : ", ") + std::to_string(n);
    ++kept_count;
  }

  std::string text;
  for (const std::string& line : laid) text += line + '\n';
  const console::ReplaceResult written = console::replace_file(target_path, text.data(), text.size());
  if (!written.in_place()) {
    std::fprintf(stderr, "lay_menu_texts: cannot write %s: %s\n", target_path.c_str(),
                 written.failure().describe().c_str());
    return 1;
  }
  if (!written) {
    std::fprintf(stderr, "lay_menu_texts: %s is written, but may not outlast a power cut: %s\n",
                 target_path.c_str(), written.failure().describe().c_str());
  }
  if (!kept.empty()) {
    const std::size_t slash = target_path.find_last_of('/');
    const std::string name = slash == std::string::npos ? target_path : target_path.substr(slash + 1);
    std::printf("Kept in %s: the menu items' titles and commands as they are here (changed with F9), %s %s.\n",
                name.c_str(), kept_count == 1 ? "line" : "lines", kept.c_str());
  }
  return 0;
}
