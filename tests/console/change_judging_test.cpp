// Judging a change file's bytes in memory (change_judging.h): a change
// file as the writer lays it out, then torn, damaged or crafted, and the
// verdict each must get, with how far the file is trusted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "console/change_file.h"
#include "console/change_judging.h"

namespace {

using console::NotedOutcome;
using console::Verdict;
using Bytes = std::vector<unsigned char>;

// Every part the builder writes is stamped with this one value, and restamp_seal uses it too, so a
// crafted seal differs from a written one only in its count and place.
constexpr std::uint64_t kNonce = 0xC0FFEE0DDBA11ull;

// A change file laid out part by part as the writer does, with where each
// part begins.
struct ChangeBytesBuilder {
  // The change file as written so far, part after part.
  Bytes bytes;
  // The offset where each part begins, indexed by part number; a seal adds two entries, one for
  // each copy of its pair.
  std::vector<long> starts;

  // The plan is always the first part, so starts[0] is 0; decided_plan sets whether the plan asks
  // for the change to be finished on recovery.
  explicit ChangeBytesBuilder(bool decided_plan = false) {
    console::ChangePlan plan;
    plan.kind = 7;
    plan.finish_on_recovery = decided_plan;
    plan.files = {{"MASDAT.001", 1000}};
    add(console::plan_part(plan, stamp()));
  }
  // The body is a head of kRegionPartHead bytes, with the region's file offset at byte 8, then
  // size bytes of content.
  ChangeBytesBuilder& region(long offset, int size) {
    Bytes body(console::kRegionPartHead + static_cast<std::size_t>(size));
    console::put_u64(body.data() + 8, static_cast<std::uint64_t>(offset));
    // Content byte i holds offset + i cut to a byte, so a test can tell where kept bytes came
    // from: region(200, 100) holds 207 at its byte 7.
    for (int i = 0; i < size; ++i) body[console::kRegionPartHead + static_cast<std::size_t>(i)] = static_cast<unsigned char>(offset + i);
    add(console::small_part(console::ChangePart::region, body, stamp()));
    return *this;
  }
  ChangeBytesBuilder& decision() {
    // A decision part has an empty body.
    add(console::small_part(console::ChangePart::decision, {}, stamp()));
    return *this;
  }
  ChangeBytesBuilder& outcome(NotedOutcome outcome) {
    // An outcome part's body is the single outcome byte.
    add(console::small_part(console::ChangePart::outcome, {static_cast<unsigned char>(outcome)}, stamp()));
    return *this;
  }
  ChangeBytesBuilder& seal() {
    // The pair is counted by the parts before it and stamped once, at the place where its first
    // copy starts; in two_sealed_regions the first pair counts 2 parts and the last counts 5.
    const Bytes pair = console::seal_pair(starts.size(), stamp());
    // Each copy is added as its own part, so starts holds a start for both the copy and its twin.
    add(Bytes(pair.begin(), pair.begin() + console::kSealPart));
    add(Bytes(pair.begin() + console::kSealPart, pair.end()));
    return *this;
  }

