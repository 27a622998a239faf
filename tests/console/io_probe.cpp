// A small program for the tests of failing file calls: it makes a fixed
// series of calls through the platform layer's file functions in the
// directory given as its argument and reports one line per call to
// "report.txt" there, "KIND N ok" or "KIND N failed ERRNO", N counting the
// calls of that kind. Then it starts a copy of itself ("child DIR") from the
// current directory, which reports whether TAVIRO_FAIL_IO reached it. Run
// it under the script backend (TAVIRO_KEYS).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "console/console.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/file_streams.h"
#include "console/process.h"
#include "console/record_file.h"

namespace {

std::map<std::string, int> counts;
std::string report_path;

// Written past the layer, so that the report itself fails nothing.
void report_line(const std::string& line) {
  if (std::FILE* f = std::fopen(report_path.c_str(), "a")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

void report(const std::string& kind, bool ok) {
  const int error = errno;
  const std::string call = kind + " " + std::to_string(++counts[kind]);
  report_line(ok ? call + " ok" : call + " failed " + std::to_string(error));
}

void report(const std::string& kind, const console::IoResult& result) {
  const std::string call = kind + " " + std::to_string(++counts[kind]);
  report_line(result ? call + " ok" : call + " failed " + std::to_string(result.error()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[1]) == "child") {
    report_path = std::string(argv[2]) + "/report.txt";
    report_line(std::string("child ") + (std::getenv("TAVIRO_FAIL_IO") ? "sees TAVIRO_FAIL_IO" : "runs without it"));
    return 0;
  }
  console::init("io-probe");
  const std::string dir = argc > 1 ? argv[1] : ".";
  report_path = dir + "/report.txt";
  const std::string records = dir + "/records.dat";
  const char block[8] = "record";
  char back[8] = {};

  console::RecordFile file;
  report("open", file.open(records, "wb+"));
  report("write", file.write_at(0, block, sizeof block));
  report("write", file.write_at(8, block, sizeof block));
  report("sync", file.sync());
  long got = 0;
  report("read", file.read_at(0, back, sizeof back, got));
  report("read", file.read_at(8, back, sizeof back, got));
  report("close", file.close());

  // A text file: the stream's buffer reaches the file at the flush.
  std::FILE* text = nullptr;
  report("open", console::open_file(dir + "/text.txt", "w", text));
  if (text) {
    std::fputs("a line\n", text);
    report("write", std::fflush(text) == 0);
    report("close", console::close_file(text));
  }
  report("open", console::open_file(dir + "/text.txt", "r", text));
  if (text) {
    char line[16];
    report("read", console::read_text_line(line, sizeof line, text) != nullptr);
    report("close", console::close_file(text));
  }

  report("rename", console::rename_file(records, dir + "/moved.dat"));
  report("rename", console::rename_file(dir + "/moved.dat", records));
  report("sync", console::sync_directory_of(records));
  report("remove", console::remove_file(dir + "/text.txt"));
  report("remove", console::remove_file(records));

  // A child that did not start leaves out the line it reports, which the
  // test sees.
  static_cast<void>(console::run_program("io_probe", {"io_probe", "child", dir}));
  return 0;
}
