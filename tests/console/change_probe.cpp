// A small program for the tests of changes that stop half-way: in the
// directory given as its argument it changes three files all or nothing
// (guarded_change.h), as the suite's writers do, then commits:
//  - "up.dat" (64 KiB) is written in 4 KiB pieces going up, with a stretch
//    kept ahead of each write, and cut to 60 KiB;
//  - "spot.dat" (1000 bytes) is written at two places kept in advance and
//    grows by 200 bytes;
//  - "name.dat" takes its new content from "name.dat.new", the old one put
//    aside as "name.old" until the change commits, with the decision taken
//    once every in-place write is on the disk;
//  - "scratch.dat" is made and removed again on the way.
// Run it under the script backend (TAVIRO_KEYS) with TAVIRO_STOP_IO to stop
// it at any of its calls.
#include <string>
#include <vector>

#include "console/console.h"
#include "console/directory_changes.h"
#include "console/disk_sync.h"
#include "console/file_replacement.h"
#include "console/guarded_change.h"
#include "console/record_file.h"

namespace {

constexpr int kKind = 7;

bool write_pattern(console::RecordFile& file, long offset, long size, unsigned char value) {
  const std::vector<unsigned char> bytes(static_cast<std::size_t>(size), value);
  return file.write_at(offset, bytes.data(), bytes.size()).ok();
}

int change(const std::string& dir) {
  // The working file is whole and on the disk before the change begins.
  const std::vector<unsigned char> fresh(300, 'N');
  console::FileReplacement working(dir + "/name.dat.new.tmp");
  if (!working.write(fresh.data(), fresh.size()) || !working.commit()) return 2;
  if (!console::rename_file(dir + "/name.dat.new.tmp", dir + "/name.dat.new")) return 2;

  console::RecordFile up, spot;
  if (!up.open(dir + "/up.dat", "rb+") || !spot.open(dir + "/spot.dat", "rb+")) return 2;
  console::GuardedChange change;
  change.guard(up, 16L << 10);
  change.guard(spot);
  change.creates(dir + "/scratch.dat");
  change.replaces(dir + "/name.dat", dir + "/name.dat.new", dir + "/name.old");
  if (!change.begin(dir + "/CHANGE.000", kKind)) return 3;

  for (long at = 0; at < (48L << 10); at += 4096)
    if (!write_pattern(up, at, 4096, 'u')) return 4;
  if (!up.truncate(60L << 10)) return 4;
  if (!change.keep(spot, 100, 50) || !change.keep(spot, 900, 100)) return 4;
  if (!write_pattern(spot, 100, 50, 's') || !write_pattern(spot, 950, 250, 's')) return 4;
  {
    console::RecordFile scratch;
    if (!scratch.open(dir + "/scratch.dat", "wb+") || !write_pattern(scratch, 0, 10, 'x') || !scratch.close())
      return 4;
  }
  if (!console::remove_file(dir + "/scratch.dat")) return 4;

  if (!change.decide()) return 5;
  if (!console::rename_file(dir + "/name.dat", dir + "/name.old") ||
      !console::rename_file(dir + "/name.dat.new", dir + "/name.dat") ||
      !console::sync_directory_of(dir + "/name.dat") || !console::remove_file(dir + "/name.old"))
    return 5;
  if (!change.commit()) return 6;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  console::init("change-probe");
  return change(argc > 1 ? argv[1] : ".");
}