 private:
  // The place is the current size, which is where the next part will begin.
  console::PartStamp stamp() const { return {kNonce, bytes.size()}; }
  void add(const Bytes& part) {
    // The start is noted before the bytes are appended, so it points at the part's first byte.
    starts.push_back(static_cast<long>(bytes.size()));
    bytes.insert(bytes.end(), part.begin(), part.end());
  }
};

// The plan, two regions each sealed (parts 0 to 6: plan, region, pair,
// region, pair).
ChangeBytesBuilder two_sealed_regions() { return std::move(ChangeBytesBuilder().region(0, 100).seal().region(200, 100).seal()); }
// The starts indexes of each pair's first copy; its twin is at the next index, 3 and 6.
constexpr int kFirstPair = 2, kLastPair = 5;

// XOR with 0x20 always changes the byte, so the part it lands in no longer matches what was
// written.
void flip(Bytes& bytes, long at) { bytes[static_cast<std::size_t>(at)] ^= 0x20; }
// Fills the half-open range [from, to).
void fill(Bytes& bytes, long from, long to, unsigned char with) {
  std::fill(bytes.begin() + from, bytes.begin() + to, with);
}
// The seal copy at `at` written again, whole, claiming `place` and `count`.
void restamp_seal(Bytes& bytes, long at, std::uint64_t count, std::uint64_t place) {
  // Only one copy is built, kSealPart long, and it is written over the old copy in place, so the
  // file keeps its length.
  const Bytes seal = console::seal_part(count, {kNonce, place});
  std::copy(seal.begin(), seal.end(), bytes.begin() + at);
}

console::Judgement judge(const Bytes& bytes) {
  // The judge reads the test's bytes through an in-memory source and never through a file.
  console::MemoryBytes in(bytes.data(), bytes.size());
  return console::judge_change(in);
}

// The verdict, and for a trusted file how many regions it covers and the
// outcome that counts.
std::string summary(const console::Judgement& j) {
  // Every verdict but trusted is reported by name alone; trusted falls through so the summary adds
  // what was kept.
  switch (j.verdict) {
    case Verdict::nothing_relied_on: return "nothing relied on";
    case Verdict::damaged: return "damaged";
    case Verdict::not_a_change_file: return "not a change file";
    case Verdict::unreadable: return "unreadable";
    case Verdict::trusted: break;
  }
  // Any outcome other than put back or finished reads as none.
  const char* noted = j.contents.noted == NotedOutcome::put_back   ? "put back"
                      : j.contents.noted == NotedOutcome::finished ? "finished"
                                                                   : "none";
  // The count is not pluralised, so "1 regions" is exact text the cases must match.
  return "trusted, " + std::to_string(j.contents.regions.size()) + " regions" +
         (j.contents.decided ? ", decided" : "") + ", noted " + noted;
}

struct Case {
  const char* what;
  std::function<Bytes()> make;
  const char* verdict;
};

TEST(ChangeJudging, EachTornDamagedOrCraftedFileGetsItsVerdict) {
  // Each case applies its change to a freshly built two_sealed_regions, so no case sees another's
  // damage.
  const auto sealed = [](const std::function<void(Bytes&, const std::vector<long>&)>& change) {
    return [change] {
      ChangeBytesBuilder b = two_sealed_regions();
      change(b.bytes, b.starts);
      return b.bytes;
    };
  };
  // The seal copy length as a long, for adding to part starts.
  const long seal = static_cast<long>(console::kSealPart);
  const std::vector<Case> cases = {
      {"as written", sealed([](Bytes&, auto&) {}), "trusted, 2 regions, noted none"},
      {"the last pair's first copy zeros, its twin whole",
       sealed([&](Bytes& b, auto& at) { fill(b, at[kLastPair], at[kLastPair] + seal, 0); }),
       "trusted, 2 regions, noted none"},
      {"the last pair's first copy's last 16 bytes zeros",
       sealed([&](Bytes& b, auto& at) { fill(b, at[kLastPair] + seal - 16, at[kLastPair] + seal, 0); }),
       "trusted, 2 regions, noted none"},
      {"the last pair's first 8 bytes zeros",
       sealed([&](Bytes& b, auto& at) { fill(b, at[kLastPair], at[kLastPair] + 8, 0); }),
       "trusted, 2 regions, noted none"},
      {"a cut sector: the last pair's first 30 bytes of another write",
       sealed([&](Bytes& b, auto& at) { fill(b, at[kLastPair], at[kLastPair] + 30, 0xA5); }),
       "trusted, 2 regions, noted none"},
      {"the first pair's first copy damaged, whole parts after it",
       sealed([&](Bytes& b, auto& at) { flip(b, at[kFirstPair] + 37); }), "trusted, 2 regions, noted none"},
      {"the first pair's second copy damaged", sealed([&](Bytes& b, auto& at) { flip(b, at[kFirstPair + 1] + 3); }),
       "trusted, 2 regions, noted none"},
      {"the last pair's second copy damaged", sealed([&](Bytes& b, auto& at) { flip(b, at[kLastPair + 1] + 40); }),
       "trusted, 2 regions, noted none"},
      {"the last pair's copies swapped",
       sealed([&](Bytes& b, auto& at) {
         // Both copies are kSealPart long, so swapping that many bytes exchanges them whole; each
         // is intact but stands in the other's place.
         std::swap_ranges(b.begin() + at[kLastPair], b.begin() + at[kLastPair] + seal, b.begin() + at[kLastPair + 1]);
       }),
       "damaged"},
      {"the first pair's copies swapped",
       sealed([&](Bytes& b, auto& at) {
         // The same swap on the first pair, which has whole parts after it.
         std::swap_ranges(b.begin() + at[kFirstPair], b.begin() + at[kFirstPair] + seal,
                          b.begin() + at[kFirstPair + 1]);
       }),
       "damaged"},
      {"both copies of the last pair claiming a place 1,000 bytes on",
       sealed([&](Bytes& b, auto& at) {
         // The first copy keeps its count but claims a place 1,000 bytes past where it lies.
         restamp_seal(b, at[kLastPair], kLastPair, static_cast<std::uint64_t>(at[kLastPair]) + 1000);
         // The twin gets the same 1,000-byte shift on its own place, with a count one past its
         // first copy's.
         restamp_seal(b, at[kLastPair + 1], kLastPair + 1, static_cast<std::uint64_t>(at[kLastPair + 1]) + 1000);
       }),
       "damaged"},
      {"the first copy whole, its twin a whole seal that miscounts",
       sealed([&](Bytes& b, auto& at) {
         // The twin keeps its own place but gets a count two past its first copy's, while the
         // first copy is left as written.
         restamp_seal(b, at[kLastPair + 1], kLastPair + 2, static_cast<std::uint64_t>(at[kLastPair + 1]));
       }),
       "damaged"},
      {"a seal pair that miscounts",
       sealed([&](Bytes& b, auto& at) {
         // This copy is counted 4, though five parts come before the pair.
         restamp_seal(b, at[kLastPair], kLastPair - 1, static_cast<std::uint64_t>(at[kLastPair]));
         // The twin counts one past the crafted first copy, so the two agree with each other but
         // not with the file.
         restamp_seal(b, at[kLastPair + 1], kLastPair, static_cast<std::uint64_t>(at[kLastPair + 1]));
       }),
       "damaged"},
      {"both copies of the last pair broken, nothing after",
       sealed([&](Bytes& b, auto& at) {
         // Byte 40 of each copy is flipped, and no part follows them; the expected result is the
         // first pair's single region.
         flip(b, at[kLastPair] + 40);
         flip(b, at[kLastPair + 1] + 40);
       }),
       "trusted, 1 regions, noted none"},
      {"both copies of the first pair broken, the last pair whole after them",
       sealed([&](Bytes& b, auto& at) {
         // Here the broken pair has a whole pair after it, and that combination is expected to be
         // damaged, not a fall back to fewer regions.
         flip(b, at[kFirstPair] + 40);
         flip(b, at[kFirstPair + 1] + 40);
       }),
       "damaged"},
      {"a sealed region damaged", sealed([&](Bytes& b, auto& at) { flip(b, at[4] + 60); }), "damaged"},
      {"the plan damaged", sealed([&](Bytes& b, auto&) { flip(b, 40); }), "damaged"},
      {"a region's length past any part's",
       sealed([&](Bytes& b, auto& at) { console::put_u64(b.data() + at[4] + 8, std::uint64_t{1} << 40); }),
       "damaged"},
      {"the last pair gone and a region of it cut: never relied on",
       [] {
         ChangeBytesBuilder b = two_sealed_regions();
         // The cut lands 70 bytes into the second region, so neither that region nor its pair is
         // there whole.
         b.bytes.resize(static_cast<std::size_t>(b.starts[4] + 70));
         return b.bytes;
       },
       "trusted, 1 regions, noted none"},
      {"an unsealed region torn at its first sector, its later bytes kept",
       [] {
         ChangeBytesBuilder b = two_sealed_regions();
         // The size before the two extra regions, which is where the first unsealed one begins.
         const long torn = static_cast<long>(b.bytes.size());
         b.region(400, 100).region(600, 100);
         // Only its first 20 bytes are zeroed; the second unsealed region after it stays whole.
         fill(b.bytes, torn, torn + 20, 0);
         return b.bytes;
       },
       "trusted, 2 regions, noted none"},
      {"an outcome appended unsealed",
       [] { return two_sealed_regions().outcome(NotedOutcome::put_back).bytes; }, "trusted, 2 regions, noted none"},
      {"an outcome sealed", [] { return two_sealed_regions().outcome(NotedOutcome::put_back).seal().bytes; },
       "trusted, 2 regions, noted put back"},
      {"a completed sealed for an undecided change",
       [] { return two_sealed_regions().outcome(NotedOutcome::finished).seal().bytes; },
       "trusted, 2 regions, noted none"},
      {"a completed sealed for a decided change",
       [] { return two_sealed_regions().decision().seal().outcome(NotedOutcome::finished).seal().bytes; },
       "trusted, 2 regions, decided, noted finished"},
      {"a put back sealed for a decided change",
       [] { return two_sealed_regions().decision().seal().outcome(NotedOutcome::put_back).seal().bytes; },
       "trusted, 2 regions, decided, noted none"},
      {"a decision no seal covers", [] { return two_sealed_regions().decision().bytes; },
       "trusted, 2 regions, noted none"},
      {"an outcome after parts no seal covers",
       [] { return two_sealed_regions().region(500, 10).outcome(NotedOutcome::put_back).seal().bytes; },
       "damaged"},
      {"a part after an outcome's seal",
       [] { return two_sealed_regions().outcome(NotedOutcome::put_back).seal().region(500, 10).seal().bytes; },
       "damaged"},
      {"a plan no seal covers", [] { return ChangeBytesBuilder().region(0, 100).bytes; }, "nothing relied on"},
      {"nothing at all", [] { return Bytes{}; }, "nothing relied on"},
      {"zeros where the plan's write never reached the disk", [] { return Bytes(300, 0); }, "nothing relied on"},
      {"a seal before the plan",
       [] {
         // A seal pair counting no parts, stamped at place 0, comes ahead of the plan.
         Bytes b = console::seal_pair(0, {kNonce, 0});
         const ChangeBytesBuilder rest;
         b.insert(b.end(), rest.bytes.begin(), rest.bytes.end());
         return b;
       },
       "damaged"},
      {"a change file of the earlier layout",
       [] {
         // A zeroed buffer carries, in its first four bytes, one of the earlier layout's part
         // marks.
         Bytes b(200, 0);
         console::put_u32(b.data(), console::kEarlierPartMarks[1]);
         return b;
       },
       "not a change file"},
      {"another file's bytes", [] { return Bytes{'h', 'e', 'l', 'l', 'o'}; }, "not a change file"},
  };
  // The case name is printed with any mismatch, since every case runs in this one loop.
  for (const Case& c : cases) EXPECT_EQ(summary(judge(c.make())), c.verdict) << c.what;
}

// The regions a trusted file gives back are the bytes kept, where they
// stand in the file, in the order kept.
TEST(ChangeJudging, TheRegionsSayWhereTheirBytesLie) {
  const ChangeBytesBuilder b = two_sealed_regions();
  const console::Judgement j = judge(b.bytes);
  ASSERT_EQ(j.verdict, Verdict::trusted);
  ASSERT_EQ(j.contents.regions.size(), 2u);
  for (std::size_t r = 0; r < 2; ++r) {
    const console::KeptRegion& region = j.contents.regions[r];
    // Regions come back in the order kept, at offsets 0 and 200.
    EXPECT_EQ(region.offset, static_cast<long>(200 * r));
    EXPECT_EQ(region.size, 100u);
    // A region's content begins kChangePartHead + 16 bytes past its part's start, parts 1 and 4
    // here.
    EXPECT_EQ(region.bytes_at, b.starts[r == 0 ? 1 : 4] + static_cast<long>(console::kChangePartHead + 16));
    // The builder's pattern checks that bytes_at really points at the content: byte 7 holds 7 for
    // the first region and 207 for the second.
    EXPECT_EQ(b.bytes[static_cast<std::size_t>(region.bytes_at) + 7], static_cast<unsigned char>(region.offset + 7));
  }
  // The next part would go at the end of the file, after the whole last pair.
  EXPECT_EQ(j.contents.note_at, static_cast<long>(b.bytes.size()));
  // Parts 0 through 6 all come before that place.
  EXPECT_EQ(j.contents.parts_before_note, 7u);
}

// A power cut may keep any sector of the pair's one write and lose another,
// wherever a sector boundary falls in its 88 bytes: what was lost reads
// as zeros, as another write's bytes, or is not there at all. Either copy
// whole says what the pair says (both regions put back); with both broken
// the pair was never relied on (the first region only).
TEST(ChangeJudging, ThePairTornAtAnySectorBoundaryIsNeverDamage) {
  const ChangeBytesBuilder whole = two_sealed_regions();
  // The first copy of the last pair; its twin follows directly, so the pair spans 2 * seal bytes.
  const long pair = whole.starts[kLastPair];
  const long seal = static_cast<long>(console::kSealPart);
  // Every boundary from 0 through 2 * seal, both ends included, so the nothing-lost and all-lost
  // cases are tested too.
  for (long boundary = 0; boundary <= 2 * seal; ++boundary) {
    for (const bool first_kept : {true, false}) {
      // -1 stands for lost bytes that are not there at all, meaning the file is cut at the
      // boundary.
      for (const int lost : {0x00, 0xA5, -1}) {
        Bytes b = whole.bytes;
        if (lost < 0 && first_kept) b.resize(static_cast<std::size_t>(pair + boundary));
        else if (lost < 0) continue;  // a file cannot lose its beginning and keep its end
        else if (first_kept) fill(b, pair + boundary, pair + 2 * seal, static_cast<unsigned char>(lost));
        else fill(b, pair, pair + boundary, static_cast<unsigned char>(lost));
        // With the first bytes kept, the first copy is whole once the boundary reaches its end;
        // with seal 44 and boundary 44, the copy is intact and the twin is lost.
        const bool first_whole = first_kept && boundary >= seal;
        // With the last bytes kept, the twin is whole while the loss stays within the first copy;
        // boundary 0 loses nothing.
        const bool twin_whole = !first_kept && boundary <= seal;
        // Nothing is lost when the kept part covers the whole pair.
        const bool untouched = first_kept ? boundary == 2 * seal : boundary == 0;
        const std::string expected =
            first_whole || twin_whole || untouched ? "trusted, 2 regions, noted none" : "trusted, 1 regions, noted none";
        EXPECT_EQ(summary(judge(b)), expected)
            << "boundary " << boundary << (first_kept ? ", first bytes kept" : ", last bytes kept") << ", lost as "
            << lost;
      }
    }
  }
}

}  // namespace
