// Writes the lines every program shares from their one source into every
// program's text file, or checks that they agree:
//   write_shared_lines [--check] DATA_DIR
// The source is DATA_DIR/sources/SHARED.ENG, one line for each slot of
// app/shared_lines.h; the text files are DATA_DIR/<program>.ENG, each
// program's shared lines at the lines its profile names. With --check
// nothing is written: every line that differs is listed on the error
// output ("VOSK.ENG line 225: ...") and the status is 1 when there is one.
// Without it the text files that differ are rewritten and named.
#include <cstdio>
#include <string>

#include "app/program_profile.h"
#include "app/shared_lines.h"
#include "program_profiles.h"
#include "shared_text_lines.h"

namespace {

constexpr const char* kLanguage = "ENG";

int usage() {
  std::fprintf(stderr, "usage: write_shared_lines [--check] DATA_DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != (check ? 3 : 2)) return usage();
  const std::string data = argv[argc - 1];
  const std::string source_path = data + "/sources/SHARED." + kLanguage;
  const auto source = shared_text::read_lines(source_path);
  if (!source) {
    std::fprintf(stderr, "cannot read %s\n", source_path.c_str());
    return 1;
  }
  if (source->size() != app::kSharedLines) {
    std::fprintf(stderr, "%s has %zu lines, not one for each of the %d shared lines\n", source_path.c_str(),
                 source->size(), static_cast<int>(app::kSharedLines));
    return 1;
  }
  int status = 0;
  for (const app::ProgramProfile* profile : program_profiles::every_profile()) {
    const std::string name = std::string(profile->startup.text_stem) + kLanguage;
    const std::string path = data + "/" + name;
    const auto text = shared_text::read_lines(path);
    if (!text) {
      std::fprintf(stderr, "cannot read %s\n", path.c_str());
      status = 1;
      continue;
    }
    const auto differences = shared_text::differences(*text, *source, profile->lines);
    if (differences.empty()) continue;
    if (check) {
      for (const auto& d : differences)
        std::fprintf(stderr, "%s line %d: \"%s\", the source says \"%s\"\n", name.c_str(), d.line, d.found.c_str(),
                    d.expected.c_str());
      status = 1;
    } else if (shared_text::write_lines(path, shared_text::with_shared_lines(*text, *source, profile->lines))) {
      std::printf("%s written\n", name.c_str());
    } else {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      status = 1;
    }
  }
  return status;
}
