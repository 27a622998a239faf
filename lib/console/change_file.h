// The change file: the named copy of what a change of several files writes
// over (guarded_change.h), read back by the recovery (change_recovery.h).
// This comment is the one description of its layout and of what the
// recovery trusts, refuses and does.
//
// LAYOUT. The file is a row of parts, each whole in itself:
//
//   head   u32 mark "TVC3", u8 part, 3 bytes 0, u64 length of the body,
//          u64 nonce, u64 place          (kChangePartHead = 32 bytes)
//   body   the part's bytes, kLargestBody at most
//   tail   u32 checksum of the head, then of the body in pieces of
//          kChecksumPiece bytes, each going on from the last
//
// All numbers little-endian. The nonce is a random number the change draws
// when it begins: every part of one change carries the same. The place is
// the part's own offset in the file. A part is whole when its head is one,
// its body fits the file and kLargestBody, its place is where it stands and
// its checksum is right.
//
// Parts, in order: the plan (what the change touches: the files it writes
// in place with their old sizes, the files it makes, the replacements of
// one file by another with the name the old one is put aside under), then
// the regions (bytes of a guarded file as they stood before the change
// first wrote them: u32 file number in the plan, 4 bytes 0, u64 offset,
// then the bytes) and, for a change that is to be finished rather than
// undone once its new files are on the disk, the decision. Between them
// stand the seals (body: u64 the number of parts before it), each written
// as a pair: two copies side by side in one write, the second counting the
// first. Last may come the outcome (u8: 1 put back, 2 finished) that the
// recovery notes, sealed in turn, once the files are as it left them: the
// line of the start-up is still to be shown; the file goes once it has been.
//
// WHAT IS RELIED ON. A change never writes over a byte of a file it
// guards, nor makes, renames or removes a file, before the parts that let
// it be undone (or finished) are on the disk and sealed: the parts are
// written and synced, then the seal pair after them, synced in turn (as a
// rollback journal's header counts its valid records before the database
// is written). A seal covers every part before it, and only what a seal
// covers was relied on. Reading from the start:
//  - a seal pair is one seal: either copy, whole at its place, says what
//    the pair says. A broken first copy followed by its whole twin is the
//    pair torn before its sync (a power cut may keep any sector of a write
//    and lose another) or damaged after it: the twin decides, and putting
//    the file back as far as it says is right in both cases (a region
//    never written over holds what the file holds). A whole first copy
//    with its twin broken is the same pair the other way round;
//  - at the first part that is not whole and has no whole twin: damaged
//    when a whole seal of the change stands anywhere from there on,
//    whatever place it claims (a sealed part was whole on the disk once
//    and no longer is; a seal elsewhere than its place is no copy a
//    power cut leaves); cut short otherwise: it and everything after it
//    were never relied on, and are cut off;
//  - a file is damaged too when the parts it holds make no sense together
//    (a second plan, a part of another nonce, a seal that miscounts or
//    whose twin is another whole seal, a region of a file the plan does
//    not write in place, an outcome not right after a seal or with parts
//    after its own seal).
// Judging reads the file once, in large pieces, each byte of it looked at
// a bounded number of times, so that no content keeps a start busy.
//
// NOTHING STANDS IN FOR WORK. An outcome counts only when a seal covers it
// and it agrees with the sealed parts (finished only for a decided change,
// put back only for another): the recovery then has done its work, and
// only tells it. Any other outcome (unsealed, torn, or saying what the
// sealed parts do not) counts for nothing, and the recovery does its work
// again from the sealed parts, which it can do any number of times over
// files it left as they were. Refusing such a file instead would send the
// user to a backup over a file whose sealed parts say all that is needed,
// and a stop between the outcome's write and its seal's sync is no fault.
//
// WHAT IS REFUSED. The recovery acts only on the files of the company
// whose change file it reads, in their own directories, spelt exactly as
// the disk has them: every path of a plan must be, byte for byte, one of
// the names its caller allows (change_recovery.h), and no link
// (change_may_use below). A change file that is a link, a plan that names
// anything else, a damaged file, a file
// that does not begin as a change file does (neither a head's first bytes
// nor zeros) and a file of an earlier layout (marks "TVCH" and "TVC2",
// without seals, so that a damaged part could not always be told from a
// cut one) are refused: nothing is touched, the change file stays, and
// the program says so. An outcome that counts is told without the scope
// being asked again: the change acts on nothing any more.
//
// WHAT IS DONE. A plan that no seal covers leaves nothing to put back:
// the file is removed. Otherwise the regions go back last first, grown
// files are cut to their old sizes, made files go and replacements are
// taken back; or, for a decided change, the renames are finished and the
// files put aside removed. The recovery can itself stop at any point and
// be run again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace console {

enum class ChangePart : std::uint8_t { plan = 1, region = 2, decision = 3, outcome = 4, seal = 5 };

