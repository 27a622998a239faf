// Times the judging of a change file beside one plain read of it, and
// crafts large change files to time it on (bench/change_judging.sh):
//   judge_change craft KIND PATH MEGABYTES
//     regions: a plan, then one-byte regions, all sealed at the end;
//     broken:  the same with the first region broken, so that the whole
//              rest is searched for a seal (none is whole).
//   judge_change time PATH
//     prints the verdict, the seconds of one read of the file in large
//     pieces and the seconds of its judging (the file read again by it).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/change_file.h"
#include "console/change_judging.h"
#include "console/record_file.h"

namespace {

using Bytes = std::vector<unsigned char>;
constexpr std::uint64_t kNonce = 0x5EED5EED5EEDull;

void append(Bytes& out, const Bytes& part) { out.insert(out.end(), part.begin(), part.end()); }

Bytes plan_of(long old_size) {
  console::ChangePlan plan;
  plan.kind = 7;
  plan.files = {{"MASDAT.001", old_size}};
  return console::plan_part(plan, {kNonce, 0});
}

Bytes one_byte_regions(std::size_t size, bool broken) {
  Bytes out = plan_of(1L << 30);
  std::uint64_t parts = 1;
  Bytes body(console::kRegionPartHead + 1, 0);
  while (out.size() + console::kSealPair < size) {
    console::put_u64(body.data() + 8, parts);
    const std::size_t at = out.size();
    append(out, console::small_part(console::ChangePart::region, body, {kNonce, at}));
    if (broken && parts == 1) out[at + console::kChangePartHead] ^= 1;
    ++parts;
  }
  append(out, console::seal_pair(parts, {kNonce, out.size()}));
  if (broken) {
    out[out.size() - 1] ^= 1;
    out[out.size() - 1 - console::kSealPart] ^= 1;
  }
  return out;
}

int craft(const std::string& kind, const std::string& path, std::size_t megabytes) {
  const std::size_t size = megabytes << 20;
  const Bytes bytes = kind == "regions" ? one_byte_regions(size, false)
                      : kind == "broken" ? one_byte_regions(size, true)
                                         : Bytes{};
  if (bytes.empty()) return 2;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return 1;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && written ? 0 : 1;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const char* verdict_name(console::Verdict v) {
  switch (v) {
    case console::Verdict::nothing_relied_on: return "nothing relied on";
    case console::Verdict::trusted: return "trusted";
    case console::Verdict::damaged: return "damaged";
    case console::Verdict::not_a_change_file: return "not a change file";
    case console::Verdict::unreadable: return "unreadable";
  }
  return "?";
}

int time_judging(const std::string& path) {
  console::RecordFile file;
  if (!file.open_as_spelt(path, "rb")) return 1;
  long size = 0;
  if (!file.size(size)) return 1;
  std::vector<unsigned char> piece(console::kChangeBytesPiece);
  auto start = std::chrono::steady_clock::now();
  for (long at = 0, got = 0; at < size; at += got)
    if (!file.read_at(at, piece.data(), piece.size(), got) || got == 0) return 1;
  const double read = seconds_since(start);
  start = std::chrono::steady_clock::now();
  console::ChangeFileBytes bytes(file);
  const console::Judgement judged = console::judge_change(bytes);
  const double judging = seconds_since(start);
  std::printf("%s %ld bytes, %zu regions: read %.3f s, judged %.3f s\n", verdict_name(judged.verdict), size,
              judged.contents.regions.size(), read, judging);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "craft" && argc == 5) return craft(argv[2], argv[3], std::strtoul(argv[4], nullptr, 10));
  if (mode == "time" && argc == 3) return time_judging(argv[2]);
  std::fprintf(stderr, "usage: judge_change craft regions|broken PATH MEGABYTES | time PATH\n");
  return 2;
}