// The body of an outcome part.
enum class NotedOutcome : std::uint8_t { none = 0, put_back = 1, finished = 2 };

// The one rule of the names a change and its recovery act on: never
// through a link (dangling or not) standing at the name exactly as spelt.
// What they remove, rename or write back is an ordinary file at its name
// or nothing; anything else standing there (a directory) is left alone.
[[nodiscard]] bool change_may_use(const std::string& path);

constexpr std::size_t kChangePartHead = 32;
constexpr std::size_t kChangePartTail = 4;
// The body of a region part before its bytes: file number, 4 bytes 0, offset.
constexpr std::size_t kRegionPartHead = 16;
// The bytes of a guarded file one region part keeps at most: a longer
// stretch is kept in several.
constexpr std::size_t kRegionBytes = std::size_t{256} << 10;
// The largest body the writer makes (a full region; a plan must fit too)
// and the largest the reader takes: a head claiming more is no whole part.
constexpr std::size_t kLargestBody = kRegionPartHead + kRegionBytes;
// The pieces the checksum of a body is taken in.
constexpr std::size_t kChecksumPiece = std::size_t{256} << 10;
// The body of a seal: the number of parts before it; a seal pair is two
// seals side by side.
constexpr std::size_t kSealBody = 8;
constexpr std::size_t kSealPart = kChangePartHead + kSealBody + kChangePartTail;
constexpr std::size_t kSealPair = 2 * kSealPart;
// The first bytes of every part; those of the earlier layouts.
constexpr std::uint32_t kPartMark = 0x33435654u;           // "TVC3"
constexpr std::uint32_t kEarlierPartMarks[] = {0x48435654u,  // "TVCH"
                                               0x32435654u};  // "TVC2"

// What a change says of itself before its first write.
struct ChangePlan {
  int kind = 0;  // what the change is, as its program names it
  // True when a recovery is to finish the change's renames rather than
  // undo them (its new files were all on the disk before the change began).
  bool finish_on_recovery = false;
  struct File {
    std::string path;
    long old_size = -1;  // -1: the file was not there, the change makes it
  };
  std::vector<File> files;
  // A file that takes its name from a working file, the file it replaces
  // put aside meanwhile.
  struct Replacement {
    std::string target, working, aside;
    // Whether a file stood at the target when the change began: a new file
    // that took a free name goes when the change is undone.
    bool target_was_there = true;
  };
  std::vector<Replacement> replacements;
};

// What a part says of the change it belongs to and of its place.
struct PartStamp {
  std::uint64_t nonce = 0;
  std::uint64_t place = 0;  // the part's own offset in the file
};

// The whole part (head, body, tail) of a plan.
std::vector<unsigned char> plan_part(const ChangePlan& plan, const PartStamp& stamp);
// The plan in a part's body; false when the body is not one.
[[nodiscard]] bool read_plan(const unsigned char* body, std::size_t size, ChangePlan& plan);

// The checksum of a part's head and body, as its tail holds it.
[[nodiscard]] std::uint32_t part_checksum(const unsigned char* head, const unsigned char* body, std::size_t body_size);

// The head of a part of `body_size` bytes, and its tail once the checksum
// of head and body is known.
void put_part_head(unsigned char* head, ChangePart part, std::uint64_t body_size, const PartStamp& stamp);
void put_part_tail(unsigned char* tail, std::uint32_t checksum);
// A whole part with a small body (the decision, the outcome, a seal).
std::vector<unsigned char> small_part(ChangePart part, const std::vector<unsigned char>& body, const PartStamp& stamp);

// A part head read back: false when it is no head.
struct PartHead {
  ChangePart part = ChangePart::plan;
  std::uint64_t body_size = 0;
  PartStamp stamp;
};
[[nodiscard]] bool read_part_head(const unsigned char* head, PartHead& out);
[[nodiscard]] std::uint32_t read_part_tail(const unsigned char* tail);

// The number of bytes a part of this head needs, head and tail included;
// 0 when its body is longer than any part's.
[[nodiscard]] std::size_t part_length(const PartHead& head);

// The whole seal after `parts` parts; the pair that seals `parts` parts
// (the first copy counting them, its twin one more).
std::vector<unsigned char> seal_part(std::uint64_t parts, const PartStamp& stamp);
std::vector<unsigned char> seal_pair(std::uint64_t parts, const PartStamp& stamp);
// The seal of kSealPart bytes at `bytes` read back, checked whole wherever
// it claims to stand: false when it is none (no seal head, another length,
// a wrong checksum).
[[nodiscard]] bool read_seal(const unsigned char* bytes, PartHead& head, std::uint64_t& parts);

void put_u32(unsigned char* at, std::uint32_t value);
void put_u64(unsigned char* at, std::uint64_t value);
[[nodiscard]] std::uint32_t get_u32(const unsigned char* at);
[[nodiscard]] std::uint64_t get_u64(const unsigned char* at);

}  // namespace console
